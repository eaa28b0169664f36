#pragma once

#include "engine/hex.h"
#include "game/rules/move/path_search.h"

// The computer's route planner: a best-first search from one hex to another whose step prices depend on what the
// route is for.
namespace qv {

// What a route is for. Any other value of the budget argument is a plain budget that prices terrain only.
enum AIRouteMode : int {
  kAIRouteToFront = 678,          // toward a front's target, shunning enemy zones and enemy strength
  kAIRouteShort = 6789,           // one point a hex, more for closed hexes and hexes at the enemy
  kAIRouteAvoidEnemy = 9966,      // planned backwards for a unit's move: prefers marked hexes and keeps off the enemy
  kAIRouteMarked = 9988,          // over land only, with a budget of 899, and marks its hexes
  kAIRouteFrontAware = 9989,      // keeps to the fronts' own points and weighs enemy clusters
  kAIRouteAlongMarks = 9991,      // only over marked hexes of the side
  kAIRouteAlongMarksFree = 9992,  // the same outside enemy zones of control
  kAIRouteMarking = 9997,         // weighs enemy influence and marks its hexes
  kAIRouteMarkingLoose = 9998,    // the same, marking only the hexes found
};

// The route from `from` to `to` for the side to move, written to `path` from the target back toward the start (the
// start left out). Returns its length: 0 when the hexes are equal or the search gave up, kNoPath when a hex is off
// the map or the target was not reached. `front` (a front record, 0 for none) keeps it to that front's points.
int AIPathCostSearch(Hex from, Hex to, HexPath* path, int budgetOrMode, int front);

}  // namespace qv
