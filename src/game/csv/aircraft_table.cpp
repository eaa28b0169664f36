#include "game/csv/csv_file.h"
#include "game/csv/csv_tables.h"
#include "game/data/aircraft.h"

#include <cstdio>
#include <utility>

namespace qv {
namespace {

template <class Set>
void WeaponSetColumns(auto& c, Set& set, int k) {
  char name[40];
  const auto column = [&](const char* field, auto& value) {
    std::snprintf(name, sizeof name, "ws%d.%s", k, field);
    c(CsvName(name), value);
  };
  // The four weapon arrays go slot by slot.
  for (int i = 0; i < kWeaponSlots; ++i) {
    char pattern[40];
    for (const auto& [field, value] : {std::pair{"wpn", &set.wpn[i]}, std::pair{"wpnNum", &set.wpnNum[i]},
                                       std::pair{"wpnFace", &set.wpnFace[i]}, std::pair{"wpnAcc", &set.wpnAcc[i]}}) {
      std::snprintf(pattern, sizeof pattern, "ws%d.%s %%d", k, field);
      c(CsvName(pattern, i), *value);
    }
  }
  column("year", set.year), column("month", set.month), column("lastYear", set.lastYear);
  column("lastMonth", set.lastMonth), column("mvrMod", set.mvrMod), column("climbMod", set.climbMod);
  column("sortieAmmoMod", set.sortieAmmoMod), column("sortieFuelMod", set.sortieFuelMod);
  column("endMod", set.endMod), column("altMod", set.altMod), column("spdMod", set.spdMod);
}

template <class Aircraft>
void AircraftColumns(auto& c, Aircraft& a, int) {
  c("name", a.name), c("maxAlt", a.maxAlt), c("nat", a.nat), c("sym", a.sym), c("maxSpeed", a.maxSpeed);
  c("maxSpeedAlt", a.maxSpeedAlt), c("zeroAltSpeed", a.zeroAltSpeed), c("maxAltSpeed", a.maxAltSpeed);
  c("cruSpeed", a.cruSpeed), c("climb", a.climb), c("maxLoad", a.maxLoad), c("endurance", a.endurance);
  c("range", a.range), c("year", a.year), c("mvr", a.mvr), c("armor", a.armor), c("durab", a.durab);
  c("month", a.month), c("type", a.type), c("blank", a.blank), c("upgrade", a.upgrade), c("crew", a.crew);
  c("sortieAmmo", a.sortieAmmo), c("sortieFuel", a.sortieFuel), c("buildCost", a.buildCost), c("pool", a.pool);
  c("buildLimit", a.buildLimit), c("maxImport", a.maxImport), c("importFrom", a.importFrom);
  c("lastYear", a.lastYear), c("lastMonth", a.lastMonth), c("relib", a.relib), c("photo", a.photo);
  c("expRate", a.expRate), c("engineNum", a.engineNum), c("airProfile", a.airProfile);
  for (int i = 0; i < kWeaponSlots; ++i) c({"wpn %d", i}, a.wpn[i]);
  for (int i = 0; i < kWeaponSlots; ++i) c({"wpnNum %d", i}, a.wpnNum[i]);
  for (int i = 0; i < kWeaponSlots; ++i) c({"wpnFace %d", i}, a.wpnFace[i]);
  for (int k = 0; k < kWeaponSets; ++k) WeaponSetColumns(c, a.ws[k], k);
}

}  // namespace

bool WriteAircraftCsv(std::string_view fileName) {
  return WriteCsvSlots(fileName, gAircraft, [](auto& c, const aircraft_s& a, int row) { AircraftColumns(c, a, row); });
}

bool ReadAircraftCsv(std::string_view fileName) {
  return ReadCsvSlots(fileName, gAircraft, [](auto& c, aircraft_s& a, int row) { AircraftColumns(c, a, row); });
}

}  // namespace qv
