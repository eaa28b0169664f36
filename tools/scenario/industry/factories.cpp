/*
 * Fills the factory slots of the towns and then has the game's factories built from them. A rail
 * yard goes to a fixed slot; ports, manpower and works each take the first slot still free. A
 * product is a positive number for a ground element and a negative one for an aircraft, and 0
 * marks a free slot.
 */
#include <algorithm>
#include <map>

#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/ground_element.h"
#include "game/factory/factory.h"
#include "scenario/database/cells.h"
#include "scenario/industry/industry.h"

namespace qv {
namespace {

constexpr Month kOpeningMonth{1941, 6};
constexpr int kRailyardSlot = 13;
constexpr int kLargestFactory = 255;
// Every town also recruits for the country around it.
constexpr int kRuralThousands = 40;
constexpr int kEvacuationDamage = 40;

void FillSlot(CityId id, int slot, int product, int size) {
  gCities[id].factory[slot] = product;
  gCities[id].fNum[slot] = size;
}

int AddFactory(CityId id, int product, int size, const SourcePlace& place) {
  const auto& products = gCities[id].factory;
  // Without a free slot, find gives the end, whose index is the kFactorySlots tested below.
  const int slot = static_cast<int>(std::ranges::find(products, 0) - products.begin());
  if (slot == kFactorySlots) place.Fail(Quoted(gCities[id].name) + " has too many factories");
  if (size > kLargestFactory) place.Fail("a factory's size is at most " + std::to_string(kLargestFactory));
  FillSlot(id, slot, product, size);
  return slot;
}

void AddPortsAndRailyards(const Content& content) {
  for (const Town& town : content.towns) {
    // The rail yard must claim slot 13 before AddFactory can give it to something else.
    if (town.railyard > 0) FillSlot(town.city, kRailyardSlot, kElementRailyard, town.railyard);
    if (town.port > 0) AddFactory(town.city, kElementPort, town.port, {});
  }
}

// Shares out each nation's points among its towns.
void AddManpower(const Content& content) {
  for (const Row& row : content.Rows("industry/manpower.txt")) {
    const NationId nation = row.Id("nation", content.nations);
    std::vector<Town> towns = content.towns;
    std::erase_if(towns, [&](const Town& town) { return gCities[town.city].nat != nation; });
    int people = 0;
    for (const Town& town : towns) people += town.thousands + kRuralThousands;
    for (const Town& town : towns) {
      // Half of people is added to round to the nearest: with 100 points, towns of 60 and 10
      // thousand weigh 100 and 50 and get 67 and 33. The floor of 1 can push the sum above the
      // points. A nation without towns never gets here, so people is not 0.
      const int share = (row.Int("points", 1, 10'000) * (town.thousands + kRuralThousands) + people / 2) / people;
      AddFactory(town.city, kElementManpower, std::clamp(share, 1, kLargestFactory), row.place());
    }
  }
}

int ProductNamed(const Content& content, CityId city, std::string_view name, const SourcePlace& place) {
  const NationId nation = gCities[city].nat;
  // Aircraft are tried first, so a name known to both lists is taken as an aircraft.
  if (content.aircraft.Has(nation, name)) return -content.aircraft.IdOf(nation, name, place);
  return content.elements.IdOf(nation, name, place);
}

Month FirstMonthOf(int product) {
  if (product < 0) return {gAircraft[-product].year, gAircraft[-product].month};
  return {gGroundElements[product].year, gGroundElements[product].month};
}

void ScheduleEvacuation(const Content& content, const Row& row, factory_s& factory) {
  const Date date = row.DateAt("leaves");
  factoryChange_s& move = factory.changes.emplace_back();
  move.year = date.year;
  move.month = date.month;
  move.day = date.day;
  move.targetCity = row.Id("for", content.places);
  move.newSize = factory.size;
  move.addDamage = kEvacuationDamage;
  move.newDelay = row.Int("weeks", 1, 52);
}

void AddWorks(const Content& content, const Row& row) {
  const CityId city = row.Id("place", content.places);
  // A product that first appears in 1942 is entered with size 0, whatever count the row gives.
  for (const Counted& works : ParseCounted(row.Text("factories"), kFactorySlots, row.place())) {
    const int product = ProductNamed(content, city, works.name, row.place());
    // A slot of size 0 opens by itself when its product appears.
    const int slot = AddFactory(city, product, FirstMonthOf(product) > kOpeningMonth ? 0 : works.count, row.place());
    if (!row.Has("for")) continue;
    // The new slot must be in gFactories before FindFactory can look for it.
    RebuildCityFactories(city);
    ScheduleEvacuation(content, row, gFactories[FindFactory(city, slot)]);
  }
}

}  // namespace

void LoadFactories(const Content& content) {
  AddPortsAndRailyards(content);
  AddManpower(content);
  for (const Row& row : content.Rows("industry/factories.txt")) AddWorks(content, row);
  // Comes last, so that it sees the slots that the steps above have filled.
  for (const Town& town : content.towns) RebuildCityFactories(town.city);
}

}  // namespace qv
