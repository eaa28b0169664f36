// Where a unit draws its stocks, what their lack costs it, and how they are shared out.

#include <algorithm>
#include <optional>

#include "game/data/city.h"
#include "game/data/supply_records.h"
#include "game/data/unit.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/supply/flood_rules.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/supply/unit_stocks.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/unit_deliveries.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/side_pools.h"

namespace qv {
namespace {

// Cities whose source has an id from here on are not drawn from.
constexpr CityId kFirstOutlyingSource = 1000;
// The search for the nearest city starts from one more than this, so a city at a distance of 999
// or beyond is never chosen.
constexpr int kFarthestCity = 998;
constexpr int kPseudoUnitMorale = 99;

// Where one kind of stock is kept.
struct StockAccount {
  // Called with a delta of 0, it serves to read the pool without changing it.
  int (*adjustPool)(Side side, int delta);
  std::int32_t city_s::*store;
  std::int32_t city_s::*need;
};

constexpr StockAccount kSupplyAccount{AdjustSupplyPool, &city_s::supplyStore, &city_s::supplyReq};
constexpr StockAccount kFuelAccount{AdjustFuelPool, &city_s::fuelStore, &city_s::fuelReq};

// Moves one amount through all the books together: for 30, the city's freight and the side's pool
// drop by 30, its store rises by 30, and the ledger notes 30 as used. Callers check beforehand
// that the freight and the pool can bear it.
void TurnFreightIntoStock(CityId id, const StockAccount& account, Side side, int amount) {
  gCities[id].freight -= amount;
  AddToLocationLedger(id, amount, LedgerColumn::Used, FreightUsage::Misc);
  account.adjustPool(side, -amount);
  gCities[id].*account.store += amount;
}

// The depot, when it delivers the whole amount.
std::optional<CityId> DrawFromDepot(UnitId id, const StockAccount& account, int amount) {
  unit_s& unit = gUnits[id];
  // The pool must hold more than the amount: with exactly 50 left, a request for 50 goes on to the
  // cities, where TopUp accepts an equal pool.
  if (account.adjustPool(unit.player, 0) <= amount) return std::nullopt;
  const CityId depot = FindSupplyDepotForUnit(0, id, 0);
  const int delivered = depot > 0 ? ShipFreightFromDepot(depot, id, amount, false) : 0;
  if (depot > 0) TurnFreightIntoStock(depot, account, unit.player, delivered);
  if (delivered < amount) return std::nullopt;
  // Noted only after a full delivery, so a unit supplied from the cities keeps its earlier
  // supplyDumpCity.
  unit.supplyDumpCity = depot;
  return depot;
}

bool MayDrawFrom(const city_s& city, const unit_s& unit) {
  return city.player == unit.player && IsOnRailNetwork(city.hex()) && gTraceSource[city.hex()] < kFirstOutlyingSource &&
         (city.nat != kNationFinland || unit.nat == kNationFinland);
}

// True when the city has the amount to spare, if need be out of its freight.
bool TopUp(CityId id, const StockAccount& account, Side side, int amount) {
  const city_s& city = gCities[id];
  // What is spare is the store beyond the city's own need. With 80 stored and 50 needed, a request
  // for 20 passes untouched; one for 40 turns a whole 40 of freight into stock, not just the
  // missing 10.
  if (city.*account.store - city.*account.need >= amount) return true;
  if (amount > 0 && (city.freight < amount || account.adjustPool(side, 0) < amount)) return false;
  TurnFreightIntoStock(id, account, side, amount);
  return true;
}

// Returns the nearest city by grid distance that can spare the amount, or 0 if there is none. It
// takes nothing out of that city's store; the caller gets only the id.
CityId DrawFromCities(UnitId id, const StockAccount& account, int amount) {
  const unit_s& unit = gUnits[id];
  const Hex hex = GetUnitHex(id);
  // The supply trace prices its steps with these from now on.
  PrepareSupplyPseudoUnit(unit.player);
  // CanTraceBothSidesAtOnce reads this field, so the value left here also bears on whether both
  // sides' traces may run side by side.
  gUnits[kSupplyPseudoUnit].hq = kHqCorps;
  gUnits[kSupplyPseudoUnit].morale = kPseudoUnitMorale;

  CityId nearest = 0;
  int shortest = kFarthestCity + 1;
  for (CityId city : CityIds()) {
    if (!MayDrawFrom(gCities[city], unit) || !TopUp(city, account, unit.player, amount)) continue;
    const int distance = HexGridDistance(hex, gCities[city].hex());
    if (distance == 0) return city;
    // Of cities equally far away, the one met first is kept.
    if (distance < shortest) {
      nearest = city;
      shortest = distance;
    }
  }
  return nearest;
}

template <class Amount>
void ShareOut(Amount unit_s::*stock, unit_s& from, unit_s& first, unit_s& second, int parts) {
  // Division rounds down and the remainder stays with the giver: 100 in 3 parts gives 33 to each
  // new unit and leaves 34. The receivers' old amounts are overwritten, not added to. With fewer
  // than 2 parts the giver would go below zero.
  const auto share = static_cast<Amount>(from.*stock / parts);
  first.*stock = second.*stock = share;
  from.*stock -= 2 * share;
}

}  // namespace

// Tries the unit's depot first and the cities only when that fails. Returns 0 for a kind other
// than supply or fuel, and when no city can help.
CityId DrawStockForUnit(UnitId unit, StockKind kind, int amount) {
  if (kind != StockKind::Supply && kind != StockKind::Fuel) return 0;
  const StockAccount& account = kind == StockKind::Supply ? kSupplyAccount : kFuelAccount;
  if (const std::optional<CityId> depot = DrawFromDepot(unit, account, amount)) return *depot;
  return DrawFromCities(unit, account, amount);
}

// Fuel and ammunition shortages multiply, but the result never falls below half the value. With
// fNeed 20, enough fuel is 11: a value of 110 with 9 fuel becomes 90, and 8 ammunition of 10
// needed brings it to 72. With 5 fuel it would be 50, which is raised to 55.
float ScaleBySupplyShortage(UnitId id, float value) {
  const unit_s& unit = gUnits[id];
  float scaled = value;
  const int enoughFuel = unit.fNeed / 2 + 1;
  if (unit.motorized > 0 && unit.fNeed > 0 && unit.fuel < enoughFuel) {
    scaled = scaled * static_cast<float>(unit.fuel) / static_cast<float>(enoughFuel);
  }
  if (unit.aNeed > 0 && unit.ammo < unit.aNeed) {
    scaled = scaled * static_cast<float>(unit.ammo) / static_cast<float>(unit.aNeed);
  }
  return std::max(scaled, value / 2);
}

void SplitUnitSupplies(UnitId from, UnitId first, UnitId second, int parts) {
  if (parts == 0) return;
  for (auto stock : {&unit_s::truck, &unit_s::vNeed, &unit_s::ammo, &unit_s::aNeed, &unit_s::sup, &unit_s::sNeed,
                     &unit_s::fuel, &unit_s::fNeed, &unit_s::airSupplyTons}) {
    ShareOut(stock, gUnits[from], gUnits[first], gUnits[second], parts);
  }
  // A braced list holds member pointers of one type only, so fields of another type need a loop of
  // their own.
  for (auto stock : {&unit_s::support, &unit_s::sptNeed}) {
    ShareOut(stock, gUnits[from], gUnits[first], gUnits[second], parts);
  }
  for (UnitId part : {first, second}) {
    // Here the part's own figure is divided, not the giver's, so it must be in place before the
    // call. With 90 in all three records and 3 parts, each ends with 30.
    gUnitSupply[part].turnConsumption /= parts;
    gUnitSupply[from].turnConsumption -= gUnitSupply[part].turnConsumption;
  }
}

}  // namespace qv
