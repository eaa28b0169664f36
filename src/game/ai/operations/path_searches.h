#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/rules/move/path_search.h"

// The computer's three route finders. Each spends a budget from one hex to another on the shared best-first search
// and writes the route from the target back toward the start (the start left out). Each returns the route's length:
// 0 when the hexes are equal or a limit was hit, kNoPath when a hex is off the map or the target is out of reach.
namespace qv {

// A land route for the side to move that keeps out of enemy zones and prefers its own and home ground. Clears
// gAIMarkGrid, then marks (78) the hexes beside the route that have an enemy within 3 hexes, with their enemy-held
// neighbours.
int FindSafeLandPath(Hex from, Hex to, HexPath* path);
// A route that is priced by the size of the enemy combat units on and next to each hex, over the side's own and
// enemy ground only.
int FindPathAvoidingEnemyStrength(Hex from, Hex to, HexPath* path);
// The route of an attack through the weakest part of the enemy's line, with the given budget. It also becomes the
// path list.
int FindFrontLinePath(Hex from, Hex to, HexPath* path, int budget);

// The summed size of the side's combat units on the hex, support units left out.
int HexSideUnitSizeSum(Hex hex, Side side);

}  // namespace qv
