/*
 * Builds a page of check boxes that choose which battle kinds are shown for the current side, each
 * with the number of such battles. The battles are counted once per build, then one helper lays
 * out the ground group and, below it, the air group. A click changes the filter state and
 * invalidates the multi-purpose window, since the ticks are read from that state while the page is
 * built.
 */
#include <span>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_fonts.h"
#include "game/combat/record/battle_record.h"
#include "game/data/game_record.h"
#include "game/state/battle_site_filter.h"
#include "game/window_keys.h"
#include "ui/screens/forces/multi_purpose_pages.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

constexpr int kPitch = 20;

struct SiteKind {
  BattleResult result;
  std::u16string_view name;
};

constexpr SiteKind kGroundKinds[] = {{kBattleHeld, u"Hold"},         {kBattleRetreated, u"Retreat"},
                                     {kBattleShattered, u"Shatter"}, {kBattleSurrendered, u"Surrender"},
                                     {kBattleRouted, u"Rout"},       {kBattleScouted, u"Scout"},
                                     {kBattlePartisan, u"Partisan"}};
constexpr SiteKind kAirKinds[] = {{kBattleAirCombat, u"Air Combat"},       {kBattleObserved, u"Air Recon"},
                                  {kBattleInterdiction, u"Air Interdict"}, {kBattleAirfieldBombed, u"Bomb AF"},
                                  {kBattleCityBombed, u"Bomb City"},       {kBattleGroundBombed, u"Bomb Unit"},
                                  {kBattleRailAttack, u"Bomb Rail"},       {kBattleAirliftTroops, u"Paradrop"},
                                  {kBattleAirliftFreight, u"Air Supply"},  {kBattleNavalAttack, u"Naval Patrol"}};

using BattleCounts = Array<int, kBattleResultCount>;

BattleCounts CountBattles() {
  BattleCounts counts{};
  for (std::size_t battle = 1; battle < gBattles.size(); ++battle) {
    // Index 0 is skipped by the loop, and a battle whose x is not positive is left out. The range
    // check on the result must come before it is used as an index.
    if (gBattles[battle].x > 0 && counts.contains(gBattles[battle].result)) ++counts[gBattles[battle].result];
  }
  return counts;
}

void ToggleKind(BattleResult result) {
  ToggleBattleSiteKind(result);
  InvalidateWindow(kWindowMultiPurpose);
}

void ToggleGroup(bool air) {
  ToggleBattleSiteGroup(air);
  InvalidateWindow(kWindowMultiPurpose);
}

// `y` is the heading's row, and the answer is the row after the last kind. The seven ground kinds
// under a heading at 42 fill 62 to 182, so 202 comes back and the air heading goes to 208.
int AddGroup(bool air, std::span<const SiteKind> kinds, const BattleCounts& counts, int y) {
  AddCheckBox(20, y, air ? AllAirBattleKindsShown() : AllGroundBattleKindsShown(), [air] { ToggleGroup(air); });
  SelectFont(FONT_HEADER);
  AddText(45, y + 1, air ? u"AIR" : u"GROUND");
  SelectFont(FONT_SMALL);
  for (const SiteKind& kind : kinds) {
    y += kPitch;
    // The callback runs after this loop has ended, so it holds its own copy of the result.
    AddCheckBox(45, y, gGame.battleSiteFilter[gGame.side][kind.result], [result = kind.result] { ToggleKind(result); });
    const ElementRef label = AddText(70, y + 1, u"%s (%d)", kind.name, counts[kind.result]);
    if (counts[kind.result] < 1) label.Color(0xFFAAAAAA);
  }
  return y + kPitch;
}

}  // namespace

void BuildBattleSiteFilterPage() {
  AddText(20, 12, u"Battle Site Filter");
  const BattleCounts counts = CountBattles();
  const int y = AddGroup(/*air=*/false, kGroundKinds, counts, 42);
  AddGroup(/*air=*/true, kAirKinds, counts, y + 6);
}

}  // namespace qv
