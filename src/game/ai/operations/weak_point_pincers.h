#pragma once

#include "engine/hex.h"

// The pincer assaults on weak points of the enemy line.
namespace qv {

// Whether the ground of the point's hex lets the front attack from it; false for an index past the list.
bool IsFrontPointGroundFit(int point);
// Whether the hex's ground lets the side to move attack: not heavy mud, nor for the Axis heavy snow.
bool IsHexGroundFitForAI(Hex hex);

}  // namespace qv
