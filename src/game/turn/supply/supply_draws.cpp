/*
 * Brings ammunition, fuel and supplies from depots to single units, paying out of a side's pool as
 * well as the depot's freight. Each draw function asks MayDraw, sizes an order in loads, lets
 * FirstDepot pick where to start and leaves the shipping to Fetch. The two resupply functions at
 * the end run those draws over many units. FirstDepot starts from unit.supplyDumpCity and Fetch
 * rewrites it after a filled order, so one draw steers the next.
 */
#include "game/turn/supply/supply_draws.h"

#include <algorithm>
#include <vector>

#include "game/data/city.h"
#include "game/data/unit_codes.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/unit_deliveries.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/supply/stock_delivery.h"

namespace qv {
namespace {

constexpr int kOwnDepotRange = 9;
constexpr int kAirBaseDepotRange = 2;
// An air base draws at least this many of a ground unit's portions.
constexpr int kAirBasePortions = 3;

bool IsAirBase(const unit_s& unit) { return unit.hq == kHqAirBase; }

bool IsAirlift() { return gGame.mapMode == MapMode::AirTransport; }

// While a side is giving its orders, its ground units live on what they have.
bool MayDraw(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.player == gGame.side && gGame.mapMode == MapMode::Move && !IsAirBase(unit)) return false;
  return IsUnitOnTracedHex(id);
}

// In the enemy's turn a unit draws only when it runs low.
bool IsLowEnough(const unit_s& unit, const Stock& stock, int airBasePercent) {
  if (unit.player == gGame.side) return true;
  const int percent = IsAirBase(unit) ? airBasePercent : 50;
  return unit.*stock.held / kPoundsPerLoad <= PercentOf(unit.*stock.need / kPoundsPerLoad, percent);
}

// The unit's own depot when it has freight and is near enough, else the best for `loads`; 0 when that has none.
CityId FirstDepot(UnitId id, int loads, bool anyDistance) {
  const unit_s& unit = gUnits[id];
  CityId depot = unit.supplyDumpCity;
  // An airlift does not search: it uses the unit's depot at whatever distance, or none when that
  // has no freight.
  if (!IsAirlift()) {
    const int range = IsAirBase(unit) ? kAirBaseDepotRange : kOwnDepotRange;
    const bool serves =
        depot > 0 && gCities.get(depot).freight > 0 && (anyDistance || DistanceUnitToHex(id, CityHex(depot)) <= range);
    if (!serves) depot = FindSupplyDepotForUnit(0, id, loads);
  }
  return depot > 0 && gCities.get(depot).freight > 0 ? depot : 0;
}

struct Draw {
  UnitId unit;
  const Stock& stock;
  int loads;
  bool fromOtherSide;
  // It looks only for depots that hold the whole amount, and tries once more after one that sent nothing.
  bool insistent;

  Side Payer() const { return fromOtherSide ? OtherSide(gGame.side) : gUnits[unit].player; }
  // A change of 0 just reads the pool. For an order of 10 loads the unit's own side must have 11,
  // the other side only 10.
  bool IsCovered() const { return stock.pool(Payer(), 0) >= (fromOtherSide ? loads : loads + 1); }
};

// Answers the pounds of the last shipment.
int Fetch(Draw draw, CityId depot) {
  unit_s& unit = gUnits[draw.unit];
  int pounds = 0;
  int emptyShipmentsLeft = draw.insistent ? 2 : 1;
  while (depot > 0 && draw.IsCovered()) {
    const int offered = ShipFreightFromDepot(depot, draw.unit, draw.loads, false);
    const int shipped = std::max(0, std::min(offered, gCities[depot].freight));
    BookFreightToUnit(depot, shipped);
    // Pool and depot pay for what was sent, and the order shrinks by the same amount, so loads
    // that fail to arrive are not ordered again.
    draw.stock.pool(draw.Payer(), -shipped);
    draw.loads -= shipped;
    pounds = RollArrivingLoads(draw.unit, depot, shipped) * kPoundsPerLoad;

    std::int32_t& held = unit.*draw.stock.held;
    held += pounds;
    if (held < 0) {
      held = 0;
      break;
    }
    if (IsAirlift()) break;
    // Only a depot that completes the order becomes the unit's own; an airlift has left the loop
    // before this.
    if (draw.loads < 1) unit.supplyDumpCity = depot;
    if (draw.loads < 1 || draw.fromOtherSide || (shipped == 0 && --emptyShipmentsLeft == 0)) break;
    depot = FindSupplyDepotForUnit(0, draw.unit, draw.insistent ? draw.loads : 0);
  }
  return pounds;
}

void FetchCombatStock(UnitId id, const Stock& stock, int loads, bool fromOtherSide) {
  const unit_s& unit = gUnits[id];
  // An air base asks for its whole shortage when that is larger: with a portion of 4 loads, a gap
  // of 20 orders 20, a gap of 9 orders 12.
  if (IsAirBase(unit))
    loads = std::max(kAirBasePortions * loads, (unit.*stock.need - unit.*stock.held) / kPoundsPerLoad);
  Fetch({.unit = id, .stock = stock, .loads = loads, .fromOtherSide = fromOtherSide, .insistent = true},
        FirstDepot(id, loads, false));
}

}  // namespace

