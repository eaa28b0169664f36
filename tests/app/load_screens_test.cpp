/*
 * Drives the windows that list, load and save games against real files in the app's own folder.
 * The fixture puts a small but complete game into the global data, the tests write it out with
 * SaveGameFile, and Open then shows a window as if it had been reached from the main menu. What is
 * checked is the order of the list, the texts that describe a file, the files left on disk and the
 * windows that are open afterwards. Prompts are answered from the input script, so the answers
 * have to be queued before the click that leads to them.
 */
#include "ui/screens/files/load_screens.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/text/unicode.h"
#include "game/data/clear.h"
#include "game/save/cipher.h"
#include "game/save/container.h"
#include "game/save/container_format.h"
#include "game/save/gzip.h"
#include "game/save/save_folders.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "platform/clock.h"
#include "platform/files/files.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/image_ids.h"
#include "ui/screens/files/file_list.h"
#include "ui/screens/files/progress_window.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs
using testing::ElementsAre;
using testing::IsSupersetOf;

// These two blocks are enough for the scenario list to judge a file, so the files that are not
// meant to load can do without the rest.
constexpr int kPreviewBlocks[] = {kBlockSaveVersion, kBlockGameRecord};

class LoadScreens : public GameTest {
 protected:
  LoadScreens() {
    app.Start();
    // Image buttons need an image.
    for (int image = FileButtonImage(kSideAxis, FileButton::Load); image < kFileSheetImage; image += 5) {
      CreateBlankTexture(16, 16, image);
    }
    CreateBlankTexture(16, 16, ExitImage(kSideAxis));
    MakeFolders(Path("scen"));
    MakeFolders(Path("save"));
    AddLand({100, 100}, {110, 110}, kSideAxis);
    AddDivision(kSideAxis, {105, 105});
    SetField(gGame.scenarioName, "Road to Minsk");
    SetDate(1941, 6, 22);
    gGame.turn = 1;
    // Shown by the lists as Turn 9: the ninth week from June 22 ends 9 * 7 - 1 = 62 days later, on
    // August 23.
    gGame.lastTurn = 10;
    gGame.ownDatabase = true;
    gGame.expansion = Expansion::ThisGame;
  }
  // The load screen's state, the game folder and the email flag are globals that outlive the
  // fixture, so they are reset for the next test.
  ~LoadScreens() override {
    ResetLoadScreen();
    gCurrentGameFolder.clear();
    gPlayByEmail = false;
  }

  std::string Path(std::string_view name) const { return app.folder().path() + "/dat/" + std::string(name); }

  // Closes the menu and names it as the screen to return to, which is where Escape leads from the
  // window.
  static void Open(WindowKey screen) {
    ClosePanel(kWindowMainMenu);
    gReturnScreen = kWindowMainMenu;
    OpenPanel(screen);
  }

  static std::vector<std::u16string> NamesOf(const FileList& list) {
    std::vector<std::u16string> names;
    for (const File_s& entry : list.entries) names.push_back(entry.name);
    return names;
  }

  HeadlessApp app;
};

TEST_F(LoadScreens, ListHasFoldersFirstAndOnlyNamesThatEndInTheExtension) {
  // One name for each case: x.sav.bak has the extension in the middle, c.psv has another one, and
  // z is a folder that is to be listed by itself, without its contents.
  for (const char* name : {"b.sav", "a.sav", "x.sav.bak", "c.psv", "z/inner.sav"}) {
    app.folder().Write(std::string("dat/save/") + name, "");
  }
  // Makes a an hour older than b, so the order by date, newest first, differs from the order by
  // name. The folder z stays in front in both.
  std::filesystem::last_write_time(Path("save/a.sav"),
                                   std::filesystem::last_write_time(Path("save/b.sav")) - std::chrono::hours(1));
  EXPECT_THAT(NamesOf(ListSaves(kSaveExtension, {})), ElementsAre(u"z", u"b", u"a"));
  EXPECT_THAT(NamesOf(ListSaves(kSaveExtension, {.byName = true, .namesAscending = true})),
              ElementsAre(u"z", u"a", u"b"));

  Open(kWindowLoadGame);
  ClickTooltip(kWindowLoadGame, u"Go to this save folder.");
  EXPECT_THAT(PanelTexts(kWindowLoadGame), IsSupersetOf({".\\save\\z", "..", "inner"}));
  // The window still stands in this folder when it vanishes. The next listing has to fall back to
  // the save folder, where the email list finds c.psv.
  std::filesystem::remove_all(Path("save/z"));
  ClickTooltip(kWindowLoadGame, u"Toggle PBEM game");
  EXPECT_THAT(PanelTexts(kWindowLoadGame), IsSupersetOf({"Load PBEM Game", ".\\save\\", "c"}));
}

