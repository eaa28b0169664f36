// Which kinds of battle site the map shows.
#pragma once

namespace qv {

// Sums up the filter flags of the side to move in `gBattleSiteFilterMode`.
void RecomputeBattleSiteFilterMode();
// The other way round; a custom filter stays as it is.
void ApplyBattleSiteFilterMode();

}  // namespace qv
