// A real scenario's way from the main menu into a save and back, by the player's own keys and buttons.

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/gui/panels.h"
#include "game/data/game_record.h"
#include "game/save/save_folders.h"
#include "game/state/map_layers.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "platform/files/files.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/screens/files/load_screens.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs

// Plays whole sessions through scripted clicks and keys: a scenario is started from the main menu,
// saved, left and loaded again, and the checks read windows, files and the game's globals. Each
// test has its own app over a linked game folder, and the helpers are its routes between menu and
// map. ScriptAnswers queues replies before the click that raises the prompt. A failed assertion in
// StartFromMenu or LoadFromMenu ends only that helper, so the tests wrap both in
// ASSERT_NO_FATAL_FAILURE.
class SavingAndResuming : public testing::Test {
 protected:
  SavingAndResuming() {
    LinkBuiltGameFolder(app.folder());
    app.Start();
  }
  // These globals outlive the fixture: the e-mail test switches gPlayByEmail on, and without the
  // reset a later test in the same process would start with it.
  ~SavingAndResuming() override {
    ResetLoadScreen();
    gPlayByEmail = false;
    ForgetStartedScenario();
  }

  void StartFromMenu(std::vector<std::u16string> answers) {
    ASSERT_TRUE(ClickTooltip(kWindowMainMenu, u"Select a scenario"));
    ASSERT_TRUE(ClickText(kWindowScenarioList, u"Drive on Smolensk"));
    EXPECT_THAT(PanelTexts(kWindowScenarioList), testing::IsSupersetOf({"Start", "End", "Starting player"}));
    ScriptAnswers(std::move(answers));
    ASSERT_TRUE(ClickTooltip(kWindowScenarioList, u"Load the selected scenario."));
    app.Tick(3);
  }

  void LoadFromMenu(std::u16string_view name) {
    ASSERT_TRUE(ClickTooltip(kWindowMainMenu, u"Go to the saved game list."));
    ASSERT_TRUE(ClickText(kWindowLoadGame, name));
    ASSERT_TRUE(ClickTooltip(kWindowLoadGame, u"Load the selected game."));
    app.Tick(3);
  }

  void Type(std::u16string_view keys) {
    ScriptText(keys);
    app.RunScript();
  }

  // `answer` is for the question that the key asks.
  void TypeShifted(std::u16string_view key, std::u16string_view answer = {}) {
    // Shift stays down while the answer is played as well, since Type runs the script; the release
    // then needs a run of its own.
    ScriptKeyDown(Key::Shift);
    ScriptText(key);
    Type(answer);
    ScriptKeyUp(Key::Shift);
    app.RunScript();
    app.Tick(3);
  }

  HeadlessApp app;
};

TEST_F(SavingAndResuming, QuickSaveBringsBackTheDateAndTheTogglesOfTheSide) {
  ASSERT_NO_FATAL_FAILURE(StartFromMenu({u""}));
  EXPECT_TRUE(PanelShows(kWindowTopBar, u"T: 1"));
  EXPECT_TRUE(PanelShows(kWindowTopBar, u"AIR PLANNING"));
  const int day = gGame.day;
  const bool fortsBefore = gShowFortLevels;
  // The first f flips the fort levels, q saves them flipped, and the second f flips them back, so
  // the save and the running game differ when the load is checked.
  Type(u"fqf");
  ASSERT_TRUE(FileExists(BuildSavePath(u"QuickSave", kSaveExtension)));
  ASSERT_EQ(gShowFortLevels, fortsBefore);

  TypeShifted(u"S");
  ScriptAnswers({u"Named"});
  ASSERT_TRUE(ClickTooltip(kWindowSaveGame, u"Save a new game."));
  EXPECT_TRUE(FileExists(BuildSavePath(u"Named", kSaveExtension)));
  app.Tick(3);

  TypeShifted(u"Q", u"y");
  ASSERT_TRUE(IsWindowOpen(kWindowMainMenu));
  ASSERT_NO_FATAL_FAILURE(LoadFromMenu(u"QuickSave"));
  EXPECT_TRUE(IsWindowOpen(kWindowMap) && IsWindowOpen(kWindowTopBar));
  EXPECT_FALSE(IsWindowOpen(kWindowMainMenu) || IsWindowOpen(kWindowLoadGame));
  EXPECT_EQ(gGame.day, day);
  EXPECT_NE(gShowFortLevels, fortsBefore);
  EXPECT_FALSE(gJustLoaded) << "left over from the game that was abandoned";
  Type(u"f");
  EXPECT_EQ(gShowFortLevels, fortsBefore);

  // Neither of the two saves may leave a temporary file behind.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(app.folder().path())) {
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  }
}

TEST_F(SavingAndResuming, WrongEmailPasswordReturnsToTheMenu) {
  ASSERT_TRUE(ClickTooltip(kWindowMainMenu, u"Toggle Play by E-Mail ON."));
  ASSERT_NO_FATAL_FAILURE(StartFromMenu({u"", u"soviet"}));
  ScriptAnswers({u"First"});
  ASSERT_TRUE(ClickTooltip(kWindowSaveGame, u"Save a new game."));
  app.Tick(3);

  // The opponent chooses a password, and saves in the middle of the turn.
  ScriptAnswers({u"axis"});
  ASSERT_NO_FATAL_FAILURE(LoadFromMenu(u"First"));
  ASSERT_TRUE(IsWindowOpen(kWindowMap));
  Type(u"q");
  TypeShifted(u"Q", u"y");

  // The quick save was made after the opponent chose axis, so soviet, though it is the first
  // player's password, must be refused.
  ScriptAnswers({u"soviet"});
  ASSERT_NO_FATAL_FAILURE(LoadFromMenu(u"QuickSave"));
  EXPECT_TRUE(IsWindowOpen(kWindowMainMenu));
  EXPECT_FALSE(IsWindowOpen(kWindowMap) || IsWindowOpen(kWindowLoadGame) || IsWindowOpen(kWindowSaveGame));

  // The same file opens with the right password, so the refusal above was not due to a bad save.
  ScriptAnswers({u"axis"});
  ASSERT_NO_FATAL_FAILURE(LoadFromMenu(u"QuickSave"));
  EXPECT_TRUE(IsWindowOpen(kWindowMap));
}

}  // namespace
}  // namespace qv
