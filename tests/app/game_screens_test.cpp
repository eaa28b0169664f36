/*
 * Drives the game's screens without a display and checks what a player would meet: the windows
 * that are open, the texts they show, the pixels on the screen and the game data that may or may
 * not change. The fixture starts the same scenario for every test, and the tests then write
 * straight into the global game data to set up their case. Input is queued by the platform's
 * Script calls and takes effect when RunScript, a click helper or a waiting prompt plays it, so
 * answers are queued before the click that asks for them. Checks of pixels need a Tick first where
 * the screen has just changed, and globals that should not leak into later tests are held in a
 * ScopedValue.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/scoped_value.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_fonts.h"
#include "game/combat/record/battle_record.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/scripts.h"
#include "game/data/supply_records.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/log/game_log.h"
#include "game/orders/aircraft_change.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/map_layers.h"
#include "game/state/preferences.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "support/save_containers.h"
#include "ui/dialogs/message_box.h"
#include "ui/info/info_screens.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/commands/screen_commands.h"
#include "ui/map/displays/open_display.h"
#include "ui/screens/forces/aircraft_change_screen.h"
#include "ui/screens/game/combat_screen.h"
#include "ui/screens/game/final_result.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"
#include "ui/state/map_view.h"
#include "ui/widgets/color_picker.h"

namespace qv {
namespace {

// GoogleTest builds a new fixture object for each test, so no test has to close its windows or put
// back the scenario's data for the next one.
class GameScreens : public testing::Test {
 protected:
  GameScreens() { app.StartScenario(kSmolenskScenario); }

  // Plays the key at once, so the caller can check the windows straight away. It passes no frame
  // itself: a caller that reads pixels afterwards has to call Tick.
  void PressEscape() {
    platform::ScriptKey(platform::Key::Escape);
    app.RunScript();
  }

  // Sizes the window as a player does, and lets one frame pass.
  void Resize(Size size) {
    platform::ScriptResize(size);
    app.RunScript();
    app.Tick();
  }

  // Opens the find screen and searches among one kind of thing, as typed into the search field.
  static void Search(std::u16string_view kind, std::u16string_view text) {
    OpenScreenOverMap(kWindowFind);
    ClickText(kWindowFind, kind);
    // The text and the Return are queued first, so that they are waiting when the click on the
    // field starts the text entry.
    platform::ScriptText(text);
    platform::ScriptKey(platform::Key::Return);
    ClickText(kWindowFind, u"Click to enter search string");
  }

  HeadlessApp app;
};

TEST_F(GameScreens, EscapeLeavesEachScreenForTheMap) {
  for (const WindowKey key :
       {kWindowVictoryPoints, kWindowWeather, kWindowLogReport, kWindowGarrisonStatus, kWindowAirbornePlanning,
        kWindowScriptList, kWindowFind, kWindowUnitSupplyDetail, kWindowTagColor}) {
    // The round before must have brought back the map and the bar, since this screen is opened
    // over them again.
    OpenScreenOverMap(key);
    app.Tick();
    EXPECT_EQ(gCurrentScreen, key);
    PressEscape();
    EXPECT_FALSE(IsWindowOpen(key)) << key;
    EXPECT_TRUE(IsWindowOpen(kWindowMap) && IsWindowOpen(kWindowTopBar)) << key;
  }
}

TEST_F(GameScreens, CtrlKeysOpenTheGarrisonsAndTheDropPlanningWhoseExitLeavesTheGameAsItWas) {
  struct Case {
    char16_t letter;
    int side;
    WindowKey screen;  // none: the key opens nothing
    std::u16string_view title;
    std::u16string_view exit;
  };
  // Ctrl-F answers the Axis side alone, while Ctrl-A opens the same planning screen for both
  // sides.
  static constexpr Case kCases[] = {
      {u'F', kSideAxis, kWindowGarrisonStatus, u"Axis Garrison Status", u"Exit Garrison Display."},
      {u'F', kSideSoviet, 0, {}, {}},
      {u'A', kSideAxis, kWindowAirbornePlanning, u"AIRBORNE PLANNING", u"Exit Airborne Planning."},
      {u'A', kSideSoviet, kWindowAirbornePlanning, u"AIRBORNE PLANNING", u"Exit Airborne Planning."},
  };
  for (const Case& test : kCases) {
    SCOPED_TRACE(testing::Message() << "ctrl-" << char(test.letter) << " side " << test.side);
    gGame.side = static_cast<std::int16_t>(test.side);
    RefreshMapAndBar();
    app.Tick();
    // Taken once the side is set and the map redrawn, so that those changes are not counted
    // against the screen that the key opens.
    const auto before = SnapshotBlocks();
    platform::ScriptKeyDown(platform::Key::Control);
    // A letter key has the capital's character code as its value, so the cast of u'F' gives the F
    // key. It has to fall between Control going down and coming up.
    platform::ScriptKey(static_cast<platform::Key>(test.letter));
    platform::ScriptKeyUp(platform::Key::Control);
    app.RunScript();
    // With no screen to open there is nothing to exit either, so the round ends after checking
    // that the map stayed.
    if (test.screen == 0) {
      EXPECT_FALSE(IsWindowOpen(kWindowGarrisonStatus));
      EXPECT_TRUE(IsWindowOpen(kWindowMap) && IsWindowOpen(kWindowTopBar));
      continue;
    }
    ASSERT_TRUE(IsWindowOpen(test.screen));
    EXPECT_EQ(gCurrentScreen, test.screen);
    EXPECT_FALSE(IsWindowOpen(kWindowMap) || IsWindowOpen(kWindowTopBar));
    EXPECT_TRUE(PanelShows(test.screen, test.title));
    ASSERT_TRUE(ClickTooltip(test.screen, test.exit));
    app.Tick();
    EXPECT_FALSE(IsWindowOpen(test.screen));
    EXPECT_EQ(gCurrentScreen, kWindowMap);
    EXPECT_TRUE(IsWindowOpen(kWindowMap) && IsWindowOpen(kWindowTopBar));
    // Compares the game data block by block: opening and leaving the screen must not have written
    // to any of them.
    EXPECT_THAT(ChangedBlocks(before), testing::IsEmpty());
  }
}

TEST_F(GameScreens, TheEncyclopediaTakesThePlaceOfTheMapUntilItIsClosed) {
  OpenInfoPage(0);
  app.Tick();
  EXPECT_EQ(gCurrentScreen, kWindowInfoPage);
  // The map and the bar are closed, not merely covered, so they have to be opened again on the way
  // out.
  EXPECT_FALSE(IsWindowOpen(kWindowMap) || IsWindowOpen(kWindowTopBar));
  EXPECT_TRUE(PanelShows(kWindowInfoPage, u"Ground Units"));
  PressEscape();
  EXPECT_FALSE(IsWindowOpen(kWindowInfoPage));
  EXPECT_TRUE(IsWindowOpen(kWindowMap) && IsWindowOpen(kWindowTopBar));
}

TEST_F(GameScreens, TheAircraftComparisonGoesBackToTheAircraftChange) {
  const auto hasOffers = [](AirGroupId id) {
    // The search below passes over the group's own model, so more than one offer is asked for to
    // leave another to compare with.
    return gAirGroups[id].player == kSideAxis && gAirGroups[id].delay < 1 && ListAircraftOffers(id).size() > 1;
  };
  AirGroupId group = 0;
  for (const AirGroupId id : AirGroupIds()) {
    // Keeps the first group that fits; 0 stands for none found, which the ASSERT below catches.
    if (group == 0 && hasOffers(id)) group = id;
  }
  ASSERT_GT(group, 0);
  gSelectedAirGroup = group;
  ReopenAircraftChangeWindow();
  app.Tick();
  AircraftId other = 0;
  for (const AircraftOffer& offer : ListAircraftOffers(group)) {
    // The last offer that differs from the group's present model wins; which one it is does not
    // matter to the test.
    if (offer.model != gAirGroups[group].airType) other = offer.model;
  }
  ASSERT_TRUE(ClickText(kWindowAirGroupAircraft, ToWide(gAircraft[other].name.view())))
      << testing::PrintToString(PanelTexts(kWindowAirGroupAircraft));
  app.Tick();
  // The strip above the aircraft change, which the larger comparison covers.
  const Rect change = GetWindowGeometry(FindPanel(kWindowAirGroupAircraft)->window);
  // The rectangle was read while the window was open, so the same 40 rows above it can be read
  // again after it has closed and reopened.
  const auto strip = [&] {
    std::vector<Color> pixels;
    for (int y = change.top - 40; y < change.top; ++y) {
      for (int x = change.left; x < change.right; ++x) pixels.push_back(ScreenPixel(x, y));
    }
    return pixels;
  };
  const std::vector<Color> before = strip();

  ASSERT_TRUE(ClickText(kWindowAirGroupAircraft, u"COMPARE"));
  app.Tick();
  EXPECT_EQ(gCurrentScreen, kWindowElementCompare);
  EXPECT_FALSE(IsWindowOpen(kWindowAirGroupAircraft));
  // Shows that the comparison really covers the strip. Without this, the last check would hold
  // even if nothing had to be cleaned up.
  ASSERT_NE(strip(), before);
  PressEscape();
  EXPECT_FALSE(IsWindowOpen(kWindowElementCompare));
  EXPECT_TRUE(IsWindowOpen(kWindowAirGroupAircraft));
  EXPECT_EQ(gCurrentScreen, kWindowAirGroupAircraft);
  app.Tick();
  EXPECT_EQ(strip(), before) << "the comparison is left on the screen around the aircraft change";
}

// A report rebuilt while the map is shown, as its handlers do when their work took the player to the map, is not
// opened under the map by the next question, where it would take the clicks that the map lets through.
TEST_F(GameScreens, AQuestionOnTheMapLeavesAReportRebuiltUnseenClosed) {
  ShowCommandersReport();
  app.Tick();
  ASSERT_TRUE(IsWindowOpen(kWindowCommandersReport));
  ASSERT_TRUE(ClickTooltip(kWindowCommandersReport, u"Exit To Map."));
  // Marks the report for a rebuild although it is closed, which is the state that a handler leaves
  // behind when its work led to the map.
  InvalidateWindow(kWindowCommandersReport);

  // ShowMessage returns once it has its answer, so the n must be waiting; it makes the call return
  // false.
  platform::ScriptText(u"n");
  EXPECT_FALSE(ShowMessage(u"Build new air base in 1, 1"));
  EXPECT_FALSE(IsWindowOpen(kWindowCommandersReport));
  EXPECT_TRUE(IsWindowOpen(kWindowMap) && IsWindowOpen(kWindowTopBar));
}

TEST_F(GameScreens, PickingAScriptHexLeavesNoPanelOverTheMap) {
  const ScopedValue summary(gTurnSummaryShown);
  const ScopedValue pick(gMapPickMode);
  // The summary has to be switched on, or its absence during the pick would prove nothing.
  gTurnSummaryShown = true;
  OpenScreenOverMap(kWindowScriptList);
  app.Tick();
  ASSERT_TRUE(ClickText(kWindowScriptList, u"NEW ATTACK"));
  app.Tick();
  // The click has left the list for the map, which now waits for the hex of the attack.
  EXPECT_EQ(gGame.mapMode, MapMode::ScriptAttack);
  EXPECT_FALSE(PanelShows(kWindowMap, u"TURN SUMMARY"));

  // The units that the order is for keep their rows, in which they are marked.
  UnitId own = 0;
  for (const UnitId id : CountedUnitIds()) {
    // Takes the first unit of the side in play that stands on the map and is no HQ; once own is
    // set, later matches leave it as it is.
    if (gUnits[id].player == gGame.side && gUnits[id].x > 0 && gUnits[id].hq == kHqNone) own = own > 0 ? own : id;
  }
  ASSERT_GT(own, 0);
  // Selects the unit's hex by filling the stack directly, which draws nothing, so the map window
  // has to be invalidated to build the rows.
  ListSideUnitsInHex(gUnits[own].hex(), gGame.side, &gGame.selectedStack);
  InvalidateWindow(kWindowMap);
  app.Tick();
  const std::vector<std::string> tips = PanelTooltips(kWindowMap);
  EXPECT_TRUE(std::ranges::any_of(tips, [](const std::string& tip) { return tip.starts_with("Left-click toggle"); }))
      << "no row for unit " << own;
  // Escape gives up the pick, and must clear the mode with it.
  PressEscape();
  EXPECT_FALSE(gMapPickMode);
}

TEST_F(GameScreens, FinalResultLeadsToThePointsAndBackAndSavesForTheOtherSide) {
  gGame.gameOver = true;
  ShowFinalResultScreen();
  ASSERT_TRUE(ClickText(kWindowFinalResult, u"Victory Points"));
  EXPECT_TRUE(PanelShows(kWindowVictoryPoints, u"FINAL SCORE"));
  // Escape leads back to the result and not to the map: the next click finds its button there.
  PressEscape();
  ASSERT_TRUE(ClickText(kWindowFinalResult, u"Save & Exit"));
  EXPECT_TRUE(IsWindowOpen(kWindowSaveGame));
  // The side has already changed to the Soviets while the save window is still open, so the file
  // is written for the other player to go on with.
  EXPECT_EQ(gGame.side, kSideSoviet);
}

// On a screen larger than the result, the margin shows the menus' tiles, not what lay there before.
TEST_F(GameScreens, FinalResultOnALargeScreenLeavesNoOldPictureAroundIt) {
  platform::ScriptResize({1920, 1080});
  app.RunScript();
  gGame.gameOver = true;
  ShowFinalResultScreen();
  app.Tick();
  const Point margin{100, 900};
  const Color backdrop = ScreenPixel(margin.x, margin.y);
  ASSERT_TRUE(ClickText(kWindowFinalResult, u"Victory Points"));
  app.Tick();
  // The points screen must paint this spot in another colour, or the check after Escape would pass
  // without the tiles being drawn again.
  ASSERT_NE(ScreenPixel(margin.x, margin.y), backdrop);
  PressEscape();
  app.Tick();
  EXPECT_TRUE(IsWindowOpen(kWindowFinalResult));
  EXPECT_EQ(ScreenPixel(margin.x, margin.y), backdrop);
}

// A window that grows has its new margin covered with the tiles too, as a fresh showing of the result covers it.
TEST_F(GameScreens, FinalResultStandsOnTheTilesAfterAResize) {
  // At y 1040 the spot lies outside a window 900 lines high, so shrinking drops it and growing
  // back to 1080 lines has to paint it anew.
  const Point margin{60, 1040};
  Resize({1920, 1080});
  gGame.gameOver = true;
  ShowFinalResultScreen();
  app.Tick();
  const Color tiles = ScreenPixel(margin.x, margin.y);

  Resize({1600, 900});
  Resize({1920, 1080});
  EXPECT_TRUE(IsWindowOpen(kWindowFinalResult));
  EXPECT_EQ(ScreenPixel(margin.x, margin.y), tiles);
}

// A screen over the map that was opened in a small window has the map around it once the window grows, as it has when
// opened at the larger size: not the picture from before the resize, left in the corner. An odd height above the
// design height leaves the laid-out area a line taller than the screen centred in it.
TEST_F(GameScreens, ScreenOverTheMapHasTheMapAroundItAfterTheWindowGrows) {
  // Lies within the 1280 by 768 of the small window, where a picture left in the corner after the
  // resize would show.
  const Point margin{100, 600};
  for (const Size grownSize : {Size{2560, 1440}, Size{2560, 1441}}) {
    for (const WindowKey key : {kWindowWeather, kWindowGarrisonStatus}) {
      Resize({1280, 768});
      OpenScreenOverMap(key);
      app.Tick();
      Resize(grownSize);
      ASSERT_TRUE(IsWindowOpen(key));
      // The colour after growing is kept, and the screen is then closed and opened at the same
      // size, which gives the colour to compare it with.
      const Color grown = ScreenPixel(margin.x, margin.y);

      PressEscape();
      OpenScreenOverMap(key);
      app.Tick();
      EXPECT_EQ(grown, ScreenPixel(margin.x, margin.y)) << key << " at height " << grownSize.height;
      PressEscape();
    }
  }
}

TEST_F(GameScreens, PausedBattleStaysOnViewUntilContinued) {
  // Preferences are not part of the scenario, so the change to them is undone when the test ends.
  const ScopedValue preferences(gPreferences);
  gPreferences.combatMessageLevel = 1;
  gGame.mapMode = MapMode::Move;
  gCurrentBattle = AllocateBattleRecord();
  // The battle needs a hex on the map: five columns and rows inside the limits is enough, and no
  // unit has to stand there.
  CurrentBattle().x = gGame.mapLimits.west + 5;
  CurrentBattle().y = gGame.mapLimits.north + 5;
  CurrentBattle().attackerSide = kSideAxis;
  OpenCombatScreen();
  ASSERT_TRUE(ClickText(kWindowCombat, u"Pause"));

  const std::uint32_t start = platform::NowMs();
  // HoldCombatScreen plays the script and returns when the screen is done, so the button's place
  // must be known and the click queued before the call.
  const ElementHit resume = FindByText(kWindowCombat, u"Continue");
  platform::ScriptWait(5000);
  platform::ScriptClick({resume.x, resume.y});
  HoldCombatScreen();
  // A hold that ran out by itself would end before the click, which comes after a wait of 5000 ms.
  // Reaching that time shows that the pause kept the screen open.
  EXPECT_GE(platform::NowMs() - start, 5000U);
  EXPECT_FALSE(IsWindowOpen(kWindowCombat));
  EXPECT_TRUE(IsWindowOpen(kWindowTopBar));
}

// Counts the redraws of the whole screen, which each end with the overlays.
class RedrawCounter : public EngDrawCallback_c {
 public:
  RedrawCounter() { AddOverlayDrawer(*this); }
  void Draw() override { ++count; }
  int count = 0;
};

// Reads the screen row by row from the top, so two pictures of the same size can be compared point
// for point.
std::vector<Color> ScreenPicture() {
  std::vector<Color> pixels;
  for (int y = 0; y < ScreenHeight(); ++y) {
    for (int x = 0; x < ScreenWidth(); ++x) pixels.push_back(ScreenPixel(x, y));
  }
  return pixels;
}

TEST_F(GameScreens, CombatScreenOpensWithOneRedrawAfterTheTopBarClosesAndShowsWhatARebuildWouldShow) {
  const ScopedValue preferences(gPreferences);
  gPreferences.combatMessageLevel = 1;
  gGame.mapMode = MapMode::Move;
  gCurrentBattle = AllocateBattleRecord();
  CurrentBattle().x = gGame.mapLimits.west + 5;
  CurrentBattle().y = gGame.mapLimits.north + 5;
  CurrentBattle().attackerSide = kSideAxis;
  RedrawCounter redraws;
  OpenCombatScreen();
  // One redraw belongs to the closing of the top bar and the other to the combat screen. A third
  // would mean that the screen is drawn before it is complete.
  EXPECT_EQ(redraws.count, 2);
  ASSERT_TRUE(IsWindowOpen(kWindowCombat));
  EXPECT_FALSE(IsWindowOpen(kWindowTopBar));
  EXPECT_TRUE(PanelShows(kWindowCombat, u"Pause"));
  EXPECT_NE(CurrentBattle().versionText[0], 0);

  const std::vector<Color> opened = ScreenPicture();
  InvalidateWindow(kWindowCombat);
  // The rebuilt window must look as it did on opening, so the single redraw has left nothing out.
  // EXPECT_TRUE keeps a failure from printing every pixel.
  EXPECT_TRUE(opened == ScreenPicture());

  // Shown again while open, for another battle, it is built anew.
  const int live = gCurrentBattle;
  redraws.count = 0;
  ReviewBattle(live);
  // Showing a battle in the open window takes 3 redraws, one more than opening it from the map
  // did.
  EXPECT_EQ(redraws.count, 3);
  EXPECT_TRUE(PanelShows(kWindowCombat, u"1 of 1"));
  CloseCombatScreen();
}

TEST_F(GameScreens, FortLevelsOfABattleStandOnTheDefendersSideClearOfTheFigures) {
  struct Case {
    Side attacker;
    // Where the level at the start, the arrow and the remaining level are placed in the panel.
    Point held, arrow, left;
  };
  // With the Axis attacking, the defender's figures are on the right, from x 805 on; with the
  // Soviets attacking they are on the left, from x 110 on.
  for (const auto& [attacker, held, arrow, left] :
       {Case{kSideAxis, {805, 40}, {844, 63}, {849, 40}}, Case{kSideSoviet, {110, 40}, {160, 63}, {170, 40}}}) {
    gCurrentBattle = AllocateBattleRecord();
    battleRecord_s& battle = CurrentBattle();
    battle.x = gGame.mapLimits.west + 5;
    battle.y = gGame.mapLimits.north + 5;
    battle.attackerSide = attacker;
    battle.result = 0;
    // Level 3 with 1 lost has to read as 3 => 2, so the symbols for 3 and for 3 - 1 = 2 are looked
    // for below.
    battle.fortLevel = 3;
    battle.fortLevelLost = 1;
    ReviewBattle(gCurrentBattle);
    app.Tick();

    // The symbols come in sets by side, and the forts are the defender's, hence the side opposite
    // to the attacker.
    const auto& symbols = gHexSymbols.fortLevels[kCounter44][OtherSide(attacker)];
    std::vector<std::pair<std::u16string, Point>> placed;
    for (const EngGuiElement& element : FindPanel(kWindowCombat)->elements->Elements()) {
      for (const EngGuiPart& part : element.parts) {
        const Point at = element.position;
        // Levels are drawn as images and carry no text, so they are recognised by the image they
        // use.
        if (part.type == EngGuiPart::Type::Image && part.image == symbols.get(3)) placed.emplace_back(u"3", at);
        if (part.type == EngGuiPart::Type::Image && part.image == symbols.get(2)) placed.emplace_back(u"2", at);
        if (part.type == EngGuiPart::Type::Text && part.text == u"=>") placed.emplace_back(u"=>", at);
      }
    }
    // The order of the elements does not matter, but their number does: a symbol drawn twice fails
    // the check as well as a missing one.
    EXPECT_THAT(placed, testing::UnorderedElementsAre(testing::Pair(u"3", held), testing::Pair(u"=>", arrow),
                                                      testing::Pair(u"2", left)))
        << "attacker " << attacker;
    CloseCombatScreen();
  }
}

// In the shipped fonts the unit detail's title frame (its rectangle ends at y 189, the frame lies 10 pixels outside
// it) keeps above the top one of an HQ's command rows, instead of running through its letters.
TEST_F(GameScreens, AnHqsTopCommandStandsBelowTheUnitDetailsTitleFrame) {
  UnitId corps = 0;
  for (const UnitId id : UnitIds()) {
    if (gUnits[id].player == kSideAxis && gUnits[id].hq == kHqCorps && gUnits[id].x > 0) {
      corps = id;
      break;
    }
  }
  ASSERT_GT(corps, 0);
  ShowStackUnitDetail(corps);
  app.Tick();
  // Starts at a line lower than any row should be, so that the minimum below finds the topmost
  // command.
  int top = 768;
  int rows = 0;
  for (const std::u16string_view command : {u"RELOCATE UNIT", u"SHOW SUBORDINATES (CR)", u"SUPPLY PRIORITY",
                                            u"TRANSFER UNIT", u"DISBAND UNIT", u"SUPPLY DETAILS", u"SET COLOR"}) {
    const ElementHit row = FindByText(kWindowMap, command);
    // Not every HQ offers all seven commands, so one that is missing is passed over.
    if (!row.list) continue;
    top = std::min(top, row.list->ScreenBounds(*row.list->ElementAt(row.index)).top);
    ++rows;
  }
  // If no command were found, top would stay at 768 and the last check would pass for nothing.
  ASSERT_GE(rows, 4);
  // The rectangle's end at 189 and the 10 pixels outside it put the frame's lower edge at 199,
  // which the top row may touch but not cross.
  EXPECT_GE(top, 189 + 10);
}

TEST_F(GameScreens, FindAsksForAHexBeforeOfferingToGoThere) {
  // Going to the hex switches this flag on, as the last line checks, so the old value is put back
  // afterwards.
  const ScopedValue noUnits(gShowNoUnits);
  OpenScreenOverMap(kWindowFind);
  EXPECT_TRUE(PanelShows(kWindowFind, u"Enter HEX X,Y"));
  EXPECT_FALSE(PanelShows(kWindowFind, u"Go to Hex"));

  // The first answer lies beyond the eastern limit and is brought back to the last column.
  const MapLimits& limits = gGame.mapLimits;
  for (const std::u16string_view answer : {u"999", u"150"}) {
    platform::ScriptText(answer);
    platform::ScriptKey(platform::Key::Return);
  }
  // This one click asks for X and then for Y, and takes the two queued answers in that order.
  ASSERT_TRUE(ClickText(kWindowFind, u"0, 0"));
  const Hex entered{limits.east - 1, 150};
  ASSERT_TRUE(ClickText(kWindowFind, Format(u"Go to Hex %d, %d", entered.x, entered.y)));
  EXPECT_EQ(gSelectedHex, entered);
  EXPECT_TRUE(gShowNoUnits);
}

TEST_F(GameScreens, FindGoesToACityByPartOfItsName) {
  const ScopedValue detail(gCityDetailMode);
  // The first letter is left out on purpose: the search must match within a name, not just at its
  // start.
  Search(u"City", u"molensk");
  ClickText(kWindowFind, u"Find Next");
  ASSERT_TRUE(ClickText(kWindowFind, u"Go to Smolensk"));
  // The jump sets the hex and the city separately, and the two must agree.
  EXPECT_EQ(gHexes[gSelectedHex].city, gSelectedCity);
  EXPECT_TRUE(IsWindowOpen(kWindowMap));
}

TEST_F(GameScreens, FindGoesToAnAirGroupAtTheHexOfItsBase) {
  const ScopedValue detail(gAirUnitDetailMode);
  Search(u"Air Group", u"JG");
  // The texts are read before the click, as the jump to the map leaves the find screen.
  const std::vector<std::string> found = PanelTexts(kWindowFind);
  ASSERT_TRUE(ClickText(kWindowFind, u"Go to"));

  const UnitId base = gAirGroups[gSelectedAirGroup].base;
  // The base stands in its city and has no position of its own.
  ASSERT_EQ(gUnits[base].x, 0);
  // The base's own x is 0, so GetUnitHex has to supply the hex; both the selected stack and the
  // location shown in the list must agree with it.
  const Hex hex = GetUnitHex(base);
  ASSERT_GT(hex.x, 0);
  EXPECT_EQ(gGame.selectedStack.Position(), hex);
  const std::string location = "location: " + std::to_string(hex.x) + "," + std::to_string(hex.y);
  EXPECT_TRUE(std::ranges::any_of(found, [&](const std::string& text) { return text.ends_with(location); }));
}

TEST_F(GameScreens, FindTakesAClickBesideTheSearchText) {
  const ScopedValue detail(gCityDetailMode);
  OpenScreenOverMap(kWindowFind);
  ClickText(kWindowFind, u"City");
  app.Tick();
  // Far to the right of the text, still on the field.
  const ElementHit field = FindByText(kWindowFind, u"Click to enter search string");
  ASSERT_TRUE(field);
  // A raw click is needed here, since ClickText would hit the text itself. It is only queued, and
  // the typed name follows it into the entry when RunScript plays them.
  platform::ScriptClick({field.x + 180, field.y});
  platform::ScriptText(u"molensk");
  platform::ScriptKey(platform::Key::Return);
  app.RunScript();
  EXPECT_TRUE(PanelShows(kWindowFind, u" molensk"));
  EXPECT_TRUE(PanelShows(kWindowFind, u"Go to Smolensk"));
}

TEST_F(GameScreens, AClickOnTheColourSquarePicksAsADragDoes) {
  OpenScreenOverMap(kWindowTagColor);
  app.Tick();
  ASSERT_TRUE(gColorPicker.shown);
  // A dark start colour, so that the white expected below can come from the click alone.
  gColorPicker.color = 0xFF102030;
  // The top left corner of the square: no saturation, full value. A quick click: the button is up again before the
  // press is handled.
  const Point corner{gColorPicker.x + 15, gColorPicker.y + 15};
  platform::ScriptPointerMove(corner);
  for (const auto kind : {platform::Event::Kind::ButtonDown, platform::Event::Kind::ButtonUp}) {
    // A delay of 0 puts both events into the queue together, so the release is there before the
    // press is handled.
    platform::ScriptEvent({.kind = kind, .position = corner, .button = platform::Button::Left}, 0);
  }
  app.RunScript();
  // With no saturation and full value the colour is white whatever the hue, and the alpha stays at
  // FF.
  EXPECT_EQ(gColorPicker.color, 0xFFFFFFFFU);
}

// The figures beside the colour square run down to a line of small text below row 185 of the picker, and the
// picker's frame is as tall as the picker.
TEST_F(GameScreens, ColourPickersFrameTheirFigures) {
  // Both screens use the one global picker, so each is checked for the height that it gives it.
  for (const WindowKey screen : {kWindowTagColor, kWindowEditorMapRegions}) {
    OpenScreenOverMap(screen);
    app.Tick();
    ASSERT_TRUE(gColorPicker.shown) << screen;
    EXPECT_GE(gColorPicker.height, 185 + TextHeight(FONT_SMALL)) << screen;
    ClosePanel(screen);
  }
}

TEST_F(GameScreens, AScriptRowTakesOnlyUnitsThatExist) {
  gAiScripts.clear();
  OpenScreenOverMap(kWindowScriptList);
  // Queues the three answers that a row asks for after a click on its hex, in order: 8, the unit
  // and the HQ.
  const auto orderTransfer = [](std::u16string_view unit, std::u16string_view hq) {
    for (const std::u16string_view answer : {std::u16string_view(u"8"), unit, hq}) {
      platform::ScriptText(answer);
      platform::ScriptKey(platform::Key::Return);
    }
    EXPECT_TRUE(ClickText(kWindowScriptList, u"0,0"));
  };
  orderTransfer(u"20000", u"2");
  orderTransfer(u"1", u"16000");
  // Neither unit 20000 nor HQ 16000 exists, so both orders are refused and row 0 stays empty. It
  // therefore still shows 0,0 for the third order to click.
  EXPECT_EQ(gAiScripts[0].type, 0);
  orderTransfer(u"1", u"2");
  // The answers end up in fields whose names do not say so: the unit to be moved, 1, goes into
  // toY, and the HQ, 2, into unit.
  EXPECT_EQ(gAiScripts[0].toY, 1);
  EXPECT_EQ(gAiScripts[0].unit, 2);
}

TEST_F(GameScreens, ScriptListShowsTheRowAfterEachUsedOneAndClosesGapsBeforeTheLastRow) {
  gAiScripts.clear();
  for (int row : {1, 5, kScriptSlots - 1}) gAiScripts[row].turn = 1;
  OpenScreenOverMap(kWindowScriptList);
  const std::vector<std::string> texts = PanelTexts(kWindowScriptList);
  // Rows 1, 5 and 4095 are in use. Row 2 follows a used one and row 4 stands right before one, so
  // both are listed, while row 3 does neither and is hidden. Row 4094 stays hidden although the
  // last row after it is used.
  const std::pair<const char*, bool> cases[] = {{"DELETE 0", true},     {"DELETE 2", true},   {"DELETE 3", false},
                                                {"DELETE 4", true},     {"DELETE 6", true},   {"DELETE 7", false},
                                                {"DELETE 4094", false}, {"DELETE 4095", true}};
  // Whole texts are counted, so DELETE 4 is not mistaken for DELETE 4094, and a row listed twice
  // fails too.
  for (const auto& [text, shown] : cases) EXPECT_EQ(std::ranges::count(texts, text) == 1, shown) << text;

  // The row two before the last still closes a gap up to the row before the last.
  gAiScripts[kScriptSlots - 1].turn = 0;
  gAiScripts[kScriptSlots - 2].turn = 1;
  OpenScreenOverMap(kWindowScriptList);
  EXPECT_EQ(std::ranges::count(PanelTexts(kWindowScriptList), "DELETE 4093"), 1);
}

TEST_F(GameScreens, HiddenLogCategoryKeepsItsCountAndHeldBackLinesAreLeftOut) {
  gLog.clear();
  AddGameEvent(LogCategory::FactoryDamage, u"Plant hit");
  AddGameEventForSide(LogCategory::FactoryDamage, kLogHeldBack, u"Not yet");
  OpenScreenOverMap(kWindowLogReport);
  EXPECT_TRUE(PanelShows(kWindowLogReport, u"Plant hit"));
  EXPECT_FALSE(PanelShows(kWindowLogReport, u"Not yet"));
  ClickText(kWindowLogReport, u"Deselect ALL");
  EXPECT_FALSE(PanelShows(kWindowLogReport, u"Plant hit"));
  // Two events were added but the count is 1: a line held back is left out of the figure as well
  // as the list, and hiding the category does not bring the figure to 0.
  EXPECT_TRUE(PanelShows(kWindowLogReport, u"Factory Damage  (1)"));
  // Selects the categories again, as nothing else here undoes the click on Deselect ALL.
  ClickText(kWindowLogReport, u"Select ALL");
}

// The freight report lays out its table in blanks: a figure of five digits and one of three, each padded to eight
// characters, must end at the same x.
TEST_F(GameScreens, TheLogisticsReportKeepsTheFreightFiguresUnderTheirHeads) {
  gLog.clear();
  // Both rows have 8 + 3 + 8 = 19 characters, but the first has 10 digits and 9 blanks, the second
  // 6 digits and 13 blanks. They come out equally wide if a blank is as wide as a digit.
  const std::u16string rows[] = {Format(u"%8d   %8d", 12450, 59658), Format(u"%8d   %8d", 135, 524)};
  for (const std::u16string& row : rows) AddGameEvent(LogCategory::Freight, u"%s    STAVKA", row);
  OpenScreenOverMap(kWindowLogReport);
  std::vector<int> ends;
  for (const std::u16string& row : rows) {
    const ElementHit hit = FindByText(kWindowLogReport, row);
    ASSERT_NE(hit.list, nullptr) << ToUtf8(row);
    // Measures with the font that the element is drawn in, so a change of the report's font is
    // tested too.
    ends.push_back(TextWidth(row, hit.list->Elements()[hit.index].parts.front().font));
  }
  EXPECT_EQ(ends[0], ends[1]);
}

TEST_F(GameScreens, ForecastLeavesTheDateAndTheWeatherAlone) {
  const Hex hex{gGame.mapLimits.west + 5, gGame.mapLimits.north + 5};
  const int day = gGame.day;
  // Gives one hex a known weather, so that a forecast written into the map itself would show up
  // there.
  gHexes[hex].weather = kWeatherBlizzard;
  OpenScreenOverMap(kWindowWeather);
  ASSERT_TRUE(ClickTooltip(kWindowWeather, u"Show estimated next turn weather conditions"));
  EXPECT_EQ(gHexes[hex].weather, kWeatherBlizzard);
  EXPECT_EQ(gGame.day, day);
  // Leaves the window on the current weather, not on the forecast.
  ClickTooltip(kWindowWeather, u"Show current weather conditions");
}

TEST_F(GameScreens, SuppliesConsumedTurnFromPoundsToTonsOfTwoThousandPounds) {
  // Takes the first unit that has a type and stands on the map, as unused slots and units without
  // a position would not do for the detail screen.
  UnitId unit = 1;
  while (gUnits[unit].type < 1 || gUnits[unit].x < 1) ++unit;
  gSelectedUnit = unit;
  // Up to 3999 the figure stays in pounds. From 4000 on it is divided by 2000 and cut off, not
  // rounded: 4000 gives 2, and 9999 gives 4 although it is nearly 5.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {3'999, {"3999", "lbs"}}, {4'000, {"2", "tons"}}, {9'999, {"4", "tons"}}};
  for (const auto& [pounds, shown] : cases) {
    gUnitSupply[unit].suppliesConsumed = pounds;
    OpenScreenOverMap(kWindowUnitSupplyDetail);
    const std::vector<std::string> texts = PanelTexts(kWindowUnitSupplyDetail);
    const auto row = std::ranges::find(texts, "supplies consumed");
    // The label and the two texts after it must be there before row + 3 is used; a label that is
    // not found gives a distance of 0 and stops here too.
    ASSERT_GE(std::distance(row, texts.end()), 3) << pounds;
    EXPECT_EQ(std::vector<std::string>(row + 1, row + 3), shown) << pounds;
    // Closes the screen, so that the next round builds it from the new amount.
    PressEscape();
  }
}

}  // namespace
}  // namespace qv
