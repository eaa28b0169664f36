// Which kinds of battle site the map shows.
#pragma once

namespace qv {

// Sums up the filter flags of the side to move in `gBattleSiteFilterMode`.
void RecomputeBattleSiteFilterMode();

}  // namespace qv
