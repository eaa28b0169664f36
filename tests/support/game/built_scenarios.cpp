#include "support/built_scenarios.h"

#include <filesystem>
#include <stdexcept>

#include "engine/files/game_folder.h"
#include "engine/text/unicode.h"
#include "game/data/clear.h"
#include "game/data/data_files.h"
#include "game/data/game_options.h"
#include "game/save/random_streams.h"
#include "game/save/save_commands.h"
#include "game/save/save_folders.h"
#include "game/state/new_game_options.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

void UseNormalLevels() {
  if (gDefaultGameOptions[kSideAxis].moraleLevel > 0) return;
  gDefaultGameOptions[kSharedOptions].difficulty = kDifficultyNormal;
  ApplyDifficultyPresets(gDefaultGameOptions);
}

}  // namespace

void LinkBuiltGameFolder(const TempGameFolder& folder) {
  const fs::path built = fs::path(QUORVANE_GAME_FOLDER) / "dat";
  if (!fs::exists(built / "scen")) throw std::runtime_error("build the target game-folder first");
  const fs::path dat = fs::path(folder.path()) / "dat";
  fs::create_directories(dat / "save");
  for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
    const fs::path name = entry.path().filename();
    if (name == "save") continue;
    if (name == "scen" || name == "GenData" || name == "csv") {
      // The game keeps its temporary files here, the editor its scenarios and its data files, the report its exports:
      // a test that writes them must leave the built folder as it was.
      fs::copy(entry, dat / name, fs::copy_options::recursive);
      // One time for all, so that the list by date has one order on every run, however the copying fell.
      const fs::file_time_type copied = fs::file_time_type::clock::now();
      for (const fs::directory_entry& file : fs::recursive_directory_iterator(dat / name)) {
        fs::last_write_time(file.path(), copied);
      }
    } else if (entry.is_directory()) {
      fs::create_directory_symlink(entry, dat / name);
    } else {
      fs::copy_file(entry, dat / name, fs::copy_options::overwrite_existing);
    }
  }
}

void StartBuiltScenario(std::string_view name, bool openMap) {
  FixRandomSeed(1);
  UseNormalLevels();
  gReturnScreen = openMap ? kWindowMainMenu : kNoWindow;
  gCurrentScreen = kWindowScenarioList;
  if (!DispatchLoadGame(MakePath(Folder::Scenario, u"%s.scn", FromUtf8(name)), openMap)) {
    throw std::runtime_error("cannot start " + std::string(name));
  }
}

void ForgetStartedScenario() {
  ClearGameData();
  FixRandomSeed(std::nullopt);
  gDefaultGameOptions = {};
  for (DataFile_s& file : gDataFiles) file.isSigned = false;
  gCurrentGameFolder.clear();
  gCurrentScreen = gReturnScreen = kNoWindow;
  gGameInProgress = gJustLoaded = false;
}

StartedScenario::StartedScenario(std::string_view name) {
  ResetTestGame();
  LinkBuiltGameFolder(folder);
  StartBuiltScenario(name, /*openMap=*/false);
}

StartedScenario::~StartedScenario() { ForgetStartedScenario(); }

}  // namespace qv
