#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/box_ids.h"
#include "game/data/ids.h"
#include "game/data/names.h"
#include "scenario/name_index.h"
#include "scenario/national_index.h"
#include "scenario/text_table.h"

namespace qv {

// What the map knows of a town that its record has no field for. Ports and rail yards work only as factories, which
// are made from these sizes.
struct Town {
  CityId city = 0;
  int thousands = 0;  // of inhabitants
  int port = 0;
  int railyard = 0;
};

// The content folder, and the names that each stage of the build leaves for the tables of the later ones.
struct Content {
  explicit Content(std::string contentFolder) : folder(std::move(contentFolder)) {}

  std::string folder;

  NameIndex sides{"side", gSideNames};
  NameIndex nations{"nation", gNationNames};
  NameIndex boxes{"theatre box",
                  {{"Western Europe", kBoxWesternEurope},
                   {"Italy", kBoxItaly},
                   {"Afrika", kBoxAfrika},
                   {"Norway", kBoxNorway},
                   {"Balkans", kBoxBalkans},
                   {"Finland", kBoxFinland},
                   {"Axis Reserve", kBoxAxisReserve},
                   {"Garrison", kBoxGarrison},
                   {"Far East", kBoxFarEast},
                   {"Transcaucasus", kBoxTranscaucasus},
                   {"Northern", kBoxNorthern},
                   {"Soviet Reserve", kBoxSovietReserve}}};

  // From the map.
  NameIndex regions{"region"};
  NameIndex places{"place"};  // towns and airfields
  std::vector<Town> towns;
  std::vector<CityId> airfields;  // sites with no town, and as yet no base

  // From the database.
  NameIndex devices{"device"};
  NationalIndex elements{"element"};
  NationalIndex aircraft{"aircraft"};
  NationalIndex templates{"template"};  // by title, the first of its chain; ToeOnDate gives the later ones
  NameIndex leaders{"leader"};          // "Heinz Guderian"
  LeaderId firstInventedLeader = 0;     // those before him are historical

  // `name` is relative to the folder: "map/places.txt".
  std::string Path(std::string_view name) const { return folder + "/" + std::string(name); }
  std::vector<Row> Rows(std::string_view name) const { return ReadTable(Path(name)); }
};

}  // namespace qv
