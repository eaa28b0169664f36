#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "game/data/table.h"

// The database that scenarios share is kept in twenty files, each a container with the blocks of one table.

namespace qv {

// The bit of each file, by which it is found and by which a game notes that its copy was modified.
enum DataFileFlag : std::int32_t {
  kDataScenario = 0x1,  // not a file: the scenario itself
  kDataDevices = 0x2,
  kDataAircraft = 0x4,
  kDataGroundElements = 0x8,
  kDataToe = 0x10,
  kDataLeaders = 0x20,
  kDataTypes = 0x40,
  kDataNations = 0x80,
  kDataPilotNames = 0x100,
  kDataMapRegions = 0x200,
  kDataFactories = 0x400,
  kDataCityOwners = 0x800,
  kDataHexArt = 0x1000,
  kDataMapText = 0x2000,
  kDataHexes = 0x4000,
  kDataCities = 0x8000,
  kDataWeather = 0x10000,
  kDataHexControl = 0x20000,
  kDataUnits = 0x40000,
  kDataAirGroups = 0x80000,
  kDataGameEvents = 0x100000,
};

// What a scenario's start does with the file: it replaces a table, is merged into the map, or is skipped.
enum class DataFileCategory { Database, Map, Situation };

enum class DataFileStatus : std::uint8_t { Ok, Missing, SaveFailed, LoadFailed, Skipped };

struct DataFile_s {
  DataFileFlag flag;
  std::u16string_view title;
  std::span<const int> blocks;  // in the order of the file
  std::u16string_view file;
  DataFileCategory category;

  DataFileStatus status = DataFileStatus::Ok;
  bool isSigned = false;  // the copy last read or written carried the signature
  bool modified = false;  // changed in the editor, and so to be saved
};

class DataFileEntry_c : public DataFile_s {
 public:
  // Reads the file into its tables. With `honourCategory`, map files are merged and situation files skipped.
  void Load(bool honourCategory);
  // Writes the tables to the file.
  void Save();
};

constexpr int kDataFileCount = 20;

extern Table<DataFileEntry_c, kDataFileCount> gDataFiles;

}  // namespace qv
