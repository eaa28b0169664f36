// The data files of a real game folder against a new game and an old save.
#include <filesystem>
#include <string>

#include "game/data/data_files.h"
#include "game/data/device.h"
#include "game/save/container.h"
#include "game/save/data_file_store.h"
#include "game/save/save_commands.h"
#include "support/built_scenarios.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

TEST(BuiltDataFiles, AChangedDeviceReachesNewGamesNotOldSavesAndAMissingFileIsSaidAndPassedOver) {
  const StartedScenario game(kSmolenskScenario);
  constexpr DeviceId kDevice = 1;
  // A copy, because the array's own name is overwritten below and the check after the resume needs
  // the old one.
  const std::string original(gDevices[kDevice].name.view());
  ASSERT_FALSE(original.empty());
  // Written before the change, so the save holds the device under its old name.
  const std::string save = game.folder.path() + "/dat/save/old.sav";
  ASSERT_TRUE(SaveGameFile(save));

  gDevices[kDevice].name = "Changed Gun";
  DataFileEntry_c& devices = *FindDataFileEntry(kDataDevices);
  devices.Save();
  // A new game takes its devices from the data file, which now has the new name; the resumed save
  // brings its own.
  StartBuiltScenario(kSmolenskScenario, false);
  EXPECT_EQ(gDevices[kDevice].name.view(), "Changed Gun");
  ASSERT_TRUE(ResumeSavedGame(save));
  EXPECT_EQ(gDevices[kDevice].name.view(), original);

  // With the file gone, the start reports it and still reaches turn 1.
  std::filesystem::remove(DataFilePath(devices));
  StartBuiltScenario(kSmolenskScenario, false);
  EXPECT_TRUE(game.frontend.Saw(u"q_device.dat ###"));
  EXPECT_EQ(gGame.turn, 1) << "the scenario starts all the same";
}

}  // namespace
}  // namespace qv
