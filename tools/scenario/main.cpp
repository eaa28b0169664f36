// quorvane-scenario CONTENT GAME_FOLDER
//
// Turns the text tables in CONTENT into the data files and the scenarios of the game folder.
#include <cstdio>
#include <exception>
#include <string>

#include "engine/files/game_folder.h"
#include "game/data/clear.h"
#include "scenario/content.h"
#include "scenario/database/database.h"
#include "scenario/folder_settings.h"
#include "scenario/industry/industry.h"
#include "scenario/map/load_map.h"
#include "scenario/scenarios/scenario.h"
#include "scenario/text_file.h"

namespace qv {
namespace {

// Fills the game's records with what all scenarios share: the map, the database, and industry, which names both.
Content LoadWorld(const std::string& folder) {
  ClearGameData();
  Content content(folder);
  LoadMap(content);
  LoadDatabase(content);
  LoadFactories(content);
  LoadCityOwners(content);
  return content;
}

// The data files are written from the bare world; each scenario then starts from a fresh one.
void BuildGameFolder(const std::string& contentFolder) {
  const std::vector<Row> scenarios = LoadWorld(contentFolder).Rows("scenarios/scenarios.txt");
  WriteDataFiles();
  for (const Row& settings : scenarios) {
    const Content content = LoadWorld(contentFolder);
    const Scenario scenario{content, settings};
    BuildScenario(scenario);
    WriteScenario(scenario);
  }
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: quorvane-scenario CONTENT GAME_FOLDER\n", stderr);
    return 2;
  }
  try {
    qv::SetGameFolder(argv[2]);
    qv::GiveFolderSettings(argv[1]);
    qv::BuildGameFolder(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
