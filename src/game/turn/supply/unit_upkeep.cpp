/*
 * Looks after what a unit carries: trucks, supplies, fuel, and its place inside a fort. The HQ
 * upkeep may first shed stocks into the nearest linked city, then works out the trucks needed for
 * what is left and draws the shortfall from the side's pool. That order matters, because the
 * stocks are edited in place and the need is computed from them.
 */
#include "game/turn/supply/unit_upkeep.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/side_pools.h"

namespace qv {
namespace {

// What an HQ keeps in its first three element slots.
struct HqTrain {
  static constexpr int kStockPerTruck = 10;

  // These are references into the unit's element slots, so a write here changes the HQ itself.
  std::int16_t& staff;
  std::int16_t& supplies;
  std::int16_t& fuel;

  explicit HqTrain(unit_s& hq) : staff(hq.sqd[0].num), supplies(hq.sqd[1].num), fuel(hq.sqd[2].num) {}

  int TrucksForStocks() const { return (supplies + fuel) / kStockPerTruck; }
};

void LeaveStocksInNearestCity(UnitId hq, int percent) {
  HqTrain train(gUnits[hq]);
  const int supplies = train.supplies * percent / 100;
  const int fuel = train.fuel * percent / 100;
  if (supplies + fuel <= 0) return;
  // With no linked city the share still comes off the HQ below and is credited nowhere.
  if (const CityId city = NearestLinkedOwnCity(hq); city > 0) {
    gCities[city].supplyStore += supplies;
    gCities[city].fuelStore += fuel;
  }
  train.supplies -= supplies;
  train.fuel -= fuel;
}

}  // namespace

bool IsUnitObType15Or16(UnitId unit) {
  const int type = ToeOf(unit).type;
  return type == kToeTypeEngineer || type == kToeTypeConstruction;
}

bool IsUnitEmpty(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  if (unit.type < 1) return true;
  if (ToeOf(unit).obClass == kToeClassCityFort) return false;
  return std::ranges::none_of(unit.sqd,
                              [](const elementSlot_s& slot) { return slot.u > 0 && slot.num + slot.dam > 0; });
}

void DetachUnitFromCarrier(UnitId id) {
  unit_s& unit = gUnits[id];
  if (unit.attachedToFort <= 0) return;
  const unit_s& carrier = gUnits.get(unit.attachedToFort);
  unit.x = carrier.x;
  unit.y = carrier.y;
  unit.attachedToFort = 0;
  RebuildHexStacks();
}

CityId NearestLinkedOwnCity(UnitId unit) {
  CityId nearest = 0;
  int shortest = std::numeric_limits<int>::max();
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != gUnits[unit].player || city.x <= 0 || !city.linkedToMain) continue;
    const int distance = DistanceUnitToHex(unit, city.hex());
    if (distance < shortest) {
      shortest = distance;
      nearest = id;
    }
  }
  return nearest;
}

void HqStockAndTruckUpkeep(UnitId id, int movesUsed) {
  unit_s& hq = gUnits[id];
  if (hq.move <= 0 || !IsHqLevel(hq.hq)) return;
  HqTrain train(hq);

  // An adjustment of 0 only reads the pool. Once it is below a third of the side's reserve, the HQ
  // sheds everything, however many trucks it has.
  if (AdjustType108Pool(hq.player, 0) < gGame.truckReserve[hq.player] / 3) {
    LeaveStocksInNearestCity(id, 100);
  } else if (hq.truck < train.staff + train.TrucksForStocks()) {
    // The share shed follows the length of the move: 4 of 16 points leaves 25 percent behind.
    LeaveStocksInNearestCity(id, std::min(100, movesUsed * 100 / hq.move));
  }

  // Counts points spent earlier as well as this move. With 16 points in all, 10 left and 2 used
  // now, the result is 100 - 800 / 16 = 50, so only half of the stock trucks are added to the
  // staff's.
  const int percentMoved = 100 - std::max(0, hq.cur - movesUsed) * 100 / hq.move;
  hq.vNeed = train.staff + percentMoved * train.TrucksForStocks() / 100;
  if (hq.truck >= hq.vNeed) return;
  if (TakeTrucksFromPool(hq.vNeed - hq.truck, hq.player)) {
    hq.truck = hq.vNeed;
  } else {
    // If the pool refuses, the stocks still carried are wiped, not left in a city.
    train.supplies = train.fuel = 0;
  }
}

}  // namespace qv
