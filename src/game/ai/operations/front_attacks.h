#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The attacks that the computer's fronts make along their line.

namespace qv {

// Sweeps again and again along the marked path between the hexes with the command's units, attacking what it marks.
void AttackAlongPathMarks(Hex from, Hex to, UnitId command);

}  // namespace qv
