#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Hexes from a unit to the nearest enemy-held hex with combat units, at most `limit`.
int UnitEnemyDistance(UnitId unit, int limit);
// Hexes from a hex to the nearest supplied combat unit of the side's enemy; 999 when none.
int NearestEnemyUnitDistance(Hex hex, Side side);
// Hexes from a unit to the nearest enemy unit of any kind; 999 when none.
int UnitNearestEnemyUnitDistance(UnitId unit);
// Hexes from a unit, or 16,384 + a city, to the nearest supplied and unfrozen enemy combat unit; 999 when none.
int NearestEnemyCombatUnitDistance(int unitOrCity);
// Hexes, up to 20, to the nearest land on the enemy's supply network; 99 when farther.
int EnemyTerritoryDistance(Hex hex, Side side);
// An enemy target city in the hex or next to it; 0 when none.
CityId FindEnemyCityAtOrNext(Hex hex, Side side);
// 0 when no enemy can reach the unit in that hex; else 1, or an enemy unit that can.
int IsHexThreatened(UnitId unit, Hex hex);

}  // namespace qv