void DrawSupplyForUnit(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (!MayDraw(id) || !IsLowEnough(unit, kAmmoStock, 10)) return;
  FetchCombatStock(id, kAmmoStock, unit.aNeed / 5 / kPoundsPerLoad + 1, false);
}

void DrawFuelForUnit(UnitId id, bool fromOtherSide, int percent) {
  const unit_s& unit = gUnits[id];
  if (percent < 1 || !MayDraw(id) || !IsLowEnough(unit, kFuelStock, 33)) return;
  const int pounds = PercentOf(std::int64_t{unit.fNeed} - unit.fuel, percent);
  if (pounds > 0) FetchCombatStock(id, kFuelStock, pounds / kPoundsPerLoad + 1, fromOtherSide);
}

int TopUpSupplyForUnit(UnitId id, bool fromOtherSide) {
  if (!MayDraw(id)) return 0;
  const CityId depot = FirstDepot(id, 0, true);
  const unit_s& unit = gUnits[id];
  const int fifthOfGap = (unit.sNeed - unit.sup) / 5;
  int pounds = unit.sNeed / 5;
  if (IsAirBase(unit)) pounds = std::max(kAirBasePortions * pounds, fifthOfGap);
  // With a need of 1000 and 600 in stock, a ground unit orders 200 pounds, an air base 600, and a
  // draw on the other side's pool 80.
  if (fromOtherSide) pounds = fifthOfGap;
  if (pounds <= 0) return 0;
  const int loads = pounds / kPoundsPerLoad + 1;
  return Fetch({.unit = id, .stock = kSupplyStock, .loads = loads, .fromOtherSide = fromOtherSide, .insistent = false},
               depot);
}

void ResupplyLowUnits(Side side) {
  const std::vector<UnitId> units = UnitsOfSide(side);
  for (int priority = kMaxSupplyPriority; priority >= 0; --priority) {
    for (UnitId id : units) {
      const unit_s& unit = gUnits[id];
      if (unit.priority == priority && unit.delay < 1 && unit.ammo < unit.aNeed / 2 && IsUnitOnMap(id)) {
        DrawSupplyForUnit(id);
      }
    }
  }
}

void ResupplyUnitsAtCity(CityId city) {
  std::vector<UnitId> units = UnitsOfSide(gCities[city].player);
  std::erase_if(units, [&](UnitId id) { return !IsUnitOnMap(id) || DistanceUnitToHex(id, CityHex(city)) > 1; });
  // The rising threshold serves the emptiest first: a unit with 25 percent of its ammunition is
  // passed over at 10 and 20 and first draws at 30.
  for (int percent = 10; percent <= 90; percent += 10) {
    for (UnitId id : units) {
      unit_s& unit = gUnits[id];
      // Units with an hq above kHqNone wait for the pass at 90 and take what the others left.
      if (unit.hq > kHqNone && percent <= 80) continue;
      // Set again in each pass, because Fetch may have moved the unit to another depot.
      unit.supplyDumpCity = city;
      if (unit.ammo < PercentOf(unit.aNeed, percent)) DrawSupplyForUnit(id);
      if (unit.fuel < PercentOf(unit.fNeed, percent)) DrawFuelForUnit(id);
      if (unit.sup < PercentOf(unit.sNeed, percent)) TopUpSupplyForUnit(id);
    }
  }
}

}  // namespace qv
