/*
 * Drives the scenario editor through its windows in a headless app and checks the outcome in the
 * global game state and in the texts the panels show. The fixture walks from the main menu into
 * the editor, so a test starts with the editor's main window open and nothing loaded; tests that
 * need a scenario load one by name. Replies to prompts are scripted before the click or call that
 * asks for them, because the prompt has run to its end by the time the next line checks the
 * result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/gfx/images.h"
#include "engine/gui/panels.h"
#include "engine/text/unicode.h"
#include "game/data/data_files.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/save_folders.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "platform/files/files.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_screens.h"
#include "ui/editor/map_edit_state.h"
#include "ui/editor/starting_date.h"
#include "ui/image_ids.h"
#include "ui/screens/files/file_commands.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs

class Editor : public testing::Test {
 protected:
  // The game folder is linked before the app starts, and both exit images exist before the click
  // opens the editor.
  Editor() {
    LinkBuiltGameFolder(app.folder());
    app.Start();
    CreateBlankTexture(16, 16, ExitImage(kSideAxis));
    CreateBlankTexture(16, 16, ExitImage(kSideSoviet));
    // ASSERT macros return from the function and so cannot be used in a constructor. If this click
    // fails it is reported, but the test body still runs.
    EXPECT_TRUE(ClickText(kWindowMainMenu, u"Editor"));
  }
  // Both flags are globals that outlive the fixture. A test that ends inside the editor or in
  // developer mode would otherwise pass them on to the next one in the same process.
  ~Editor() override { gEditorActive = gDeveloperMode = false; }

  // As the scenario load screen does it.
  static void LoadScenario(std::u16string_view name) {
    // A failed ASSERT leaves only this helper, not the calling test. With a scenario already open
    // the button asks first, so the caller must script a "y" before loading again.
    ASSERT_TRUE(ClickText(kWindowEditorMain, u"LOAD SCENARIO"));
    ASSERT_TRUE(IsWindowOpen(kWindowScenarioList));
    // The list is not clicked; the choice is written straight to the global before the load
    // command runs.
    gChosenSaveName = name;
    LoadSelectedFile();
    ASSERT_TRUE(IsWindowOpen(kWindowEditorMain));
  }

  static void Answer(std::u16string_view yesOrNo) { ScriptText(yesOrNo); }

  // Clearing the whole array and copying at most one byte less than it holds keeps the name
  // zero-terminated and leaves nothing of a longer earlier name. Names that do not fit are cut.
  static void SetScenarioName(const char* name) {
    std::memset(gGame.scenarioName, 0, sizeof gGame.scenarioName);
    std::strncpy(gGame.scenarioName, name, sizeof gGame.scenarioName - 1);
  }

  HeadlessApp app;
};

TEST_F(Editor, OpensWithOnlyTheLoadButtonsOnOffer) {
  ASSERT_TRUE(gEditorActive);
  EXPECT_TRUE(IsWindowOpen(kWindowEditorMain));
  EXPECT_TRUE(PanelShows(kWindowEditorMain, u"L O A D    S C E N A R I O    O R    G E N E R I C    D A T A"));
  EXPECT_TRUE(PanelShows(kWindowEditorMain, u"Main"));
  EXPECT_FALSE(PanelShows(kWindowEditorMain, u"Units"));
  // These buttons are drawn but do not react yet: PanelShows finds the text while ClickText
  // returns false.
  for (const std::u16string_view idle : {u"SAVE SCENARIO", u"SAVE GENERIC DATA", u"GO TO THE MAP", u"CLOSE"}) {
    EXPECT_TRUE(PanelShows(kWindowEditorMain, idle));
    EXPECT_FALSE(ClickText(kWindowEditorMain, idle)) << ToUtf8(idle);
  }
  // Nothing is open, so leaving asks nothing.
  EXPECT_TRUE(ClickTooltip(kWindowEditorMain, u"Exit Editor"));
  EXPECT_FALSE(gEditorActive);
  EXPECT_TRUE(IsWindowOpen(kWindowMainMenu));
}

TEST_F(Editor, ShowsALoadedScenarioAndSwitchesTabs) {
  LoadScenario(u"Drive on Smolensk");
  EXPECT_TRUE(gScenarioLoaded);
  EXPECT_TRUE(PanelShows(kWindowEditorMain, u"   -   Drive on Smolensk"));
  EXPECT_TRUE(PanelShows(kWindowEditorMain, u"F U N C T I O N S"));

  ASSERT_TRUE(ClickText(kWindowEditorMain, u"Units"));
  // A tab is a window of its own, so switching closes the one and opens the other.
  EXPECT_FALSE(IsWindowOpen(kWindowEditorMain));
  EXPECT_TRUE(IsWindowOpen(kWindowEditorUnits));
  EXPECT_EQ(CurrentEditorScreen(), kWindowEditorUnits);
  ASSERT_TRUE(ClickText(kWindowEditorUnits, u"Main"));
  EXPECT_TRUE(IsWindowOpen(kWindowEditorMain));

  // Reloading asks first; no keeps the scenario.
  Answer(u"n");
  // The click counts as handled even when the answer is no. What shows the refusal is that the
  // main window is still open instead of the scenario list.
  ASSERT_TRUE(ClickText(kWindowEditorMain, u"LOAD SCENARIO"));
  EXPECT_TRUE(IsWindowOpen(kWindowEditorMain));
  EXPECT_TRUE(gScenarioLoaded);
}

// The units editor's current unit is the map's, and a unit waiting for its arrival hex keeps waiting. Going to its
// unit keeps the stack selected; any other way there clears it.
TEST_F(Editor, GoingToTheMapFromTheUnitsEditorGoesToItsUnit) {
  LoadScenario(u"Drive on Smolensk");
  // The search has no break, so the last matching unit wins; 0 means none was found and stops the
  // test below.
  UnitId onMap = 0;
  for (const UnitId id : UnitIds()) {
    if (gUnits[id].type > 0 && gUnits[id].delay < 1 && IsUnitOnMap(id) && gUnits[id].x > 100) onMap = id;
  }
  ASSERT_GT(onMap, 0);
  ASSERT_TRUE(ClickText(kWindowEditorMain, u"Units"));
  gSelectedUnit = onMap;
  gGame.selectedStack.ids[0] = onMap;
  // A different id from the selected unit, so that the checks can tell the two apart.
  gEditorPicks.arrivingUnit = onMap - 1;
  ASSERT_TRUE(ClickText(kWindowEditorUnits, u"GO TO THE MAP"));
  EXPECT_TRUE(IsWindowOpen(kWindowMap));
  EXPECT_EQ(gSelectedUnit, onMap);
  EXPECT_EQ(gGame.selectedStack.ids[0], onMap);
  EXPECT_EQ(gEditorPicks.arrivingUnit, onMap - 1);
  // The picks are global and the fixture does not reset them.
  gEditorPicks = {};
}

TEST_F(Editor, TheAiIdTakesOnlyTheScenarioLabels) {
  LoadScenario(u"Drive on Smolensk");
  // The rows share one game and depend on their order: 5 stores 105, the 10 after it still leaves
  // 105, 0 stores 0, and -1 ends at 0.
  const struct {
    std::u16string typed;
    int stored;
  } cases[] = {{u"5", 105}, {u"10", 105}, {u"0", 0}, {u"-1", 0}};
  for (const auto& c : cases) {
    ScriptAnswers({c.typed});
    ASSERT_TRUE(ClickId(kWindowEditorMain, 10001));
    EXPECT_EQ(gGame.scenarioAiId, c.stored) << ToUtf8(c.typed);
  }
  EXPECT_TRUE(PanelShows(kWindowEditorMain, u"DEFAULT"));
}

TEST_F(Editor, MapLimitsStayInsideThePlayableMap) {
  LoadScenario(u"Drive on Smolensk");
  // The first answer is the west limit, the second the north. 50 is raised to 110, while 7 is
  // stored as typed.
  ScriptAnswers({u"50", u"7"});
  ASSERT_TRUE(ClickId(kWindowEditorMain, 23));
  EXPECT_EQ(gGame.mapLimits.west, 110);
  EXPECT_EQ(gGame.mapLimits.north, 7);
  // East then south: 400 is lowered to 378, and 354 is kept. The panel prints the pair in the same
  // order.
  ScriptAnswers({u"400", u"354"});
  ASSERT_TRUE(ClickId(kWindowEditorMain, 24));
  EXPECT_EQ(gGame.mapLimits.east, 378);
  EXPECT_EQ(gGame.mapLimits.south, 354);
  EXPECT_TRUE(PanelShows(kWindowEditorMain, u"378,354"));
}

TEST_F(Editor, StartingDatesFollowTheEdition) {
  // A row holds only the answers needed until the questions end. For ThisGame 22 June 1941 is
  // accepted and the day before is not; June 1945 needs no day and gives the 1st, and 29 February
  // 1943 fails because that year has no such day.
  const struct {
    Expansion expansion;
    std::vector<std::u16string> typed;
    std::optional<Date> date;
  } cases[] = {
      {Expansion::ThisGame, {u"1941", u"6", u"22"}, Date{1941, 6, 22}},
      {Expansion::ThisGame, {u"1941", u"6", u"21"}, std::nullopt},
      {Expansion::ThisGame, {u"1945", u"6"}, Date{1945, 6, 1}},
      {Expansion::ThisGame, {u"1945", u"7"}, std::nullopt},
      {Expansion::ThisGame, {u"1943", u"2", u"29"}, std::nullopt},
      {Expansion::Sibling, {u"1942", u"10"}, std::nullopt},
      {Expansion::Sibling, {u"1942", u"11", u"30"}, Date{1942, 11, 30}},
      {Expansion::Base, {u"1942"}, std::nullopt},
      {Expansion::Base, {u"1943", u"5"}, std::nullopt},
      {Expansion::Base, {u"1945", u"6"}, Date{1945, 6, 1}},
  };
  for (const auto& c : cases) {
    ScriptAnswers(c.typed);
    EXPECT_EQ(AskStartingDate(c.expansion), c.date) << ToUtf8(c.typed.front()) << " " << ToUtf8(c.typed[1]);
  }
}

TEST_F(Editor, SavingOverAScenarioAsksFirst) {
  LoadScenario(u"Drive on Smolensk");
  // The file is named after the game record, not after the scenario that was loaded, so this first
  // save makes a new file and needs no answer.
  SetScenarioName("Editor Test");
  ASSERT_TRUE(ClickText(kWindowEditorMain, u"SAVE SCENARIO"));
  const std::string path = ScenarioFilePath(u"Editor Test");
  ASSERT_TRUE(FileExists(path));

  // 999 marks the state in memory. The save is refused, and the "y" after it answers the question
  // about loading over an open scenario; the reload then shows what the file really holds.
  gGame.adminPoints[kSideAxis] = 999;
  Answer(u"n");
  ASSERT_TRUE(ClickText(kWindowEditorMain, u"SAVE SCENARIO"));
  Answer(u"y");
  LoadScenario(u"Editor Test");
  EXPECT_NE(gGame.adminPoints[kSideAxis], 999);

  // The same round with the overwrite accepted, so the marker must come back from the file.
  gGame.adminPoints[kSideAxis] = 999;
  Answer(u"y");
  ASSERT_TRUE(ClickText(kWindowEditorMain, u"SAVE SCENARIO"));
  Answer(u"y");
  LoadScenario(u"Editor Test");
  EXPECT_EQ(gGame.adminPoints[kSideAxis], 999);
}

TEST_F(Editor, AScenarioNameThatLeavesTheFolderIsNotSaved) {
  LoadScenario(u"Drive on Smolensk");
  SetScenarioName("../escaped");
  // The button still reacts, as the refusal comes from the save itself and not from an idle
  // button.
  ASSERT_TRUE(ClickText(kWindowEditorMain, u"SAVE SCENARIO"));
  EXPECT_FALSE(FileExists(app.folder().path() + "/dat/escaped.scn"));
  EXPECT_TRUE(gScenarioLoaded);
}

TEST_F(Editor, LeavingWithAScenarioAsksAndThenEmptiesTheGame) {
  LoadScenario(u"Drive on Smolensk");
  Answer(u"n");
  ASSERT_TRUE(ClickTooltip(kWindowEditorMain, u"Exit Editor"));
  EXPECT_TRUE(gEditorActive);
  EXPECT_TRUE(gScenarioLoaded);

  Answer(u"y");
  ASSERT_TRUE(ClickTooltip(kWindowEditorMain, u"Exit Editor"));
  EXPECT_FALSE(gEditorActive);
  EXPECT_FALSE(gScenarioLoaded);
  EXPECT_TRUE(IsWindowOpen(kWindowMainMenu));
}

TEST_F(Editor, DeveloperModeKeepsTheGameOnLeaving) {
  LoadScenario(u"Drive on Smolensk");
  gDeveloperMode = true;
  // No answer is scripted, since leaving in developer mode asks nothing.
  ASSERT_TRUE(ClickTooltip(kWindowEditorMain, u"Exit Editor"));
  EXPECT_FALSE(gEditorActive);
  EXPECT_TRUE(gScenarioLoaded);
}

TEST_F(Editor, GenericDataCanBeSavedOnlyOnceAFileIsTicked) {
  ASSERT_TRUE(ClickText(kWindowEditorMain, u"LOAD GENERIC DATA"));
  EXPECT_TRUE(gGenericDataLoaded);
  EXPECT_TRUE(PanelShows(kWindowEditorMain, u"G E N E R I C    D A T A    L O A D E D"));
  EXPECT_TRUE(PanelShows(kWindowEditorMain, u"   -  GENERIC DATA"));
  // Loading alone marks no file as modified, so there is nothing to save yet.
  EXPECT_FALSE(ClickText(kWindowEditorMain, u"SAVE GENERIC DATA"));
  EXPECT_FALSE(ClickText(kWindowEditorMain, u"SAVE SCENARIO"));

  // The rows start at id 100, so this is the first data file. Each click flips its tick.
  ASSERT_TRUE(ClickId(kWindowEditorMain, 100));
  EXPECT_TRUE(gDataFiles[0].modified);
  // The refused save leaves the tick in place, which is why the next click on the row clears it
  // and makes the button idle again.
  Answer(u"n");
  EXPECT_TRUE(ClickText(kWindowEditorMain, u"SAVE GENERIC DATA"));
  ASSERT_TRUE(ClickId(kWindowEditorMain, 100));
  EXPECT_FALSE(ClickText(kWindowEditorMain, u"SAVE GENERIC DATA"));

  Answer(u"y");
  ASSERT_TRUE(ClickText(kWindowEditorMain, u"CLOSE"));
  EXPECT_FALSE(gGenericDataLoaded);
  EXPECT_TRUE(PanelShows(kWindowEditorMain, u"L O A D    S C E N A R I O"));
}

TEST_F(Editor, ResettingSupportValuesCountsTheSupportAfresh) {
  LoadScenario(u"Drive on Smolensk");
  UnitId onMap = 0;
  for (const UnitId id : UnitIds()) {
    if (gUnits[id].type > 0 && gUnits[id].delay < 1 && gUnits[id].hq < 1 && IsUnitOnMap(id)) onMap = id;
  }
  ASSERT_GT(onMap, 0);
  // A marker value: it must survive a refused reset and be gone after an accepted one.
  gUnits[onMap].hqSupport = 12345;
  Answer(u"n");
  ASSERT_TRUE(ClickText(kWindowEditorMain, u"RESET UNIT SUPPORT VALUES"));
  EXPECT_EQ(gUnits[onMap].hqSupport, 12345);
  Answer(u"y");
  ASSERT_TRUE(ClickText(kWindowEditorMain, u"RESET UNIT SUPPORT VALUES"));
  EXPECT_NE(gUnits[onMap].hqSupport, 12345);
}

TEST_F(Editor, TheFunctionsPanelHoldsItsBuildSettingsInRange) {
  // The settings are global, so they are put back at the end of the test.
  const FillSettings kept = gFillSettings;
  LoadScenario(u"Drive on Smolensk");
  OpenPanel(kWindowEditorFunctions);
  ASSERT_TRUE(PanelShows(kWindowEditorFunctions, u"EDITOR FUNCTIONS"));
  // The ready share may not exceed the size.
  ScriptAnswers({u"150", u"90", u"120", u"-5"});
  // The answers go to experience, strength, ready and spread in turn: 150 becomes 100, 90 stays,
  // 120 becomes 90 and not 100 because strength is the ceiling, and -5 becomes 0.
  ASSERT_TRUE(ClickId(kWindowEditorFunctions, 104));
  EXPECT_EQ(gFillSettings.experience, 100);
  EXPECT_EQ(gFillSettings.strength, 90);
  EXPECT_EQ(gFillSettings.ready, 90);
  EXPECT_EQ(gFillSettings.spread, 0);
  EXPECT_TRUE(PanelShows(kWindowEditorFunctions, u"90"));
  gFillSettings = kept;
}

}  // namespace
}  // namespace qv
