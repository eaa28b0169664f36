#pragma once

#include "game/data/ids.h"

// A side's armament points and the pool upgrades that they pay for.

namespace qv {

// Adds `delta` (0 only reads) and answers the side's points, kept within 0..30,000,000.
int AdjustArmamentPool(Side side, int delta);
// Turns half of the moving side's obsolete pooled light weapons into their successors.
void UpgradeLightWeaponsInPool();

}  // namespace qv
