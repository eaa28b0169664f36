/*
 * Runs the setup that follows a load, both through the commands that read a file and directly
 * through SetupAfterLoad. Start and Resume differ in one option, startsScenario, and many tests
 * show that a repair or reset belongs to just one of the two. The fixture builds a small game that
 * carries its own database, so data files stay out of play unless a test changes that. The last
 * tests cover the per-side display settings: capturing them, writing them as a block, reading it
 * and restoring them.
 */
#include <gmock/gmock.h>

#include "engine/scoped_value.h"
#include "game/data/map_region.h"
#include "game/data/scripts.h"
#include "game/factory/factory.h"
#include "game/save/byte_stream.h"
#include "game/save/container.h"
#include "game/save/data_file_store.h"
#include "game/save/save_commands.h"
#include "game/save/save_folders.h"
#include "game/save/setup/setup_after_load.h"
#include "game/save/setup/side_ui_states.h"
#include "game/state/map_layers.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/theatre/theater_box.h"
#include "platform/files/files.h"
#include "support/game_fixture.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SetupAfterLoadTest : public GameTest {
 protected:
  SetupAfterLoadTest() {
    AddLand({100, 100}, {110, 110}, kSideAxis);
    AddCostTables();
    AddResourceElements();
    unit = AddDivision(kSideAxis, {105, 105});
    // With its own database the game ignores the data files; a test that wants them loaded turns
    // this off.
    gGame.ownDatabase = true;
    gGame.expansion = Expansion::ThisGame;
    SetDate(1941, 6, 22);
  }
  // Starting a scenario sets this global, and the temporary folder it refers to goes away with the
  // test.
  ~SetupAfterLoadTest() override { gCurrentGameFolder.clear(); }

  static void Start() { SetupAfterLoad({.startsScenario = true, .version = kSaveVersion}); }
  // Leaves startsScenario at its default, so the setup treats the load as a running game.
  static void Resume() { SetupAfterLoad({.version = kSaveVersion}); }

  TempGameFolder folder;
  UnitId unit = 0;
};

TEST_F(SetupAfterLoadTest, ScenarioStartsByNameAndItsSaveGoesOnWhereItWas) {
  platform::MakeFolders(folder.path() + "/dat/scen");
  // Stored in the scenario file, so the zero after the start shows that the start resets the
  // losses.
  gGame.menLosses[kSideAxis].killed = 500;
  ASSERT_TRUE(SaveScenarioCommand(ScenarioFilePath(u"Test")));
  // The path leads to the file just saved, but a scenario name may not contain a path.
  EXPECT_FALSE(StartScenario(u"../scen/Test"));

  // Spaces and tabs around the answer are trimmed, so the folder is called My war, as the path of
  // the quick save below shows.
  frontend.texts = {u"  My war \t"};
  ASSERT_TRUE(StartScenario(u"Test"));
  EXPECT_THAT(frontend.questions, ElementsAre(u"Enter folder name for the game saves"));
  EXPECT_EQ(gGame.turn, 1);
  EXPECT_EQ(gGame.mapMode, MapMode::AirPlanning);
  EXPECT_EQ(gGame.menLosses[kSideAxis].killed, 0);
  // The chain of units on the hex is in place after loading.
  EXPECT_EQ(gHexes(105, 105).firstUnit, unit);
  EXPECT_TRUE(gShowEnemyHexes && gShowVictoryLocations && gShowCombatDelays);

  gGame.turn = 7;
  gGame.menLosses[kSideAxis].killed = 500;
  gShowRoads = true;
  ASSERT_TRUE(SaveGameCommand(true));
  // Changed after the save, so the true value below must come from the saved display settings.
  gShowRoads = false;
  ASSERT_TRUE(ResumeSavedGame(folder.path() + "/dat/save/My war/QuickSave.sav"));
  // Resuming asks for no folder; the one question is still that of the start.
  EXPECT_EQ(frontend.questions.size(), 1u);
  EXPECT_EQ(gGame.turn, 7);
  EXPECT_EQ(gGame.menLosses[kSideAxis].killed, 500);
  EXPECT_TRUE(gShowRoads);
}

