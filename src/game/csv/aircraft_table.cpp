/*
 * Writes and reads the aircraft table as CSV through one column list, kAircraftColumns, which
 * calls WeaponSetColumns for each weapon set. Both directions run the same calls in the same
 * order, and that order alone ties a value to its field.
 */
#include "game/csv/csv_file.h"
#include "game/csv/csv_tables.h"
#include "game/data/aircraft.h"
namespace qv {
namespace {

template <class Set>
void WeaponSetColumns(auto& c, Set& set, int k) {
  // The four weapon arrays go slot by slot.
  for (int i = 0; i < kWeaponSlots; ++i) {
    c({"ws%d.wpn %d", k, i}, set.wpn[i]), c({"ws%d.wpnNum %d", k, i}, set.wpnNum[i]);
    c({"ws%d.wpnFace %d", k, i}, set.wpnFace[i]), c({"ws%d.wpnAcc %d", k, i}, set.wpnAcc[i]);
  }
  c({"ws%d.year", k}, set.year), c({"ws%d.month", k}, set.month), c({"ws%d.lastYear", k}, set.lastYear);
  c({"ws%d.lastMonth", k}, set.lastMonth), c({"ws%d.mvrMod", k}, set.mvrMod);
  c({"ws%d.climbMod", k}, set.climbMod), c({"ws%d.sortieAmmoMod", k}, set.sortieAmmoMod);
  c({"ws%d.sortieFuelMod", k}, set.sortieFuelMod), c({"ws%d.endMod", k}, set.endMod);
  c({"ws%d.altMod", k}, set.altMod), c({"ws%d.spdMod", k}, set.spdMod);
}

constexpr auto kAircraftColumns = [](auto& c, auto& a, int) {
  c("name", a.name), c("maxAlt", a.maxAlt), c("nat", a.nat), c("sym", a.sym), c("maxSpeed", a.maxSpeed);
  c("maxSpeedAlt", a.maxSpeedAlt), c("zeroAltSpeed", a.zeroAltSpeed), c("maxAltSpeed", a.maxAltSpeed);
  c("cruSpeed", a.cruSpeed), c("climb", a.climb), c("maxLoad", a.maxLoad), c("endurance", a.endurance);
  c("range", a.range), c("year", a.year), c("mvr", a.mvr), c("armor", a.armor), c("durab", a.durab);
  c("month", a.month), c("type", a.type), c("blank", a.blank), c("upgrade", a.upgrade), c("crew", a.crew);
  c("sortieAmmo", a.sortieAmmo), c("sortieFuel", a.sortieFuel), c("buildCost", a.buildCost), c("pool", a.pool);
  c("buildLimit", a.buildLimit), c("maxImport", a.maxImport), c("importFrom", a.importFrom);
  c("lastYear", a.lastYear), c("lastMonth", a.lastMonth), c("relib", a.relib), c("photo", a.photo);
  c("expRate", a.expRate), c("engineNum", a.engineNum), c("airProfile", a.airProfile);
  // Unlike in the weapon sets, each array is listed whole before the next. Joining the loops would
  // change the column order.
  for (int i = 0; i < kWeaponSlots; ++i) c({"wpn %d", i}, a.wpn[i]);
  for (int i = 0; i < kWeaponSlots; ++i) c({"wpnNum %d", i}, a.wpnNum[i]);
  for (int i = 0; i < kWeaponSlots; ++i) c({"wpnFace %d", i}, a.wpnFace[i]);
  for (int k = 0; k < kWeaponSets; ++k) WeaponSetColumns(c, a.ws[k], k);
};

}  // namespace

bool WriteAircraftCsv(std::string_view fileName) { return WriteCsvSlots(fileName, gAircraft, kAircraftColumns); }

// Lines go straight into gAircraft, so a false result after a short line leaves the earlier rows
// already replaced.
bool ReadAircraftCsv(std::string_view fileName) { return ReadCsvSlots(fileName, gAircraft, kAircraftColumns); }

}  // namespace qv
