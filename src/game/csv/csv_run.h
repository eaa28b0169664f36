#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The tables that the editor's CSV screen writes and reads, with the file name, the toggle and the last outcome of
// each. Kept while the program runs, never saved.
namespace qv {

inline constexpr int kCsvTableSlots = 18;
inline constexpr int kCsvFileNameBytes = 255;

enum class CsvResult : std::uint8_t { Failed = 0, Success = 1, Skipped = 2, None = 3 };

struct CsvTable {
  int slot;
  std::u16string_view label;
  std::string_view suffix;
  bool (*write)(std::string_view fileName);
  bool (*read)(std::string_view fileName);
};

// In the order of a run: units, templates, cities, leaders, air groups, aircraft, ground elements, devices, map
// texts, pilot names, pilots, city owners, hex art.
extern const std::array<CsvTable, 13> kCsvTables;

// Slot by slot. A name holds at most 254 characters; an empty one means the table has no file.
extern std::array<std::array<char, kCsvFileNameBytes>, kCsvTableSlots> gCsvFileNames;
extern std::array<CsvResult, kCsvTableSlots> gCsvFileResults;
extern std::array<std::uint8_t, kCsvTableSlots> gCsvFileEnabled;

std::string_view CsvFileName(int slot);

// Names the tables that have no file after the scenario, and clears the outcomes shown.
void BuildDefaultCsvNames();
// After a load: every name emptied and every outcome "failed"; the toggles stay.
void ClearCsvFileTable();

// Writes, or reads, each table that is enabled and has a file, and keeps each outcome.
void ExportCsvTables();
void ImportCsvTables();

}  // namespace qv