TEST_F(SetupAfterLoadTest, OnlyAScenarioTakesTheDataFilesAndRemembersThatTheyWereUnsigned) {
  platform::MakeFolders(folder.path() + "/dat/GenData");
  const DeviceId device = AddDevice("New");
  FindDataFileEntry(kDataDevices)->Save();
  // Now the file says New and memory says Old, which tells whether the file was read.
  gDevices[device].name = "Old";
  gGame.ownDatabase = false;

  Resume();
  EXPECT_EQ(gDevices[device].name, "Old");
  // No message about missing files either: a resumed game doesn't look for them.
  EXPECT_THAT(frontend.messages, IsEmpty());

  Start();
  EXPECT_EQ(gDevices[device].name, "New");
  EXPECT_TRUE(frontend.Saw(u"q_ac.dat ###"));  // the other files are missing
  // The device file was saved without a signature, so it counts as modified data.
  EXPECT_TRUE(gGame.ModifiedDataMask() & kDataDevices);
}

TEST_F(SetupAfterLoadTest, ScenarioStartBringsLeadersAndUnitsUpToDate) {
  const LeaderId retired = AddLeader("Retired", kNationGermany);
  gLeaders[retired].lastYear = 1941;
  // His last month, May 1941, lies before the start in June, so he is removed.
  gLeaders[retired].lastMonth = 5;
  const LeaderId young = AddLeader("Young", kNationGermany);
  gLeaders[young].availYear = 1941;
  gLeaders[young].availMonth = 7;
  // The dates are out of order on purpose. The entry of 1940 gives rank 2, the one of 1942 isn't
  // due and ends the search, so the due entry behind it with rank 4 is not reached.
  gLeaders[young].promo = {promotion_s{1940, 1, 1, 2}, {1942, 1, 1, 3}, {1941, 1, 1, 4}};
  const LeaderId plain = AddLeader("Plain", kNationGermany);
  gLeaders[plain].rank = 3;
  // The older single field; the start turns it into the first entry of the withdrawal list and
  // clears it.
  gUnits[unit].withdrawTurn = 30;
  gUnits[unit].maxTOE = 0;

  Start();
  EXPECT_TRUE(gLeaders[retired].name.empty());
  EXPECT_EQ(gLeaders[young].delay, kLeaderHidden);
  EXPECT_EQ(gLeaders[young].rank, 2);
  EXPECT_EQ(gLeaders[plain].rank, 3);
  EXPECT_EQ(gUnits[unit].withTurn[0], 30);
  EXPECT_EQ(gUnits[unit].withDest[0], kDestinationDisband);
  EXPECT_EQ(gUnits[unit].withdrawTurn, 0);
  EXPECT_EQ(gUnits[unit].maxTOE, 100);
}

TEST_F(SetupAfterLoadTest, ScenarioStartClosesTheRegionsOfBoxesAndGivesDepotsARailyard) {
  gMapRegions.resize(3);
  gHexes(100, 100).region = 1;
  gHexes(101, 100).region = 2;
  gTheaterBoxes.resize(2);
  // Box 1 takes region 1, so the hexes of that region are closed on the map while those of region
  // 2 stay open.
  gTheaterBoxes[1].regions = {1};
  AddRail({104, 104}, {106, 104}, kSideAxis);
  const CityId onRail = AddDepot("On rail", {104, 104}, kSideAxis);
  const CityId offRail = AddDepot("Off rail", {108, 108}, kSideAxis);

  Start();
  EXPECT_TRUE(gHexes(100, 100).unusable);
  EXPECT_FALSE(gHexes(101, 100).unusable);
  // Control of the region follows from the owner of its hex.
  EXPECT_EQ(gMapRegions[2].control, kSideAxis);
  EXPECT_EQ(gCities[onRail].factory[13], kElementRailyard);
  // The railyard needs an entry in gFactories as well as the slot in the city record.
  EXPECT_GE(FindFactory(onRail, 13), 0);
  EXPECT_EQ(gCities[offRail].factory[13], 0);
}

