/*
 * Runs the loading stages in the order of their needs, and saves the finished records as data
 * files. Devices come before ground elements and aircraft, which look up their weapons by name.
 */
#include "scenario/database/database.h"

#include <filesystem>

#include "engine/scoped_value.h"
#include "game/data/data_files.h"
#include "game/save/data_file_store.h"
#include "game/state/run_flags.h"
#include "scenario/database/stages.h"

namespace qv {

void LoadDatabase(Content& content) {
  LoadNations(content);
  LoadWeather(content);
  LoadMoveCosts(content);
  LoadDevices(content);
  LoadGroundElements(content);
  LoadAircraft(content);
  LoadTemplates(content);
  LoadPeople(content);
  LoadTheaterBoxes(content);
}

void WriteDataFiles() {
  // Only the editor signs its files, and without that every game would report modified data.
  const ScopedValue asEditor(gEditorActive, true);
  const ScopedValue signing(gSignDataFiles, true);
  for (DataFileEntry_c& file : gDataFiles) {
    const std::string path = DataFilePath(file);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    file.Save();
    // Save reports through the status, so it is checked after each file, and a failure names the
    // path.
    if (file.status != DataFileStatus::Ok) SourcePlace{path}.Fail("cannot be written");
  }
}

}  // namespace qv
