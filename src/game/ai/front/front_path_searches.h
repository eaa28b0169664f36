#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/rules/move/path_search.h"

// The searches by which the computer reads its front: the way its line runs between two hexes, and how much of its
// strength can reach a hex this turn.
namespace qv {

// What TraceFrontLinePath answers when its open list would grow beyond 16,000 hexes.
inline constexpr int kFrontTraceOverrun = -3;

// The way along the side to move's line from start to goal, goal first and the start last, hugging the hexes that
// face the enemy. The number of hexes; 0 for the same hex or a way of more than 3,000; kNoPath, or
// kFrontTraceOverrun. Marks every hex that it reaches with 4 in gAIMarkGrid.
int TraceFrontLinePath(Hex start, Hex goal, HexPath* path);

enum class ReachKind { OnFoot = 0, Motorized = 1 };
// The summed attack strength of the side to move's combat units of the kind (on foot with the cavalry, or motorized)
// that can reach the hex with their move points, of the current front when one is set. Each unit counted is marked
// in gAIReachMark and not counted again until the marks are cleared.
int SumReachableStrengthAtHex(Hex hex, ReachKind kind);

}  // namespace qv