// The name's button is as wide as its column: a click beside a short name selects the save.
TEST_F(LoadScreens, ClickBesideAShortNameSelectsTheSave) {
  SaveGameFile(Path("save/Ab.sav"));
  Open(kWindowLoadGame);
  // Without a selection there is no load button, so its appearance below shows that the click
  // selected the save.
  ASSERT_FALSE(FindByTooltip(kWindowLoadGame, u"Load the selected"));
  const ElementHit name = FindByText(kWindowLoadGame, u"Ab");
  ASSERT_TRUE(name);
  ScriptClick({name.x + 100, name.y});
  RunInputScript();
  EXPECT_TRUE(FindByTooltip(kWindowLoadGame, u"Load the selected"));
}

// Otherwise a run of scripted input would load another save on a slower machine, which gives them other times.
TEST_F(LoadScreens, SavesWrittenWithoutADisplayAreDatedByTheVirtualClock) {
  ASSERT_TRUE(WriteTextFile(Path("save/b.sav"), ""));
  // Moves the virtual clock on by a minute, which makes b the oldest. The other two are written
  // within the same minute and keep the folder's order.
  SleepMs(60'000);
  ASSERT_TRUE(WriteTextFile(Path("save/a.sav"), ""));
  ASSERT_TRUE(WriteTextFile(Path("save/c.sav"), ""));
  EXPECT_THAT(NamesOf(ListSaves(kSaveExtension, {})), ElementsAre(u"a", u"c", u"b"));
}

// Seconds do not count: saves of one minute stay in the folder's order, whichever way the dates are sorted.
TEST_F(LoadScreens, SavesOfOneMinuteKeepTheFolderOrder) {
  using namespace std::chrono;
  // Cut to a full minute, so that adding 50, 10 or 30 seconds stays within it.
  const auto minute = floor<minutes>(file_clock::now()) - hours(1);
  for (const auto& [name, second] : {std::pair{"b.sav", 50}, {"a.sav", 10}, {"c.sav", 30}}) {
    ASSERT_TRUE(WriteTextFile(Path("save/") + name, ""));
    std::filesystem::last_write_time(Path("save/") + name, minute + seconds(second));
  }
  EXPECT_THAT(NamesOf(ListSaves(kSaveExtension, {})), ElementsAre(u"a", u"b", u"c"));
  EXPECT_THAT(NamesOf(ListSaves(kSaveExtension, {.datesAscending = true})), ElementsAre(u"a", u"b", u"c"));
  // A full minute later counts as newer, so c moves to the front.
  std::filesystem::last_write_time(Path("save/c.sav"), minute + minutes(1));
  EXPECT_THAT(NamesOf(ListSaves(kSaveExtension, {})), ElementsAre(u"c", u"a", u"b"));
}

// The save window goes by the game in play, the load window by the list's toggle, the scenario list by its use.
TEST_F(LoadScreens, TitleSaysWhatTheWindowServes) {
  struct Case {
    WindowKey screen;
    bool emailGame, emailList, challenge, editor;
    std::u16string_view title;
  };
  // Rows two and five set the email flag that the window must ignore. In the last row both the
  // challenge and the editor are on, and the challenge decides the title.
  const Case cases[] = {{kWindowLoadGame, false, false, false, false, u"Load Game"},
                        {kWindowLoadGame, true, false, false, false, u"Load Game"},
                        {kWindowLoadGame, false, true, false, false, u"Load PBEM Game"},
                        {kWindowSaveGame, false, false, false, false, u"Save Game"},
                        {kWindowSaveGame, false, true, false, false, u"Save Game"},
                        {kWindowSaveGame, true, false, false, false, u"Save PBEM Game"},
                        {kWindowScenarioList, false, false, false, false, u"Load Scenario"},
                        {kWindowScenarioList, false, false, false, true, u"Load Scenario in Editor"},
                        {kWindowScenarioList, false, false, true, true, u"New Challenge"}};
  for (const Case& c : cases) {
    gGame.pbemGame = c.emailGame;
    gPlayByEmail = c.emailList;
    gChallengeMode = c.challenge;
    gEditorActive = c.editor;
    Open(c.screen);
    const std::string title = ToUtf8(c.title);
    EXPECT_THAT(PanelTexts(c.screen), testing::Contains(title)) << title;
    EXPECT_THAT(PanelTooltips(c.screen), testing::Contains("Exit the " + title)) << title;
    ClosePanel(c.screen);
  }
  // The destructor resets gPlayByEmail but not these three.
  gGame.pbemGame = gChallengeMode = gEditorActive = false;
}

TEST_F(LoadScreens, ScenarioIsDescribedFromOneReadingAndStartsInItsOwnFolder) {
  SaveGameFile(Path("scen/Minsk.scn"));
  app.folder().Write("dat/scen/Minsk.txt", "First line\r\n\r\nThird line\r\n");
  // Empties the game in memory, so the texts shown below can only come from the file.
  ClearGameData();
  Open(kWindowScenarioList);
  ClickText(kWindowScenarioList, u"Minsk");
  // The description has been read by the click on the name. With the file gone, the refresh must
  // show the text that was kept.
  RemoveFile(Path("scen/Minsk.txt"));
  RefreshScreen(kWindowScenarioList);
  EXPECT_THAT(PanelTexts(kWindowScenarioList),
              IsSupersetOf({"Road to Minsk", "Turn 1  June 22 1941", "Turn 9  August 23 1941", "Axis", "Third line",
                            "** Scenario is using internal Generic Data"}));

  // An empty answer to the prompt for a folder takes the suggested name, which is the scenario's.
  ScriptAnswers({u""});
  ASSERT_TRUE(ClickTooltip(kWindowScenarioList, u"Load the selected scenario."));
  EXPECT_EQ(gCurrentGameFolder, u"Road to Minsk");
  EXPECT_EQ(gGame.mapMode, MapMode::AirPlanning);
  EXPECT_TRUE(IsWindowOpen(kWindowMap));
  EXPECT_FALSE(IsWindowOpen(kWindowScenarioList) || IsWindowOpen(kWindowProgress));
}

// The folder is asked for once the list has closed, while the picture of the list is all that lies behind the
// prompt. After a resize the prompt stands alone: no copy of the list, or of the prompt where it was, stays on view.
TEST_F(LoadScreens, ResizeUnderTheFolderPromptLeavesNoPictureOfTheList) {
  const auto litPixelsBesideThePrompt = [] {
    const Rect prompt = GetWindowGeometry(FindWindowIndex(kWindowPrompt));
    int lit = 0;
    // Looks at every second pixel both ways, which is enough to notice a picture left behind.
    for (int y = 0; y < ScreenHeight(); y += 2) {
      for (int x = 0; x < ScreenWidth(); x += 2) {
        if (!prompt.Contains(x, y) && ScreenPixel(x, y) != kBlack) ++lit;
      }
    }
    return lit;
  };
  ScriptResize({2560, 1440});
  app.RunScript();
  SaveGameFile(Path("scen/Minsk.scn"));
  Open(kWindowScenarioList);
  ClickText(kWindowScenarioList, u"Minsk");

  // Runs while the prompt is waiting, since the list has closed by then but the load has not gone
  // on.
  ScriptAction([&] {
    ASSERT_FALSE(IsWindowOpen(kWindowScenarioList));
    EXPECT_GT(litPixelsBesideThePrompt(), 0);
  });
  ScriptResize({1600, 900});
  ScriptAction([&] {
    // The prompt is centred anew: (1600 - 473) / 2 gives 563 and (900 - 81) / 2 gives 409, both
    // rounded down.
    EXPECT_EQ(GetWindowGeometry(FindWindowIndex(kWindowPrompt)), Rect::FromSize(563, 409, 473, 81));
    EXPECT_EQ(litPixelsBesideThePrompt(), 0);
  });
  // Escape closes the prompt but does not stop the load, which goes on to the map.
  ScriptKey(Key::Escape);
  ASSERT_TRUE(ClickTooltip(kWindowScenarioList, u"Load the selected scenario."));
  EXPECT_TRUE(IsWindowOpen(kWindowMap));
}

TEST_F(LoadScreens, UnfitFilesSayWhyAndHaveNoLoadButton) {
  app.folder().Write("dat/scen/Foreign.scn", "nonsense");
  std::vector<std::uint8_t> newer = WriteGameContainer(kPreviewBlocks);
  const std::int32_t marker = 13'001'134;
  // Changes the version in the header before the file is packed and encrypted, so that it can be
  // read correctly and is refused for its version alone.
  std::memcpy(&newer[offsetof(SaveFileHeader, markerAndVersion)], &marker, sizeof marker);
  GzipWriter gzip;
  gzip.Write(newer);
  WriteFile(Path("scen/Newer.scn"), *std::move(gzip).Finish());
  EncryptGameFile(Path("scen/Newer.scn"));
  gGame.pbemGame = true;
  SaveGameFile(Path("scen/Private.scn"), kPreviewBlocks);
  // The flag is taken back at once, so that the files written after this one are refused for
  // reasons of their own.
  gGame.pbemGame = false;
  gGame.expansion = Expansion::Base;
  SaveGameFile(Path("scen/Sibling.scn"), kPreviewBlocks);
  // The expansion is still the wrong one here, yet the message differs from Sibling's: the
  // impossible month is what gets reported.
  gGame.month = 13;
  SaveGameFile(Path("scen/Undated.scn"), kPreviewBlocks);

  Open(kWindowScenarioList);
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"Foreign", u"UNABLE TO LOAD SCENARIO OR SAVE"},
      {u"Newer", u"SAVE/SCENARIO IS DONE WITH NEWER VERSION"},
      {u"Private", u"NOT A VALID SCENARIO FILE"},
      {u"Undated", u"UNABLE TO LOAD SCENARIO OR SAVE"},
      {u"Sibling", u"NOT A VALID SCENARIO FILE"}};
  for (const auto& [name, problem] : cases) {
    ASSERT_TRUE(ClickText(kWindowScenarioList, name));
    EXPECT_TRUE(PanelShows(kWindowScenarioList, problem)) << ToUtf8(name);
    EXPECT_FALSE(FindByTooltip(kWindowScenarioList, u"Load the selected scenario."));
  }
}

