/*
 * Exports and imports the ground elements. One column list, handed to both the writer and the
 * reader, names the 31 single fields first and then the weapon data as six runs of kWeaponSlots
 * columns each.
 */
#include "game/csv/csv_file.h"
#include "game/csv/csv_tables.h"
#include "game/data/ground_element.h"

namespace qv {
namespace {

constexpr auto kGroundElementColumns = [](auto& c, auto& g, int) {
  c("name", g.name), c("id", g.id), c("type", g.type), c("sym", g.sym), c("nat", g.nat), c("maxLoad", g.maxLoad);
  c("loadCost", g.loadCost), c("year", g.year), c("last", g.last), c("lastMonth", g.lastMonth);
  c("range", g.range), c("speed", g.speed), c("dur", g.dur), c("size", g.size), c("relib", g.relib);
  c("armor", g.armor), c("sideArmor", g.sideArmor), c("topArmor", g.topArmor), c("month", g.month);
  c("buildLimit", g.buildLimit), c("men", g.men), c("upgrade", g.upgrade), c("fuelUse", g.fuelUse);
  c("supplyUse", g.supplyUse), c("buildCost", g.buildCost), c("pool", g.pool), c("maxImport", g.maxImport);
  c("importFrom", g.importFrom), c("photo", g.photo), c("expRate", g.expRate);
  c("scrapAfterYear", g.scrapAfterYear);
  // The weapon columns are grouped by property, not by weapon: all "wpn" columns come first, then
  // all "wpnNum", and so on. The values of one weapon share the index i, so "wpnAmmo 2" belongs to
  // "wpn 2" and stands 2 * kWeaponSlots columns after it. Each of the six arrays needs at least
  // kWeaponSlots elements.
  for (int i = 0; i < kWeaponSlots; ++i) c({"wpn %d", i}, g.wpn[i]);
  for (int i = 0; i < kWeaponSlots; ++i) c({"wpnNum %d", i}, g.wpnNum[i]);
  for (int i = 0; i < kWeaponSlots; ++i) c({"wpnAmmo %d", i}, g.wpnAmmo[i]);
  for (int i = 0; i < kWeaponSlots; ++i) c({"wpnRof %d", i}, g.wpnRof[i]);
  for (int i = 0; i < kWeaponSlots; ++i) c({"wpnAcc %d", i}, g.wpnAcc[i]);
  for (int i = 0; i < kWeaponSlots; ++i) c({"wpnFace %d", i}, g.wpnFace[i]);
};

}  // namespace

bool WriteGroundElementCsv(std::string_view fileName) {
  return WriteCsvSlots(fileName, gGroundElements, kGroundElementColumns);
}

bool ReadGroundElementCsv(std::string_view fileName) {
  return ReadCsvSlots(fileName, gGroundElements, kGroundElementColumns);
}

}  // namespace qv
