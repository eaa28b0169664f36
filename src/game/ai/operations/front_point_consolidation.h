#pragma once

#include "engine/hex.h"

// What a front point holds, and what can strike from it.
namespace qv {

// The summed value of every unit stacked on the hex.
int HexStackValue(Hex hex);

}  // namespace qv
