/*
 * Builds and paints the tabbed detail that sits below the battle summary on the combat screen.
 * BuildBattleDetail creates the tab bar and the page of the current tab, and DrawBattleDetail
 * later paints the frames and whatever has a draw step of its own: the air list or a ground table.
 * Both ask CurrentTab for the page, so they agree as long as gCombatDetailsTab is unchanged
 * between them. A click changes gCombatDetailsTab or an option of gBattleDetail first and then
 * refreshes the combat window, so that the page is rebuilt from the new value.
 */
#include <array>
#include <optional>
#include <utility>

#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_fonts.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/battle_stats.h"
#include "game/data/game_record.h"
#include "game/state/run_flags.h"
#include "game/window_keys.h"
#include "ui/image_ids.h"
#include "ui/info/battle_detail/detail_tabs.h"
#include "ui/info/info_screens.h"
#include "ui/screens/navigation.h"
#include "ui/state/combat_view.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"
#include "ui/widgets/tab_bar.h"
#include "ui/widgets/text_box.h"

namespace qv {
namespace {

constexpr std::array<std::u16string_view, kDetailTabCount> kTabTitles = {
    u"General Info", u"Ground Losses", u"Ground Combat", u"Air Losses", u"Air Combat"};
constexpr int kTabTop = 290;
constexpr int kTabTitleY = 295;
constexpr int kTabLineY = 312;
// Tab n starts at 20 + 110 * n, so the fifth starts at 460, the same x that AddTabBar gives to
// DrawTabCells.
constexpr int kFirstTabX = 20;
constexpr int kTabWidth = 110;
constexpr int kTabMiddlePieces = 8;
constexpr int kCheckBoxY = 720;

// The whole of the air tabs, whose list scrolls apart from the battle's summary above it.
EngGui& AirListElements() {
  static EngGui list;
  return list;
}

// An index outside the five tabs falls back to General Info, so the cast yields a tab that
// BuildTab has a case for.
DetailTab CurrentTab() {
  return gCombatDetailsTab >= 0 && gCombatDetailsTab < kDetailTabCount ? static_cast<DetailTab>(gCombatDetailsTab)
                                                                       : DetailTab::GeneralInfo;
}

void FlipOption(bool& option) {
  option = !option;
  RefreshScreen(kWindowCombat);
}

bool IsAirTab(DetailTab tab) { return tab == DetailTab::AirLosses || tab == DetailTab::AirCombat; }

void SelectBattleDetailTab(int tab) {
  gCombatDetailsTab = tab;
  RefreshScreen(kWindowCombat);
}

void AddTabBar(DetailTab current) {
  const Side side = gGame.side;
  AddImageById(TabLineImage(side), 3, kTabLineY, current == DetailTab::GroundLosses ? 26 : 0);
  for (int tab = 0; tab < kDetailTabCount; ++tab) {
    const int x = kFirstTabX + kTabWidth * tab;
    if (tab == static_cast<int>(current)) {
      DrawTabStrip(x, kTabTop, kTabMiddlePieces);
    } else {
      DrawTabStripAlt(x, kTabTop, kTabMiddlePieces);
    }
  }
  // The cells run on past the window, which clips them.
  DrawTabCells(460, kTabLineY, gDeveloperMode ? 24 : 38);
  AddImageById(TabLineImage(side), 997, kTabLineY);

  // The font has to be chosen before TextWidth measures the titles, or they would be centred for
  // another font. A title 70 wide on tab 1 goes to 20 + 110 + (110 - 70) / 2 = 150.
  SelectFont(FONT_SMALL);
  for (int tab = 0; tab < kDetailTabCount; ++tab) {
    const std::u16string_view title = kTabTitles[tab];
    const int x = kFirstTabX + kTabWidth * tab + (kTabWidth - TextWidth(title)) / 2;
    if (tab == static_cast<int>(current)) {
      AddText(x, kTabTitleY, title);
    } else {
      // The handler runs after the loop has ended, so it holds its own copy of the tab index.
      AddTextButton(
          200 + tab, [tab] { SelectBattleDetailTab(tab); }, x, kTabTitleY, title);
    }
  }
}

void BuildTab(DetailTab tab, const battleRecord_s& battle, const battleStats_s& stats) {
  switch (tab) {
    case DetailTab::GeneralInfo: return BuildGeneralInfoTab(battle, stats);
    case DetailTab::GroundLosses: return BuildGroundLossesTab(stats);
    case DetailTab::GroundCombat: return BuildGroundCombatTab(stats);
    case DetailTab::AirLosses: return BuildAirLossesTab(stats);
    case DetailTab::AirCombat: return BuildAirCombatTab(battle, stats);
  }
}

// What a battle shows when its statistics are gone: those of the battles before a load.
const battleStats_s& StatsOf(int battle) {
  // Static because a reference to it is returned, and the ground combat table's callback holds on
  // to that reference. It is reset at each use.
  static battleStats_s none;
  if (battle >= 0 && battle < std::ssize(gBattleStats)) return gBattleStats[battle];
  ResetBattleStats(none);
  return none;
}

}  // namespace

std::u16string_view DetailSideName(Side side) { return side == kSideAxis ? u"AXIS" : u"SOVIET"; }

void ToggleWeaponStats() { FlipOption(gBattleDetail.showWeaponStats); }
void ToggleDestroyedDamaged() { FlipOption(gBattleDetail.addDamagedToDestroyed); }
void ToggleShowAll() { FlipOption(gBattleDetail.showAllRows); }
void ToggleShowLoadouts() { FlipOption(gBattleDetail.showLoadouts); }
// The button's id carries the group: 20002 flips hiddenGroups at index 2.
void ToggleCategoryFilter(int buttonId) { FlipOption(gBattleDetail.hiddenGroups.at(buttonId - kCategoryFilterIds)); }

void AddDetailCheckBox(int id, int x, bool checked, ClickHandler toggle, std::u16string_view label) {
  AddCheckBox(x, kCheckBoxY, checked, std::move(toggle)).WithId(id);
  // Without a label the selected font is left as it was.
  if (label.empty()) return;
  SelectFont(FONT_HEADER);
  AddText(x + 30, kCheckBoxY + 2, label);
}

void AddDestroyedDamagedCheckBox() {
  AddDetailCheckBox(200004, 490, gBattleDetail.addDamagedToDestroyed, ToggleDestroyedDamaged, u"DESTROYED 'DAMAGED'");
}

void BuildBattleDetail() {
  if (gCurrentPanel == nullptr) return;
  const DetailTab tab = CurrentTab();
  EngGui& airList = AirListElements();
  // Cleared on every build, whichever tab is current, so elements of an earlier air page do not
  // pile up.
  airList.ClearElements();
  // Declared outside the if so that it lasts to the end of the function: the tab bar and the page
  // of an air tab must both land in airList. On the other tabs it stays empty and the elements go
  // to the usual list.
  std::optional<ScopedElementList> target;
  if (IsAirTab(tab)) {
    DrawTextBoxInRect(airList, gCurrentPanel->window, ScreenRect());
    target.emplace(airList);
  }
  AddTabBar(tab);
  BuildTab(tab, CurrentBattle(), StatsOf(gCurrentBattle));
}

void DrawBattleDetail(const PanelFrames& frames) {
  constexpr int kEdge = PanelFrames::kEdge;
  const DetailTab tab = CurrentTab();
  if (tab == DetailTab::GeneralInfo) {
    frames.Part(kEdge, 325, kEdge, 700).Part(283, 325, 739, 700);
    return;
  }
  frames.Part(kEdge, 365).Part(kEdge, 718);
  if (IsAirTab(tab)) {
    AirListElements().Draw();
  } else {
    DrawGroundTable(tab);
  }
}

}  // namespace qv
