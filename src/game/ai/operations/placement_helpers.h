#pragma once

#include "engine/hex.h"

// The computer's tests of where to place units along its line.
namespace qv {

// Whether the hex may carry a point of the side to move's front line.
bool IsHexFitForFrontPoint(Hex hex);

}  // namespace qv
