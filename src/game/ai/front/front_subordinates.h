#pragma once

#include "game/data/ids.h"

// The HQs that serve under each front.
namespace qv {

// Attaches the units named for the row of the army and front names to the front record under its HQ.
void AttachNamedUnitsToFront(int row, int front, UnitId hq, Side side);

}  // namespace qv
