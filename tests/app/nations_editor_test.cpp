/*
 * Drives the editor's nation and weather tab through scripted clicks and typed answers, then
 * checks the game tables, the panel texts and the drawn pixels. The fixture opens the tab on a
 * scenario, and each test picks a nation or a weather page from there. Answers are queued before
 * the click that opens their prompt. Where a test writes to a table directly and then needs the
 * page to show it, it invalidates the window and runs the input script before it clicks by text.
 * The editor state is global, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/gfx/missing_art.h"
#include "engine/gfx/window.h"
#include "engine/gui/windows.h"
#include "engine/text/unicode.h"
#include "game/data/nation.h"
#include "game/data/weather.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "support/editor_session.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "support/headless_window.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/nations/nations_editor.h"

namespace qv {
namespace {

class NationsEditor : public testing::Test {
 protected:
  NationsEditor() { StartEditorOn(app, u"Drive on Smolensk", u"Nat/Weather"); }
  ~NationsEditor() override {
    gEditorActive = false;
    gNationsEditor = {};
  }

  HeadlessApp app;
};

TEST_F(NationsEditor, TheListSkipsTheUnusedNationsAndTheGraphsScaleInTens) {
  // A nation's list entry has the id 100 plus its number, so nation 14 would be 114. A click on an
  // id that is not in the list returns false.
  for (const int hidden : {14, 31, 33, 36, 39, 40, 64}) EXPECT_FALSE(ClickId(kWindowEditorNations, 100 + hidden));
  ASSERT_TRUE(ClickId(kWindowEditorNations, 100 + 12));
  ASSERT_EQ(gEditNation, 12);

  struct Case {
    int lo, hi, bottom, top;
  };
  // Values from 43 to 67 must give a scale of 30 to 70, so the bottom is not simply 43 rounded
  // down to a ten. A flat line at 100 must still span ten points, 90 to 100.
  for (const Case c : {Case{43, 67, 30, 70}, Case{100, 100, 90, 100}, Case{0, 5, 0, 10}}) {
    MoraleTable& table = gNations[12].groundMorale;
    for (int year = kFirstWarYear; year <= kLastWarYear; ++year) table[year] = {static_cast<uint8_t>(c.hi), 0, 0, 0};
    // The first quarter keeps the high value and the other three take the low one. Every year is
    // filled, because a leftover zero or old value would move the lowest or highest point of the
    // graph.
    for (int year = kFirstWarYear; year <= kLastWarYear; ++year) {
      for (int q = 1; q < 4; ++q) table[year][q] = static_cast<uint8_t>(c.lo);
    }
    const MoraleScale scale = MoraleGraphScale(0, 12);
    EXPECT_EQ(scale.bottom, c.bottom) << c.lo << ".." << c.hi;
    EXPECT_EQ(scale.top, c.top) << c.lo << ".." << c.hi;
  }
}

// The header shows the chip that was loaded for the nation. Nation 0 ("None", the tab's first choice) and the
// nations without a chip file have none, and the developer's list of missing art gains nothing for them.
TEST_F(NationsEditor, TheHeaderOfANationWithoutAChipFileAsksForNoPicture) {
  const std::string list = testing::TempDir() + "nations_header_missing.txt";
  KeepMissingArtList(list);
  // Nation 0 comes last because it is the tab's first choice: after the other two, its click is a
  // real change of selection.
  for (const int nation : {1, 30, 0}) {
    ASSERT_TRUE(ClickId(kWindowEditorNations, 100 + nation));
    ASSERT_EQ(gEditNation, nation);
  }
  std::ostringstream noted;
  noted << std::ifstream(list).rdbuf();
  KeepMissingArtList("");
  EXPECT_EQ(noted.str().find("id 41"), std::string::npos) << noted.str();
}

TEST_F(NationsEditor, PromptsKeepTheirRanges) {
  ASSERT_TRUE(ClickId(kWindowEditorNations, 100 + 1));
  nation_s& germany = gNations[1];
  germany.roadSystem = 2;
  // Both answers lie just outside the accepted range of 0 to 2 and must leave the value alone. The
  // button is found by its label, which contains the current value, so the next click also relies
  // on the refusal.
  for (const char16_t* typed : {u"3", u"-1"}) {
    ScriptAnswers({typed});
    ASSERT_TRUE(ClickText(kWindowEditorNations, u"Good (2)"));
    EXPECT_EQ(germany.roadSystem, 2);
  }
  ScriptAnswers({u"0"});
  ASSERT_TRUE(ClickText(kWindowEditorNations, u"Good (2)"));
  EXPECT_EQ(germany.roadSystem, 0);

  ASSERT_TRUE(ClickText(kWindowEditorNations, u"PRODUCTION MODIFIERS"));
  ASSERT_TRUE(gNationsEditor.productionView);
  ASSERT_TRUE(ClickText(kWindowEditorNations, u"NATION COLOR"));
  EXPECT_FALSE(gNationsEditor.productionView);
  EXPECT_TRUE(gNationsEditor.colorView);
  ScriptAnswers({u"300"});
  // The whole color is compared, so a refused 300 may not spill into the neighbouring channels
  // either.
  const uint32_t color = germany.color;
  ASSERT_TRUE(ClickText(kWindowEditorNations, u"Red: "));
  EXPECT_EQ(germany.color, color);
  ScriptAnswers({u"18"});
  ASSERT_TRUE(ClickText(kWindowEditorNations, u"Red: "));
  // Red sits in bits 16 to 23: an answer of 18 is 0x12, which makes the color 0x12 followed by the
  // green and blue bytes.
  EXPECT_EQ((germany.color >> 16) & 0xFF, 18u);
}

TEST_F(NationsEditor, WeatherTablesCycleWintersAndShiftBothBandsOfAFront) {
  ASSERT_TRUE(ClickText(kWindowEditorNations, u"EDIT WEATHER EFFECTS"));
  ASSERT_TRUE(gNationsEditor.showWeather);
  // A known start and a redraw are needed, since each click below finds the button by the label of
  // the current winter type. The cycle runs from normal to mild to harsh and back to normal.
  gWeather.winterType[1942] = kWinterNormal;
  InvalidateWindow(kWindowEditorNations);
  RunInputScript();
  for (const char16_t* next : {u"MILD", u"HARSH", u"NORMAL"}) {
    ASSERT_TRUE(ClickText(kWindowEditorNations, gWeather.winterType[1942] == kWinterNormal ? u"NORMAL"
                                                : gWeather.winterType[1942] == kWinterMild ? u"MILD"
                                                                                           : u"HARSH"));
    EXPECT_TRUE(PanelShows(kWindowEditorNations, next));
  }
  EXPECT_EQ(gWeather.winterType[1942], kWinterNormal);

  // A cost of -1 must not appear on the page as a number.
  gWeather.riverCost[0][kMoveClassFoot][kCrossingMinorRiver][0] = -1;
  ASSERT_TRUE(ClickText(kWindowEditorNations, u"RIVER COSTS"));
  EXPECT_FALSE(PanelShows(kWindowEditorNations, u"-1"));

  // Slots 2 and 7 hold the two bands of one front. Slots 0 and 1 are emptied so that the shift
  // page starts with this air mass selected, as asserted below.
  gWeather.fronts[2].airMass = kAirMassPolarContinental;
  gWeather.fronts[7].airMass = kAirMassPolarContinental;
  for (int slot : {0, 1}) gWeather.fronts[slot].airMass = kAirMassNone;
  ASSERT_TRUE(ClickText(kWindowEditorNations, u"WEATHER FRONTS"));
  ASSERT_TRUE(ClickText(kWindowEditorNations, u"Edit Shifts"));
  ASSERT_EQ(gNationsEditor.selectedAirMass, kAirMassPolarContinental);
  gWeather.fronts[2].shift[0][1] = 0;
  InvalidateWindow(kWindowEditorNations);
  RunInputScript();
  ScriptAnswers({u"5"});
  ASSERT_TRUE(ClickText(kWindowEditorNations, u"Clear"));  // the first cell: clear weather in January
  EXPECT_EQ(gWeather.fronts[2].shift[0][1], 5);
  EXPECT_EQ(gWeather.fronts[7].shift[0][1], 5);
}

// The movement costs lie across faint bands, which must not hide them.
TEST_F(NationsEditor, TheMovementCostBandsAreFaint) {
  ASSERT_TRUE(ClickText(kWindowEditorNations, u"EDIT WEATHER EFFECTS"));
  ASSERT_TRUE(ClickText(kWindowEditorNations, u"MOVEMENT COSTS"));
  const int x0 = GetWindowGeometry(kWindowEditorNations).left;
  // The area lies beyond the cost columns but still inside the band, so no text can add white
  // pixels to the count.
  const Rect firstBandPastTheCosts{x0 + 780, 170, x0 + 830, 182};
  EXPECT_EQ(CountScreenPixels(firstBandPastTheCosts, 0xFFFFFF), 0);
}

// Each band lies behind its row: its middle is that of the line of the terrain's name and costs. The bands end at
// x0 + 830; the screen just past that end shows what lies under a band, which grains a little.
TEST_F(NationsEditor, EachMovementCostBandLiesBehindItsRow) {
  ASSERT_TRUE(ClickText(kWindowEditorNations, u"EDIT WEATHER EFFECTS"));
  ASSERT_TRUE(ClickText(kWindowEditorNations, u"MOVEMENT COSTS"));
  const int x = GetWindowGeometry(kWindowEditorNations).left + 800;
  const auto green = [](Color pixel) { return static_cast<int>(pixel >> 8 & 0xFF); };
  // At x the sample lies inside the band, and 40 pixels further right it lies past the band's end.
  // The margin of 6 keeps the grain of the background from counting as a band.
  const auto banded = [&](int y) { return green(ScreenPixel(x, y)) > green(ScreenPixel(x + 40, y)) + 6; };
  for (const std::u16string_view terrain : {u"CLEAR", u"MOUNTAIN", u"IMPASSABLE"}) {
    const ElementHit row = FindByText(kWindowEditorNations, terrain);
    ASSERT_TRUE(row.list != nullptr);
    int top = 0;
    int bottom = 0;
    for (int y = row.y - 15; y < row.y + 15; ++y) {
      if (!banded(y)) continue;
      if (top == 0) top = y;
      bottom = y + 1;
    }
    ASSERT_NE(top, 0) << "no band by " << ToUtf8(terrain);
    EXPECT_NEAR((top + bottom) / 2, row.y, 1) << ToUtf8(terrain) << ": band " << top << " to " << bottom;
  }
}

// A weather prompt stays open while a click beside it opens the Units tab; its answer then refreshes the closed
// weather page. The Units tab stays the current screen, so the map replaces it.
TEST_F(NationsEditor, APromptAnsweredAfterATabSwitchLeavesTheNewTabCurrent) {
  ASSERT_TRUE(ClickText(kWindowEditorNations, u"EDIT WEATHER EFFECTS"));
  ASSERT_TRUE(ClickText(kWindowEditorNations, u"Units"));
  ASSERT_TRUE(IsWindowOpen(kWindowEditorUnits));
  // Stands in for the late answer's refresh of the closed page. It must not make the nations
  // window the current screen again, or the click on the map button would not close the Units tab.
  InvalidateWindow(kWindowEditorNations);
  EXPECT_EQ(gCurrentScreen, kWindowEditorUnits);
  EXPECT_EQ(gEditorScreenKind, EditorScreen::Units);
  ASSERT_TRUE(ClickText(kWindowEditorUnits, u"GO TO THE MAP"));
  EXPECT_TRUE(IsWindowOpen(kWindowMap));
  EXPECT_FALSE(IsWindowOpen(kWindowEditorUnits));
}

}  // namespace
}  // namespace qv
