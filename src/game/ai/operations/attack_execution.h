#pragma once

#include "engine/hex.h"

// What the computer's attack executor answers for the other operations.
namespace qv {

// True for the hexes of the far north, along the top rows of the map, that the Soviet side leaves alone.
bool IsHexBelowTargetRow(Hex hex);

}  // namespace qv
