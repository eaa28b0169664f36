/*
 * Checks the losses screen by the texts its panel shows and where its elements stand, in a
 * headless run of a built scenario. The tests first write the loss counters or the destroyed unit
 * records, then open the screen, click its tabs and compare. This state is global, so the tests
 * clear the records they count and put back the turn they borrow.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gui/element_list.h"
#include "engine/text/format.h"
#include "game/data/destroyed_units.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/window_keys.h"
#include "platform/headless.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "support/headless_window.h"
#include "ui/image_ids.h"
#include "ui/map/commands/screen_commands.h"
#include "ui/map/tables/loss_tables.h"

namespace qv {
namespace {

class LossDisplay : public testing::Test {
 protected:
  LossDisplay() { app.StartScenario(kSmolenskScenario); }
  // A click in a test can change this global filter, which would otherwise narrow the figures of
  // the next test.
  ~LossDisplay() override { gLossesPhaseFilter = kAllStatSlots; }

  static std::vector<std::string> RowOf(std::string_view label, int cells) {
    const std::vector<std::string> texts = PanelTexts(kWindowLosses);
    const auto row = std::ranges::find(texts, label);
    // Empty when the label is missing, the distance then being 0, or when too few texts follow it,
    // so the range below stays inside the list. Two cells need a distance of at least 3.
    if (texts.end() - row <= cells) return {};
    return {row + 1, row + 1 + cells};
  }

  static UnitId FirstUnitOf(Side side) {
    for (UnitId id : CountedUnitIds()) {
      if (gUnits[id].player == side && gUnits[id].type > 0 && gUnits[id].hq == kHqNone) return id;
    }
    return 0;
  }

  HeadlessApp app;
};

using Cells = std::vector<std::string>;

TEST_F(LossDisplay, PhaseFilterChangesOnlyTheCurrentTurn) {
  gGame.menLosses[kSideAxis] = {.killed = 12'000, .captured = 0, .disabled = 0};
  gGame.axisMenAdjustment = 500;
  // Cleared so that only slots 1 and 3 count: 200 + 1,000 gives 1,200 for the turn, and 1,000 once
  // id 103 picks slot 3. The total stays at 12,000 plus the adjustment of 500.
  gStatCounters = {};
  auto& killed = gStatCounters.men[static_cast<int>(StatKind::MenKilled)];
  killed[1][kSideAxis] = 200;
  killed[3][kSideAxis] = 1'000;
  ShowLossesScreen();
  EXPECT_EQ(RowOf("Men Killed", 2), (Cells{"1,200", "12,500"}));
  ASSERT_TRUE(ClickId(kWindowLosses, 103));
  EXPECT_EQ(RowOf("Men Killed", 2), (Cells{"1,000", "12,500"}));
}

TEST_F(LossDisplay, EnemyDisbandmentsAreNotListed) {
  gDunits.clear();
  for (Side side : kPlayingSides) RecordDestroyedUnit(FirstUnitOf(side), kDestroyedDisbanded);
  ShowLossesScreen();
  ASSERT_TRUE(ClickText(kWindowLosses, u"Destroyed Units"));
  // Each side had one unit disbanded, yet only one side's cell counts it; the other shows a dash.
  EXPECT_EQ(RowOf("Turn " + std::to_string(gGame.turn), 2), (Cells{"1 (1)", " - "}));
  EXPECT_FALSE(PanelShows(kWindowLosses, u"Since Last Turn"));
  EXPECT_TRUE(RowOf("Disband", 1).empty());
  ASSERT_TRUE(ClickId(kWindowLosses, 10'000 + gGame.turn));
  EXPECT_EQ(std::ranges::count(PanelTexts(kWindowLosses), "X"), 1);
  ClickText(kWindowLosses, u"Ground Losses");
}

// The wheel turned over the short Air Losses list, which has nothing to scroll, does not scroll the Destroyed Units
// list opened after it: its rows stay where they are drawn, so a click opens the row under the pointer.
TEST_F(LossDisplay, AWheelTurnOnAnotherTabDoesNotScrollTheDestroyedUnits) {
  gDunits.clear();
  const int currentTurn = gGame.turn;
  // RecordDestroyedUnit is given no turn, so the global turn itself is the loop variable and is
  // put back afterwards.
  for (gGame.turn = 1; gGame.turn <= 40; ++gGame.turn)
    RecordDestroyedUnit(FirstUnitOf(kSideSoviet), kDestroyedEliminated);
  gGame.turn = currentTurn;
  constexpr Point kOverTheList{200, 400};
  ShowLossesScreen();
  ASSERT_TRUE(ClickText(kWindowLosses, u"Air Losses"));
  platform::ScriptWheel(kOverTheList, -1);
  RunInputScript();
  ASSERT_TRUE(ClickText(kWindowLosses, u"Destroyed Units"));
  const int drawnAt = FindByText(kWindowLosses, u"Turn 40").y;
  // Gives the newly opened list an input event; a scroll left over from the other tab would show
  // as a changed y.
  platform::ScriptPointerMove(kOverTheList);
  RunInputScript();
  EXPECT_EQ(FindByText(kWindowLosses, u"Turn 40").y, drawnAt);
}

// A turn's fold button stands taller than its texts: at the list's head and foot the row shows both or neither, at
// every scroll offset.
TEST_F(LossDisplay, ATurnRowAtTheListsEdgeKeepsItsFoldButton) {
  MakeSolidImage(kGroupClosedImage, 20, 20, 0xFFFFFFFF);
  gDunits.clear();
  const int currentTurn = gGame.turn;
  for (gGame.turn = 1; gGame.turn <= 40; ++gGame.turn)
    RecordDestroyedUnit(FirstUnitOf(kSideSoviet), kDestroyedEliminated);
  gGame.turn = currentTurn;
  ShowLossesScreen();
  ClickText(kWindowLosses, u"Air Losses");
  ASSERT_TRUE(ClickText(kWindowLosses, u"Destroyed Units"));
  EngGui& list = *FindByText(kWindowLosses, u"Turn 40").list;
  list.Draw();
  ASSERT_TRUE(list.ShowsBar(kScrollVertical));

  int split = 0;
  // The last offset is the content's length less the visible length, and it is included: 1,000
  // with 300 visible gives 0 to 700.
  for (int offset = 0; offset <= list.vertical.content - list.VisibleLength(kScrollVertical); ++offset) {
    list.ScrollTo(kScrollVertical, offset);
    for (int turn = 1; turn <= 40; ++turn) {
      const EngGuiElement* button = nullptr;
      const EngGuiElement* title = nullptr;
      for (const EngGuiElement& element : list.Elements()) {
        if (element.id == 10'000 + turn) button = &element;
        if (element.Text() == Format(u"Turn %d", turn)) title = &element;
      }
      ASSERT_TRUE(button && title) << turn;
      // Both left out or both shown is fine; a turn counts as split when just one of the two is
      // left out.
      if (IsElementLeftOut(list, *button) != IsElementLeftOut(list, *title)) ++split;
    }
  }
  EXPECT_EQ(split, 0);
  ClickText(kWindowLosses, u"Ground Losses");
}

}  // namespace
}  // namespace qv
