/*
 * Drives the map's unit display in a headless app: a test changes the unit records, opens the
 * display through ShowStackUnitDetail, then looks for texts on the map's panel or clicks them.
 * Results are read back from the panel and from globals such as gSelectedUnit and gPickHqMode.
 * Globals outlive a test, so the fixture and some tests put them back. Records and the chosen page
 * are set before the display opens, or the map is refreshed after the change.
 */
#include "ui/map/unit/unit_detail.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/gui/builders.h"
#include "engine/gui/element_list.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/unicode.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/state/selection.h"
#include "platform/headless.h"
#include "support/forces_fixture.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "support/tooltip_pixels.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/input/selection.h"
#include "ui/report/cr_screen.h"
#include "ui/report/unit_tables.h"
#include "ui/screens/navigation.h"
#include "ui/shell/app_state.h"
#include "ui/state/detail_modes.h"

namespace qv {
namespace {

class UnitDetail : public ForcesTest {
 protected:
  // The corps holds the division and the division holds the artillery, a chain of three levels
  // that the tests walk. The hex stacks are rebuilt after the last unit is added and the map is
  // opened after that, so both start from the finished forces.
  UnitDetail() {
    app.Start();
    AddCostTables();
    AddNations();
    AddLand({140, 140}, {160, 160}, kSideAxis);
    gGame.mapMode = MapMode::Move;
    corps = AddHq("V Corps", kSideAxis, {148, 150});
    division = AddInfantryDivision(kSideAxis, {150, 150}, corps);
    guns = AddArtilleryRegiment(kSideAxis, division);
    RebuildHexStacks();
    ReturnToMap(kWindowMainMenu);
  }
  // Without the reset, a test that chose the Assigned page would hand it on to the next one.
  ~UnitDetail() override {
    ForgetMapState();
    gUnitDetailPage = UnitDetailPage::Elements;
  }

  static bool Shows(std::u16string_view text) { return PanelShows(kWindowMap, text); }
  static bool Click(std::u16string_view text) { return ClickText(kWindowMap, text); }

