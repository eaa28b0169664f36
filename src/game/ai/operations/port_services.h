#pragma once

#include "engine/hex.h"

// The computer's tests of its ports and of the hexes near them.
namespace qv {

// Whether the hex lies within the range of one of the listed ports that the enemy threatens.
bool IsHexNearThreatenedPort(Hex hex);

}  // namespace qv