TEST_F(LoadScreens, FailedLoadStaysOnTheListWhichStillLeadsToTheMenu) {
  for (const WindowKey screen : {kWindowLoadGame, kWindowScenarioList}) {
    const std::string path = Path(screen == kWindowLoadGame ? "save/Cut.sav" : "scen/Cut.scn");
    // A scenario loaded for email play would go on to the save window, so the check that this
    // window stays closed has a meaning in that round.
    gPlayByEmail = screen == kWindowScenarioList;
    // The failed load of the round before may have changed the game in memory, so the date and the
    // expansion are set again before the next file is written.
    SetDate(1941, 6, 22);
    gGame.expansion = Expansion::ThisGame;
    SaveGameFile(path);
    Open(screen);
    ClickText(screen, u"Cut");
    // Cut after the click, so the file was still whole when it was described and the load button
    // is there. Only the load itself meets the damage.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);

    ASSERT_TRUE(ClickTooltip(screen, u"Load the selected"));
    EXPECT_TRUE(IsWindowOpen(screen));
    EXPECT_FALSE(IsWindowOpen(kWindowMainMenu) || IsWindowOpen(kWindowSaveGame) || IsWindowOpen(kWindowProgress));
    ScriptKey(Key::Escape);
    app.RunScript();
    EXPECT_TRUE(IsWindowOpen(kWindowMainMenu));
    EXPECT_FALSE(IsWindowOpen(screen));
  }
}