TEST_F(SetupAfterLoadTest, SavedGameGetsMissingSettingsAndKeepsOnlyARunningRecording) {
  // Empty limits and a last turn of 0 stand for settings that a save lacks; the setup fills in
  // defaults.
  gGame.mapLimits = {};
  gGame.lastTurn = 0;
  gGame.turn = 1;
  gGame.startingSide = kSideAxis;
  gRecordedScript[0] = {kRecordedAttack, 104, 105};
  // A march has kind 0, so the count can't rest on the kind alone: this entry still makes it 2.
  gRecordedScript[1] = {0, 104, 105};  // a march
  Resume();
  EXPECT_EQ(gGame.mapLimits.east, 379);
  EXPECT_EQ(gGame.mapLimits.south, 355);
  EXPECT_EQ(gGame.lastTurn, 210);
  EXPECT_EQ(gGame.SharedOptions().hiddenSettings[0], 1000);
  EXPECT_EQ(gRecordedScriptCount, 2);

  // The recording belongs to the starting side on turn 1. With the other side to move it is over,
  // so count and entries are cleared.
  gGame.side = kSideSoviet;
  Resume();
  EXPECT_EQ(gRecordedScriptCount, 0);
  EXPECT_EQ(gRecordedScript[0].kind, 0);
}

TEST_F(SetupAfterLoadTest, EmailGameAdmitsOnlyThePlayerWhoKnowsThePassword) {
  const std::string path = folder.path() + "/a.psv";
  gGame.pbemGame = true;
  SaveGameFile(path);
  // Becomes the Soviet password. It stays in the loaded game and is written into the second save
  // below.
  frontend.texts = {u"red"};
  EXPECT_TRUE(DispatchLoadGame(path, true));
  EXPECT_EQ(frontend.questions.back(), u"Enter new password for Soviet player:");
  EXPECT_FALSE(frontend.IsWindowOpen(kWindowMap));

  gGame.side = kSideSoviet;
  SaveGameFile(path);
  frontend.texts = {u"blue", u"red"};
  // The load itself succeeds even with the wrong password; the refusal shows in the game state.
  EXPECT_TRUE(DispatchLoadGame(path, true));
  EXPECT_EQ(gGame.gameState, GameState::LeaveGame);
  EXPECT_TRUE(DispatchLoadGame(path, true));
  EXPECT_TRUE(frontend.IsWindowOpen(kWindowMap));
}

using SideUiStates = GameTest;

TEST_F(SideUiStates, BlockHoldsEachSideAndAppliesNothingUntilRestored) {
  gShowFortLevels = false;
  // Stores the current settings, with fort levels off, for both sides.
  CaptureAllSideUiStates();
  gGame.side = kSideSoviet;
  gShowFortLevels = true;
  gPreferences.softFactorMode = -1;
  ByteWriter out;
  // Writing takes the live settings for the side to move, so the Soviet record has fort levels on
  // without another capture.
  WriteSideUiStatesBlock(out);
  ASSERT_EQ(out.Size(), 104u);
  // The Axis record starts at byte 29 and the Soviet one 25 bytes later at 54; byte 2 of each is
  // the fort level flag.
  EXPECT_EQ(out.Bytes()[29 + 2], 0);
  EXPECT_EQ(out.Bytes()[54 + 2], 1);

  gShowFortLevels = false;
  gPreferences.softFactorMode = 0;
  // Overwrites the stored settings, so what is restored below can only come from the block.
  CaptureAllSideUiStates();
  std::vector<std::uint8_t> bytes(out.Bytes().begin(), out.Bytes().end());
  bytes[54 + 12] = 200;  // no kind of weather display
  ByteReader in(bytes);
  ReadSideUiStatesBlock(in);
  // Reading only fills the store; the live setting changes with the restore.
  EXPECT_FALSE(gShowFortLevels);
  RestoreSideUiStates(kSideSoviet);
  EXPECT_TRUE(gShowFortLevels);
  EXPECT_EQ(gPreferences.softFactorMode, -1);
  // The invalid 200 is replaced by this value and the rest of the record is still used.
  EXPECT_EQ(gWeatherDisplay, WeatherDisplay::AirAndGround);
  // Leaves the globals with the Axis settings, where fort levels are off.
  RestoreSideUiStates(kSideAxis);
}

TEST_F(SideUiStates, EditorWritesAnEmptyBlockThatTheGameCanRead) {
  ByteWriter out;
  {
    const ScopedValue editor(gEditorActive, true);
    WriteSideUiStatesBlock(out);
  }
  // The editor writes no bytes at all, and a reader at its end must accept that without an error.
  EXPECT_EQ(out.Size(), 0u);
  ByteReader in(out.Bytes());
  ReadSideUiStatesBlock(in);
  EXPECT_TRUE(in.Ok());
}

}  // namespace
}  // namespace qv
