// Which kinds of battle site the map shows.
#pragma once

namespace qv {

// Sums up the filter flags of the side to move in `gBattleSiteFilterMode`.
void RecomputeBattleSiteFilterMode();
// The other way round; a custom filter stays as it is.
void ApplyBattleSiteFilterMode();

bool AllAirBattleKindsShown();
bool AllGroundBattleKindsShown();

// Shows or hides the sites of one battle result.
void ToggleBattleSiteKind(int result);
// Shows all the air results, or all the others; hides them if all were shown.
void ToggleBattleSiteGroup(bool air);

}  // namespace qv