TEST_F(LoadScreens, SaveScreenWritesOnlyPlainNamesAndAsksBeforeItDestroys) {
  const std::string old = app.folder().Write("dat/save/Old.sav", "old");
  Open(kWindowSaveGame);
  // The first answer goes to the new save and the other two to the new folders. Names with a path
  // are refused, and the blanks round New are dropped.
  ScriptAnswers({u"../Out", u"../Out", u" New "});
  ClickTooltip(kWindowSaveGame, u"Save a new game.");
  ClickTooltip(kWindowSaveGame, u"Create new folder.");
  ClickTooltip(kWindowSaveGame, u"Create new folder.");
  EXPECT_FALSE(FileExists(Path("Out.sav")) || FolderExists(Path("Out")));
  EXPECT_TRUE(FolderExists(Path("save/New")));

  for (const char16_t* answer : {u"n", u"y"}) {
    // Checked at the start of both rounds: the second time it shows that the answer n left the
    // three bytes of the old file alone.
    EXPECT_EQ(FileSize(old), 3);
    ScriptText(u"Old");
    ScriptKey(Key::Return);
    // Runs between the name and the answer, while the question is on the screen.
    ScriptAction([] { EXPECT_TRUE(PanelShows(kWindowMessage, u"Overwrite save?")); });
    ScriptText(answer);
    ASSERT_TRUE(ClickTooltip(kWindowSaveGame, u"Save a new game."));
  }
  EXPECT_TRUE(IsWindowOpen(kWindowMap) && IsWindowOpen(kWindowTopBar));

  OpenScreenOverMap(kWindowSaveGame, false);
  ClickText(kWindowSaveGame, u"Old");
  EXPECT_THAT(PanelTexts(kWindowSaveGame), IsSupersetOf({"Axis Turn 1", "June 22 1941", "Turn 9", "August 23 1941"}));
  // Deleting asks first as well, so the y has to be waiting.
  ScriptText(u"y");
  ClickTooltip(kWindowSaveGame, u"Delete this save game.");
  EXPECT_FALSE(FileExists(old));
}

