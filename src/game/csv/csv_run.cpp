/*
 * Runs the CSV export and import of the scenario tables from one list that pairs each table with
 * its writer and reader. Names, toggles and outcomes sit in three arrays indexed by slot, which a
 * run reads and then updates with one outcome per table. Default names go only into empty fields,
 * so a name already set outlives a change of scenario until ClearCsvFileTable empties it.
 */
#include "game/csv/csv_run.h"

#include <algorithm>
#include <cstring>

#include "game/csv/csv_tables.h"
#include "game/data/game_record.h"

namespace qv {

// Slots 8 to 12 have no entry, so position and slot differ: map texts are at index 8 but use slot
// 13. The arrays below are indexed by slot, which must stay under kCsvTableSlots.
const std::array<CsvTable, 13> kCsvTables{{
    {0, u"Units:", "_unit.csv", WriteUnitCsv, ReadUnitCsv},
    {1, u"OB types:", "_ob.csv", WriteObCsv, ReadObCsv},
    {2, u"Cities:", "_city.csv", WriteCityCsv, ReadCityCsv},
    {3, u"Leaders:", "_leader.csv", WriteLeaderCsv, ReadLeaderCsv},
    {4, u"Air Groups:", "_airgroup.csv", WriteAirGroupCsv, ReadAirGroupCsv},
    {5, u"Aircraft:", "_aircraft.csv", WriteAircraftCsv, ReadAircraftCsv},
    {6, u"Ground Elements:", "_ground.csv", WriteGroundElementCsv, ReadGroundElementCsv},
    {7, u"Devices:", "_device.csv", WriteDeviceCsv, ReadDeviceCsv},
    {13, u"MAP Text:", "_MapText.csv", WriteMapTextCsv, ReadMapTextCsv},
    {14, u"Pilot Name:", "_PilotName.csv", WritePilotNameCsv, ReadPilotNameCsv},
    {15, u"Pilot:", "_Pilot.csv", WritePilotCsv, ReadPilotCsv},
    {16, u"City Owner:", "_cityOwner.csv", WriteCityOwnerCsv, ReadCityOwnerCsv},
    {17, u"Hex Art:", "_hexArt.csv", WriteHexArtCsv, ReadHexArtCsv},
}};

std::array<std::array<char, kCsvFileNameBytes>, kCsvTableSlots> gCsvFileNames{};
// Zero is CsvResult::Failed, so until the first fill each slot reads as failed, not as None.
std::array<CsvResult, kCsvTableSlots> gCsvFileResults{};
std::array<std::uint8_t, kCsvTableSlots> gCsvFileEnabled{};

namespace {

void SetFileName(int slot, std::string_view name) {
  auto& field = gCsvFileNames[slot];
  // The last byte is kept for the closing zero: a name of 300 characters is cut to 254.
  const std::size_t length = std::min(name.size(), field.size() - 1);
  field.fill(0);
  std::memcpy(field.data(), name.data(), length);
}

// The member pointer picks write or read, so both directions share the same rules for skipping and
// outcomes. A failed table does not stop those after it, and slots without an entry stay None.
void RunTables(bool (*CsvTable::*run)(std::string_view)) {
  gCsvFileResults.fill(CsvResult::None);
  for (const CsvTable& table : kCsvTables) {
    const std::string_view name = CsvFileName(table.slot);
    if (name.empty() || gCsvFileEnabled[table.slot] == 0) {
      gCsvFileResults[table.slot] = CsvResult::Skipped;
    } else {
      gCsvFileResults[table.slot] = (table.*run)(name) ? CsvResult::Success : CsvResult::Failed;
    }
  }
}

}  // namespace

std::string_view CsvFileName(int slot) {
  const auto& field = gCsvFileNames[slot];
  return {field.data(), strnlen(field.data(), field.size())};
}

void BuildDefaultCsvNames() {
  gCsvFileResults.fill(CsvResult::None);
  const std::string_view scenario(gGame.scenarioName, strnlen(gGame.scenarioName, sizeof gGame.scenarioName));
  for (const CsvTable& table : kCsvTables) {
    // With the scenario name "Alpha", slot 0 becomes "Alpha_unit.csv".
    if (CsvFileName(table.slot).empty()) SetFileName(table.slot, std::string(scenario) + std::string(table.suffix));
  }
}

void ClearCsvFileTable() {
  for (auto& name : gCsvFileNames) name.fill(0);
  gCsvFileResults.fill(CsvResult::Failed);
}

void ExportCsvTables() { RunTables(&CsvTable::write); }
void ImportCsvTables() { RunTables(&CsvTable::read); }

}  // namespace qv