  HeadlessApp app;
  UnitId corps, division, guns;
};

TEST_F(UnitDetail, ShowsTheFiguresAndStepsTheStatus) {
  // Both figures show as 1, which fits a division by 2000 that drops the remainder: rounding would
  // turn 3999 into 2.
  gUnits[division].sup = 3999;
  gUnits[division].sNeed = 2000;
  ShowStackUnitDetail(division);
  EXPECT_TRUE(Shows(u"1 / 1"));
  EXPECT_TRUE(Shows(u"Assigned (1)"));
  // Each click relabels the button with the next status, so the second click has to find it under
  // its new text.
  ASSERT_TRUE(Click(u"READY"));
  ASSERT_TRUE(Click(u"REFIT"));
  EXPECT_TRUE(Shows(u"RESERVE"));
}

TEST_F(UnitDetail, TheHigherHqCanBeChangedOnceATurn) {
  gUnits[division].hqChange = 1;
  ShowStackUnitDetail(division);
  EXPECT_TRUE(Shows(u"V Corps-*"));
  gUnits[division].hqChange = 0;
  // The record was written behind the open display's back; the refresh brings the name back
  // without its mark, and a click on it starts the choice of an HQ.
  RefreshMap();
  ASSERT_TRUE(Click(u"V Corps"));
  EXPECT_TRUE(gPickHqMode);
}

// The display leaves the top bar on view out of use, painted as it was, so a tooltip that was due over the name that
// opened it would stay on the bar, drawn over it and never wiped.
TEST_F(UnitDetail, OpeningItLeavesNoTooltipDueOverTheBarItPutsOutOfUse) {
  gTooltipDue = true;
  ShowStackUnitDetail(division);
  EXPECT_FALSE(gTooltipDue);
  EXPECT_EQ(GetWindowShown(FindWindowIndex(kWindowTopBar)), 0);
}

// What stays on view of the bar: every pixel that the tooltip of the opening button covered is the bar's again.
TEST_F(UnitDetail, TheBarItPutsOutOfUseIsLeftOnViewWithoutTheTooltipOfTheOpeningButton) {
  const int bar = FindWindowIndex(kWindowTopBar);
  // New elements go to the current panel, so the bar is made current before the button is added.
  gCurrentPanel = FindPanel(kWindowTopBar);
  const ElementRef button = AddTextButton(
      kAutoId, [this] { ShowStackUnitDetail(division); }, 300, 40, u"Detail");
  button.Tooltip(u"Show Unit Detail.");
  const Rect at = button.List()->ScreenBounds(*button.Get());
  platform::ScriptPointerMove({at.left + 2, at.top + 2});
  RunInputScript();
  ASSERT_NE(HoveredTooltip(), nullptr);

  const TooltipPixels tooltip(GetWindowGeometry(bar));
  // Guards the last check: if no tooltip had been drawn, zero pixels left over would prove
  // nothing.
  ASSERT_GT(tooltip.Covered(), 100) << "no tooltip was drawn on the bar";

  ASSERT_TRUE(ClickText(kWindowTopBar, u"Detail"));
  ASSERT_EQ(GetWindowShown(bar), 0);
  EXPECT_EQ(tooltip.Left(), 0) << "pixels of the tooltip stayed on the bar";
}

TEST_F(UnitDetail, CancellingLeadsBackFromASupportUnitToItsHolder) {
  ShowStackUnitDetail(division);
  ASSERT_TRUE(ClickTooltip(kWindowMap, u"View this unit"));
  EXPECT_EQ(gSelectedUnit, guns);
  // The first cancel steps back one level, to the division that holds the guns, and does not clear
  // the selection.
  CancelSelectionAndRedraw();
  EXPECT_EQ(gSelectedUnit, division);
}

TEST_F(UnitDetail, AnHqListsItsUnitsAndSetsItsSupportLevel) {
  gUnitDetailPage = UnitDetailPage::Assigned;
  gUnits[corps].combatSupport = 0;
  ShowStackUnitDetail(corps);
  EXPECT_TRUE(Shows(u"Infantry (1)"));
  ASSERT_TRUE(Click(u"++"));
  EXPECT_EQ(gUnits[corps].combatSupport, 1);
  ASSERT_TRUE(ClickTooltip(kWindowMap, u"Turn off automatic movement of support units"));
  EXPECT_TRUE(Shows(u"LOCKED"));
}

TEST_F(UnitDetail, AnHqOpensTheReportOnItsCommandChain) {
  gCurrentCrTab = 2;  // left on the air groups
  ShowStackUnitDetail(corps);
  ASSERT_TRUE(Click(u"SHOW SUBORDINATES (CR)"));
  app.Tick(5);
  EXPECT_TRUE(IsWindowOpen(kWindowCommandersReport));
  EXPECT_EQ(gCrHqChainFilter, corps);
  const CRTable* shown = CrScreenTable(gCrReport);
  ASSERT_NE(shown, nullptr);
  // The guns hang under the division, not directly under the corps, so the filter has to follow
  // the chain through every level and include the HQ itself.
  EXPECT_EQ(GetCrTableSelection(*shown), (std::vector<int>{corps, division, guns}));
  gCrHqChainFilter = 0;
}

TEST_F(UnitDetail, AnAirBaseShowsEveryGroupItHolds) {
  gUnitDetailPage = UnitDetailPage::Assigned;
  const UnitId base = AddAirBase(AddCity("Field", {152, 150}, kSideAxis));
  const AircraftId fighter = AddAircraft("Bf 109F");
  for (const std::string_view name : {"I./JG 51", "II./JG 51", "III./JG 51"}) AddAirGroup(name, fighter, base);
  // The base joined the map after the fixture had built the stacks.
  RebuildHexStacks();
  ShowStackUnitDetail(base);
  std::vector<int> rows;
  for (const std::u16string_view name : {u"I./JG 51", u"II./JG 51", u"III./JG 51"}) {
    const ElementHit row = FindByText(kWindowMap, name);
    ASSERT_TRUE(row);
    // Finding the text is not enough: the row must also lie inside the list's visible area.
    EXPECT_TRUE(row.list->ScrollArea().Contains(row.x, row.y)) << ToUtf8(name);
    rows.push_back(row.y);
  }
  // On the display's line pitch, as its other lists.
  EXPECT_EQ(rows[1] - rows[0], 16);
  EXPECT_EQ(rows[2] - rows[1], 16);
}

TEST_F(UnitDetail, AnEnemyUnitIsNotShown) {
  ShowStackUnitDetail(AddInfantryDivision(kSideSoviet, {155, 155}));
  EXPECT_EQ(gSelectedUnit, 0);
}

}  // namespace
}  // namespace qv
