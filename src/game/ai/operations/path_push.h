#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Pushing the side's units toward a target along a path.
namespace qv {

// Attacks from the start toward the target with the units of the HQ, and on to the second target when one is given.
void AIPushToTargetAlongPath(Hex start, Hex target, UnitId hq, Hex secondTarget);

}  // namespace qv
