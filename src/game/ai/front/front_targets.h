#pragma once

#include <cstdint>

#include "engine/hex.h"

// Where each front aims and which fronts have the most and least to gain.
namespace qv {

// The record 1 to 29 without an attached unit whose target value is the largest above 0; 0 when none.
int FrontWithLargestTargetValue();
// The record 1 to 29 with an attached unit whose target value is the smallest; 0 when none.
int FrontWithSmallestTargetValue();
// The first and the last point of the front's own run of the point list; 0 when none.
int FrontRunStart(int front);
int FrontRunEnd(int front);
// Sets and returns the point that the front aims at.
int SetFrontTargetPoint(int front);
// How well an attack from the hex would go; 0 when no neighbour is worth attacking.
std::int32_t FrontPointAttackScore(Hex hex);
// Whether the historical plan lets the front of the point attack there.
bool IsFrontPointAttackAllowed(int point);

}  // namespace qv
