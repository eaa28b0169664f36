/*
 * Exports and imports the device table through one column list that both directions share, so a
 * column added or moved there changes the writer and the reader together.
 */
#include "game/csv/csv_file.h"
#include "game/csv/csv_tables.h"
#include "game/data/device.h"

namespace qv {
namespace {

// The comma operator runs its operands from left to right, so the columns come in the order
// written here. The row number is left unnamed because no device column depends on it.
constexpr auto kDeviceColumns = [](auto& c, auto& d, int) {
  c("name", d.name), c("type", d.type), c("sym", d.sym), c("loadCost", d.loadCost), c("range", d.range);
  c("effect", d.effect), c("pen", d.pen), c("acc", d.acc), c("ceiling", d.ceiling), c("antiArmor", d.antiArmor);
  c("antiSoft", d.antiSoft), c("warhead", d.warhead), c("antiAir", d.antiAir), c("rg", d.rg), c("rof", d.rof);
  c("heat", d.heat), c("hvap", d.hvap), c("blast", d.blast), c("dudRate", d.dudRate);
  c("counterDev", d.counterDev), c("counterDT", d.counterDT), c("counterVal", d.counterVal);
  c("counterTVal", d.counterTVal), c("effCeiling", d.effCeiling);
};

}  // namespace

bool WriteDeviceCsv(std::string_view fileName) { return WriteCsvSlots(fileName, gDevices, kDeviceColumns); }

bool ReadDeviceCsv(std::string_view fileName) { return ReadCsvSlots(fileName, gDevices, kDeviceColumns); }

}  // namespace qv
