// What a location can load and send on its way.

#include <algorithm>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/city/city_capacity.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/hex_chain.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/freight_amounts.h"

namespace qv {
namespace {

// Works out what a location can send, and with how many trucks. Yards, ports and headquarters give
// a capacity in loads, TruckCapacity turns that into a limit on trucks, and
// TrucksAvailableAtLocation narrows it by the trucks and freight at hand. PutTrucksOnRoad then
// books trucks as used, which lowers the room that later calls find. The delivery range and the
// search for a construction unit stand apart from this chain.
constexpr int kLoadsPerYardPoint = 400;
constexpr int kLoadsPerPortPoint = 300;
constexpr int kLeastCapacity = 1000;
constexpr int kMostCapacity = 240'000;
constexpr int kLoadsPerHqElement = 400;
// Indexed by headquarters level from kHqHighCommand on; the first level adds nothing.
constexpr Array<int, 4, kHqHighCommand> kMostHqBonus = {{0, 140'000, 80'000, 20'000}};
constexpr int kCapacityPerTruck = 40;
constexpr int kFreightPerTruck = 6;

int HqCapacityBonus(Hex hex) {
  int bonus = 0;
  for (UnitId id : HexChain(hex)) {
    const unit_s& unit = gUnits[id];
    if (!IsHqLevel(unit.hq) || UnitIsAirHq(id)) continue;
    // The limit applies to each headquarters, and the bonuses in a hex add up. With 60 elements
    // and a limit of 20,000, the 24,000 loads are cut to 20,000.
    bonus += std::min(kMostHqBonus[unit.hq], kLoadsPerHqElement * unit.sqd[0].num);
  }
  return bonus;
}

}  // namespace

int LocationTransportCapacity(CityId location, bool afterDamage) {
  const int facilities = kLoadsPerYardPoint * CityCapacityType109(location, afterDamage) +
                         kLoadsPerPortPoint * CityCapacityType110(location, afterDamage);
  const int base = std::clamp(facilities, kLeastCapacity, kMostCapacity);
  // Headquarters can at most raise the base fivefold: a base of 1000 with a bonus of 20,000 gives
  // 1000 + 4000 = 5000. The sum is capped once more.
  return std::min(base + std::min(4 * base, HqCapacityBonus(CityHex(location))), kMostCapacity);
}

int TruckCapacity(CityId location) {
  const int trucks = LocationTransportCapacity(location, /*afterDamage=*/true) / kCapacityPerTruck;
  // The highest capacity of 240,000 gives 6000 trucks in Logistics mode and 9000 otherwise.
  return gGame.mapMode == MapMode::Logistics ? trucks : trucks * 3 / 2;
}

int TrucksAvailableAtLocation(CityId location) {
  const city_s& city = gCities[location];
  const int room = TruckCapacity(location) - city.trucksUsed;
  if (room < 1) return 0;
  // The pool counts together with the trucks already here. Each truck needs six loads to carry, so
  // 600 loads employ at most 100 trucks.
  return std::min({room, AdjustType108Pool(city.player, 0) + city.trucks, city.freight / kFreightPerTruck});
}

int TrucksAt(CityId location) { return gCities[location].trucks + gCities[location].trucksUsed; }

// Moves trucks from one count to the other, so TrucksAt stays the same.
void PutTrucksOnRoad(CityId location, int trucks) {
  city_s& city = gCities[location];
  city.trucks -= trucks;
  city.trucksUsed += trucks;
  city.commitCountThisTurn += trucks;
  gGame.trucksUsed[city.player] += trucks;
}

int DeliveryRange(Side side) {
  constexpr int kNormalRange = 30;
  const PlayerOptions& options = gGame.options[side];
  // The higher of the two levels is a percentage of the normal range: 150 gives 45, while 80 still
  // gives 30.
  return std::max(kNormalRange, Fraction(kNormalRange, std::max(options.moraleLevel, options.logisticsLevel), 100));
}

UnitId FindKind6UnitAtLocation(CityId location, bool loadedOnly) {
  return FindUnitInHex(CityHex(location), [loadedOnly](UnitId id) {
    const unit_s& unit = gUnits[id];
    if (unit.hq != kHqConstruction || (unit.nat != kNationGermany && unit.nat != kNationSovietUnion)) return false;
    const UnitStatus status = gGame.unitStatus[id];
    if (status == UnitStatus::Loaded) return true;
    // A unit that is not loaded qualifies only with its full movement or its full strategic
    // movement left, and only if the caller accepts empty ones.
    const bool unmoved = unit.cur == unit.move || unit.curStrat == kFullStrategicMove;
    return !loadedOnly && unmoved && status != UnitStatus::AiSecondMark;
  });
}

}  // namespace qv