TEST_F(LoadScreens, EmailGameIsSavedAtOnceAndThenLeft) {
  SaveGameFile(Path("scen/Minsk.scn"));
  gPlayByEmail = true;
  Open(kWindowScenarioList);
  ClickText(kWindowScenarioList, u"Minsk");
  // The empty answer takes the suggested folder, and the last one becomes the name of the save
  // that the click below asks for.
  ScriptAnswers({u"", u"secret", u"First"});
  ClickTooltip(kWindowScenarioList, u"Load the selected scenario.");
  ASSERT_TRUE(PanelShows(kWindowSaveGame, u"Save PBEM Game"));
  ClickTooltip(kWindowSaveGame, u"Save a new game.");
  app.Tick(2);
  // The game's folder gets PBEM added to the scenario's name, and the file the extension of email
  // games.
  EXPECT_TRUE(FileExists(Path("save/Road to Minsk PBEM/First.psv")));
  EXPECT_TRUE(IsWindowOpen(kWindowMainMenu));
  EXPECT_FALSE(IsWindowOpen(kWindowSaveGame) || IsWindowOpen(kWindowMap));
}

TEST_F(LoadScreens, ProgressWindowGivesBackTheMapWithItsBar) {
  ReturnToMap(kWindowMainMenu);
  ShowProgressWindow(u"Working");
  // The second call finds the map already closed by the first, and must not forget that it has to
  // come back.
  ShowProgressWindow({});
  EXPECT_FALSE(IsWindowOpen(kWindowMap) || IsWindowOpen(kWindowTopBar));
  CloseProgressWindow();
  EXPECT_TRUE(IsWindowOpen(kWindowMap) && IsWindowOpen(kWindowTopBar));
}

}  // namespace
}  // namespace qv
