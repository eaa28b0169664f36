/*
 * Writes and reads the city table as CSV, with kCityColumns naming every column once for the
 * header, the writer and the reader. The plain fields come first and the factory arrays last, and
 * a reader relies on exactly this order, since it passes over the header's names.
 */
#include "game/csv/csv_file.h"
#include "game/csv/csv_tables.h"
#include "game/data/city.h"

namespace qv {
namespace {

// `c` is the visitor and `y` the city record; the row index is not needed. On reading, a number
// too large for its field keeps only its low bits, so 300 read into an 8-bit unsigned field
// becomes 44.
constexpr auto kCityColumns = [](auto& c, auto& y, int) {
  // A comma inside a name is written as a blank, so such a name comes back from the file changed.
  c("name", y.name), c("player", y.player), c("type", y.type), c("sym", y.sym), c("ix", y.ix), c("x", y.x);
  c("y", y.y), c("prim", y.prim), c("nat", y.nat), c("size", y.size), c("capacity", y.capacity);
  c("cityDamage", y.cityDamage), c("comDamage", y.comDamage), c("factoryValue", y.factoryValue);
  c("capVis", y.capVis), c("damageVis", y.damageVis), c("airVis", y.airVis), c("bbVis", y.bbVis);
  c("haaVis", y.haaVis), c("laaVis", y.laaVis), c("fires", y.fires), c("smoke", y.smoke);
  c("markers", y.markers), c("units", y.units), c("targeted", y.targeted), c("oilStore", y.oilStore);
  c("fuelStore", y.fuelStore), c("railValue", y.railValue), c("portValue", y.portValue);
  c("railDamageVis", y.railDamageVis), c("timeAfterPhoto", y.timeAfterPhoto), c("suffix", y.suffix);
  c("fired", y.fired), c("radarDev", y.radarDev), c("radarJam", y.radarJam), c("aa", y.aa);
  c("balloon", y.balloon), c("aircraft", y.aircraft), c("supplyStore", y.supplyStore);
  c("supplyReq", y.supplyReq), c("resourceReq", y.resourceReq), c("fuelReq", y.fuelReq), c("oilReq", y.oilReq);
  c("recruits", y.recruits), c("depotDetect", y.depotDetect), c("maxDetect", y.maxDetect), c("pop", y.pop);
  c("oil", y.oil), c("resourceStore", y.resourceStore), c("resource", y.resource);
  c("linkedToMain", y.linkedToMain), c("abUnit", y.abUnit), c("abSize", y.abSize), c("abDamage", y.abDamage);
  c("supplyDumpNum", y.supplyDumpNum), c("supplyReqProd", y.supplyReqProd), c("notOnMapArt", y.notOnMapArt);
  c("temporaryPort", y.temporaryPort), c("inAirRange", y.inAirRange), c("freight", y.freight);
  c("trucks", y.trucks), c("trucksUsed", y.trucksUsed), c("railPoints", y.railPoints), c("depot", y.depot);
  c("freightSource", y.freightSource), c("portPoints", y.portPoints), c("tempPortHq", y.tempPortHq);
  c("freightLost", y.freightLost), c("priority", y.priority), c("abBuildPct", y.abBuildPct);
  c("temporaryDepot", y.temporaryDepot), c("freightTurn", y.freightTurn);
  // Six arrays of kFactorySlots columns each, one after the other: every factory column stands
  // before the first fNum column. A change of kFactorySlots thus shifts the later arrays and
  // alters the number of fields a line must have.
  for (int i = 0; i < kFactorySlots; ++i) c({"factory %d", i}, y.factory[i]);
  for (int i = 0; i < kFactorySlots; ++i) c({"fNum %d", i}, y.fNum[i]);
  for (int i = 0; i < kFactorySlots; ++i) c({"damage %d", i}, y.damage[i]);
  for (int i = 0; i < kFactorySlots; ++i) c({"delay %d", i}, y.delay[i]);
  for (int i = 0; i < kFactorySlots; ++i) c({"repair %d", i}, y.repair[i]);
  for (int i = 0; i < kFactorySlots; ++i) c({"facDamageVis %d", i}, y.facDamageVis[i]);
};

}  // namespace

// Every slot of the location table; its count is neither written nor read.
bool WriteCityCsv(std::string_view fileName) { return WriteCsvSlots(fileName, gCities.cities, kCityColumns); }

bool ReadCityCsv(std::string_view fileName) { return ReadCsvSlots(fileName, gCities.cities, kCityColumns); }

}  // namespace qv
