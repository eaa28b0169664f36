#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The concentrated assault: the strongest units brought onto the best neighbour of an enemy hex, at most three,
// attack it from there when the odds are good.
namespace qv {

// True when the side to move holds the hex after the assault; false when none was made or it failed. `hq` limits
// the units to those of the HQ's command (0: those near the hex); `force` attacks at any odds the final test allows.
bool AIConcentratedAssault(Hex hex, UnitId hq, bool force);
// The same assault, as the isolated-unit and outward attacks call it.
bool AIConcentratedAssaultEntry(Hex hex, UnitId hq, bool force);

}  // namespace qv
