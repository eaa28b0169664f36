// What lies around a hex. "Enemy" is the enemy of the side given; hexsides count only where they are passable.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// True when a neighbour is enemy land. Erases enemy control that it finds in the map's north-west corner.
bool HexAdjacentToEnemyHex(Hex hex, Side side);
// The enemy-held neighbours of a land hex.
int CountAdjacentEnemyHexes(Hex hex, Side side);
// The enemy-held neighbours that hold enemy combat units; 6 when two opposite ones do.
int CountAdjacentEnemyUnitHexes(Hex hex, Side side);
// True when an enemy land neighbour is in the supply trace, whatever the hexside.
bool HasAdjacentEnemyTracedHex(Hex hex, Side side);
// True when a traced neighbour holds enemy combat units.
bool HasAdjacentEnemyTracedUnitHex(Hex hex, Side side);
// True when enemy land lies within two steps.
bool EnemyWithinTwoHexes(Hex hex, Side side);
// The same for enemy land that holds enemy combat units.
bool EnemyCombatUnitsWithinTwoHexes(Hex hex, Side side);
// True when the hex or a neighbour borders enemy-owned ground and holds supplied units of the side not to move.
bool EnemyOwnerNearOtherSideUnits(Hex hex, Side side);
// 99 next to traced enemy combat units, else a count of such hexes two steps away.
int EnemyPressureAround(Hex hex, Side side);
// True when a neighbour that the side controls holds its combat units.
bool HasAdjacentHexWithUnitsOf(Hex hex, Side side);
// True when the side controls or owns a neighbour.
bool HasAdjacentHexOf(Hex hex, Side side);

// True when an enemy land neighbour holds enemy combat units, forts included.
bool EnemyCombatUnitAdjacent(Hex hex, Side side);
// The enemy combat units next to a land hex, forts included.
int AdjacentEnemyCombatUnitCount(Hex hex, Side side);
// True when enemy units stand next to the hex and none of them can fight.
bool OnlyWeakEnemiesAdjacent(Hex hex, Side side);
// The enemy units in those neighbours that hold no enemy combat unit.
int AdjacentWeakEnemyUnitCount(Hex hex, Side side);
// True when a neighbouring ferry hex holds units of the side to move.
bool FriendlyUnitOnAdjacentFerry(Hex hex);

// Steps to the nearest traced hex with enemy combat units; `maxRadius` when there is none that near.
int DistanceToNearestEnemy(Hex hex, Side side, int maxRadius);
// The same for any traced hex that is enemy-held or water.
int DistanceToNearestEnemyHex(Hex hex, Side side, int maxRadius);
// The same for enemy combat units, traced or not.
int NearestEnemyCombatDistance(Hex hex, Side side, int maxRadius);
// The ring, 1 to `limit` - 1, of the nearest traced hex around the hex, not counting the hex itself, that is enemy-held
// or water: the network of the enemy of `side`. `limit` when there is none that near.
int NearestNetworkHexDistance(Hex hex, Side side, int limit);
// The nearest supplied enemy of the unit among those best backed by their neighbours, or 0. Draws random numbers.
UnitId FindNearestSupportedEnemyUnit(UnitId unit);

// The emptiest hex of the side at or close to `hex` that is clear of the enemy and has room; else `hex` itself.
Hex FindNearestFreeHex(Hex hex, Side side, int maxUnits);
// The nearest water hex within six steps with room for a ship of the side; (0, 0) when none.
Hex FindNearbyFreeWaterHex(Hex hex, Side side);
// The first water hex of the map found ring by ring within six steps; (0, 0) when none.
Hex FindNearestSeaHex(Hex hex);

}  // namespace qv
