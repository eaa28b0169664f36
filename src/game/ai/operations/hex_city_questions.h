#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Small questions about hexes, cities and fronts that several of the computer's phases ask. None changes the game.
namespace qv {

// True before 1942 while none of the four cities of the Axis's early objectives belongs to the Soviet side.
bool AreKeyCitiesNotSovietBefore1942();
// True when one of the eight cities of the southern key list is Soviet or closed to the side to move this turn.
bool IsKeyCityListContested();
// True when the hex lies within reach of an Axis-held city of the threatened list that the enemy is closing on.
bool IsNearThreatenedAxisCity(Hex hex);
// The HQ slot (1 to 9) of the front record that holds an HQ with the fewest units, fewer than 99; 0 when none.
int FrontLeastLoadedHQSlot(int front);
// A hex of the side within `radius` that is nearer the network and farther from the enemy than the hex; {0, 0} when
// none is safer.
Hex FindSaferHexNear(Hex hex, Side side, int radius);
// Whether the objective row (of the army and front names and their objective cities) is to be used now: its command
// must fight where it stands, or the side holds the head of its cities, has one still to take and is in its dates.
bool IsObjectiveRowActive(int row);
// True when a land neighbour on the map belongs to another nation.
bool IsHexAtNationBorder(Hex hex);
// True when the hex or a neighbour belongs to nation 7 or 18.
bool IsHexNearNation7Or18(Hex hex);
// True when a land neighbour on the map is controlled by the side's enemy.
bool HasEnemyControlledLandNeighbour(Hex hex, Side side);
// How much the hex matters to the side to move's line: 100 for each neighbour holding enemy units, 50 for each
// holding its own, less 10 for an unfortified hex of its own out of enemy zones; 0 beside three enemy stacks.
int HexLineScore(Hex hex);
// True when the front fights for the Crimea: an Axis front whose target point lies there, or a front with an
// objective city there that the side to move does not hold. False for a front made from no objective row.
bool IsFrontInCrimea(int front);

}  // namespace qv
