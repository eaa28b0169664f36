#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/names.h"
#include "scenario/name_index.h"
#include "scenario/text_table.h"

namespace qv {

// The content folder, and the names that each stage of the build leaves for the tables of the later ones.
struct Content {
  std::string folder;

  NameIndex sides{"side", gSideNames};
  NameIndex nations{"nation", gNationNames};

  // From the map.
  NameIndex regions{"region"};
  NameIndex places{"place"};  // towns and airfields

  // `name` is relative to the folder: "map/places.txt".
  std::string Path(std::string_view name) const { return folder + "/" + std::string(name); }
  std::vector<Row> Rows(std::string_view name) const { return ReadTable(Path(name)); }
};

}  // namespace qv
