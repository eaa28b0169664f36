#pragma once

#include "engine/hex.h"

// Where each front of the side to move is headed.

namespace qv {

// The hex a front record pushes toward: its target point, else the way between its last held and first open
// objective; (0, 0) when none.
Hex FrontAdvanceHex(int front);

}  // namespace qv
