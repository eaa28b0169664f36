/*
 * Keeps two forms of one choice in step: the flags per battle result that each side has in
 * `gGame`, and the single mode that sums them up. The toggles change flags and then recompute the
 * mode, while `ApplyBattleSiteFilterMode` writes the flags from the mode. All of it works on the
 * side in `gGame.side`.
 */
#include "game/state/battle_site_filter.h"

#include "game/combat/record/battle_record.h"
#include "game/data/game_record.h"
#include "game/state/map_layers.h"

namespace qv {
namespace {

// Both ends of the range count as air; partisan battles are cut out and go with the ground
// results.
bool IsAirResult(int result) {
  return result >= kBattleObserved && result <= kBattleFerryAttack && result != kBattlePartisan;
}

// Whether exactly the air results, the ground results or both are shown.
bool ShowsExactly(bool air, bool ground) {
  const auto& shown = gGame.battleSiteFilter[gGame.side];
  for (int result = 0; result < shown.size(); ++result) {
    if (shown[result] != (IsAirResult(result) ? air : ground)) return false;
  }
  return true;
}

bool IsGroupShown(bool air) {
  const auto& shown = gGame.battleSiteFilter[gGame.side];
  for (int result = 0; result < shown.size(); ++result) {
    if (IsAirResult(result) == air && !shown[result]) return false;
  }
  return true;
}

}  // namespace

bool AllAirBattleKindsShown() { return IsGroupShown(/*air=*/true); }
bool AllGroundBattleKindsShown() { return IsGroupShown(/*air=*/false); }

void ToggleBattleSiteKind(int result) {
  bool& shown = gGame.battleSiteFilter[gGame.side][result];
  shown = !shown;
  RecomputeBattleSiteFilterMode();
}

void ToggleBattleSiteGroup(bool air) {
  // Settled before the loop changes any flag. A group shown only in part becomes fully shown; only
  // a complete one is hidden.
  const bool show = !IsGroupShown(air);
  auto& shown = gGame.battleSiteFilter[gGame.side];
  for (int result = 0; result < shown.size(); ++result) {
    if (IsAirResult(result) == air) shown[result] = show;
  }
  RecomputeBattleSiteFilterMode();
}

void RecomputeBattleSiteFilterMode() {
  using enum BattleSiteFilterMode;
  // With every flag off no pattern fits, so the mode is `Custom`.
  gBattleSiteFilterMode = ShowsExactly(true, true)    ? All
                          : ShowsExactly(false, true) ? Ground
                          : ShowsExactly(true, false) ? Air
                                                      : Custom;
}

void ApplyBattleSiteFilterMode() {
  using enum BattleSiteFilterMode;
  if (gBattleSiteFilterMode == Custom) return;
  auto& shown = gGame.battleSiteFilter[gGame.side];
  for (int result = 0; result < shown.size(); ++result) {
    // In `Ground` mode an air result compares with `Ground` and is hidden, while a ground result
    // compares with `Air` and is shown. `All` differs from both.
    shown[result] = gBattleSiteFilterMode != (IsAirResult(result) ? Ground : Air);
  }
}

}  // namespace qv
