/*
 * Writes preference and option files into a temporary game folder, loads them and checks which
 * values survive and which fall back to defaults, then applies the options to a new game.
 * gPreferences and gDefaultGameOptions are both the source of the files and the target of the
 * load, so a test changes them, writes them and compares after loading.
 */
#include "game/state/settings_files.h"

#include "game/state/new_game_options.h"
#include "game/state/preferences.h"
#include "support/game_fixture.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

class Settings : public GameTest {
 protected:
  // The folder member is constructed before this body runs, so the load already happens with the
  // temporary folder in place.
  Settings() { LoadSettingsFiles(false); }
  ~Settings() override { gDefaultGameOptions.clear(); }

  // Copies the first size bytes of the object's memory, so the record must be at least that long.
  // A smaller size produces a truncated file.
  void Write(std::string_view name, const auto& record, std::size_t size = 800) {
    folder.Write("dat/save/" + std::string(name), std::string(reinterpret_cast<const char*>(&record), size));
  }

  TempGameFolder folder;
};

TEST_F(Settings, DamagedPreferencesDiscardBothFilesButMissingOptionsKeepThePreferences) {
  gPreferences.musicVolume = 3;
  gDefaultGameOptions[kSideSoviet].computerRun = 1;
  // Only the preferences are written. The missing option file resets computerRun to 0 but does not
  // cost the player the music volume.
  Write("qelpref.dat", gPreferences);
  LoadSettingsFiles(true);
  EXPECT_EQ(gPreferences.musicVolume, 3);
  EXPECT_EQ(gDefaultGameOptions[kSideSoviet].computerRun, 0);

  gDefaultGameOptions[kSharedOptions].difficulty = kDifficultyHard;
  Write("qelgame.dat", gDefaultGameOptions);
  // One byte short of 800 is enough to reject the preferences, and the intact option file falls
  // with them: the difficulty returns to normal.
  Write("qelpref.dat", gPreferences, 799);
  LoadSettingsFiles(true);
  EXPECT_EQ(gPreferences.musicVolume, 10);
  EXPECT_EQ(gPreferences.hexPopupLocation, -1);
  EXPECT_EQ(gDefaultGameOptions[kSharedOptions].difficulty, kDifficultyNormal);
  EXPECT_EQ(gDefaultGameOptions[kSharedOptions].eastFront, 400);
}

TEST_F(Settings, ValuesOutOfRangeTakeTheirDefaults) {
  gPreferences.scrollSpeed = 0;
  gPreferences.startingZoomLevel = 77;
  gPreferences.unitCounterInfo = 2;
  // Zero is a valid delay and stays, whereas a scroll speed of zero is replaced by 4000.
  gPreferences.messageDelay = 0;
  gDefaultGameOptions[kSideAxis].moraleLevel = -5;
  // 400 is still within range for this level, so it survives next to the rejected -5.
  gDefaultGameOptions[kSideAxis].adminLevel = 400;
  Write("qelpref.dat", gPreferences);
  Write("qelgame.dat", gDefaultGameOptions);
  LoadSettingsFiles(true);
  EXPECT_EQ(gPreferences.scrollSpeed, 4000);
  EXPECT_EQ(gPreferences.startingZoomLevel, 5);
  EXPECT_EQ(gPreferences.unitCounterInfo, 0);
  EXPECT_EQ(gPreferences.messageDelay, 0);
  EXPECT_EQ(gDefaultGameOptions[kSideAxis].moraleLevel, 100);
  EXPECT_EQ(gDefaultGameOptions[kSideAxis].adminLevel, 400);
}

TEST_F(Settings, NewGameTakesTheLevelsAndLocksButKeepsItsModifiedDataMask) {
  AddLand({10, 10}, {12, 12}, kSideAxis);
  const UnitId lockedHq = AddHq("I Corps", kSideAxis, {10, 10});
  const UnitId freedHq = AddHq("1st Army", kSideSoviet, {12, 12});
  const UnitId base = AddAirBase(AddCity("Lida", {11, 11}, kSideAxis));
  gUnits[freedHq].combatSupport = gUnits[base].combatSupport = -1;
  gGame.ModifiedDataMask() = 0x41;
  // The lock covers the Axis headquarters only. The Soviet one gets support 3, and the air base
  // gets 4 although it is on the locked side.
  gDefaultGameOptions[kSideAxis].lockHqSupport = 1;
  ToggleComputerControl(kSideSoviet);
  StepDifficulty(gDefaultGameOptions);

  ApplyNewGameOptions();
  EXPECT_EQ(gGame.ModifiedDataMask(), 0x41);
  EXPECT_EQ(gGame.options[kSideAxis].moraleLevel, 100);
  EXPECT_EQ(gGame.options[kSideAxis].transportLevel, 90);
  EXPECT_EQ(gGame.options[kSideSoviet].transportLevel, 110);
  EXPECT_EQ(gUnits[lockedHq].combatSupport, -1);
  EXPECT_EQ(gUnits[freedHq].combatSupport, 3);
  EXPECT_EQ(gUnits[base].combatSupport, 4);
}

}  // namespace
}  // namespace qv
