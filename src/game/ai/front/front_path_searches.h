#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/rules/move/path_search.h"

// The searches by which the computer reads its front.
namespace qv {

// The way along the side to move's line from start to goal, goal first and the start last, hugging the hexes that
// face the enemy. The number of hexes; 0 or below for none.
int TraceFrontLinePath(Hex start, Hex goal, HexPath* path);

// What TraceFrontLinePath answers when its open list would grow beyond 16,000 hexes.
inline constexpr int kFrontTraceOverrun = -3;
// The kinds of unit that one reach search counts: those on foot with the cavalry, and the motorized ones.
struct ReachKinds {
  bool onFoot = false;
  bool motorized = false;
};
// The summed attack strength of the side to move's combat units of the kinds that can reach the hex with their move
// points, of the current front when one is set, found in one search. Each unit counted is marked in gAIReachMark and
// not counted again until the marks are cleared.
int SumReachableStrengthAtHex(Hex hex, ReachKinds kinds);
// The same for the units on foot and, while the motorized allowance is not negative, the motorized ones.
int SumReachableAttackStrengthAtHex(Hex hex);
}  // namespace qv
