// What isolated units can still get: supply by sea through their ports, or the freight stored inside their pocket.
#include <algorithm>
#include <vector>

#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/placement.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/supply_records.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_chain.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kPocketRadius = 20;
constexpr int kPocketFloodWidth = 100;
// With this many loads received in the turn, a pocket counts as supplied.
constexpr int kAmpleStore = 2000;
constexpr Date kFirstSovietPocketSupply{1941, 7, 8};

constexpr int kMostSweeps = 100;
// A load yields ten pounds less for each hex that it is carried.
constexpr int kPoundsLostPerHex = 10;
constexpr int kSupplyShare = 100;
constexpr int kFuelShare = 200;

bool IsInPocket(Hex hex) { return gAINetworkGrid.get(hex) > 0; }

struct Pocket {
  int store = 0;
  std::vector<UnitId> units;
};

Pocket SurveyPocket(Hex centre, Side side) {
  FloodNetworkFrom(centre, side, kTracePerMovePoint, kMotorizedNone, /*stopAtEnemyZone=*/false, kPocketFloodWidth);
  Pocket pocket;
  for (int x = centre.x - kPocketRadius; x <= centre.x + kPocketRadius; ++x) {
    for (int y = centre.y - kPocketRadius; y <= centre.y + kPocketRadius; ++y) {
      const Hex hex{x, y};
      if (!IsInPocket(hex) || HexController(hex) != side) continue;
      if (MapHexSteps(centre, hex) > kPocketRadius || !IsHexOnMap(hex)) continue;
      const CityId city = HexCityId(hex);
      if (city > 0 && gCities[city].player == side) pocket.store += gCitySupply[city].ledger[kLedgerReceived];
      for (UnitId id : HexChain(hex)) {
        if (gUnits[id].player == side) pocket.units.push_back(id);
      }
    }
  }
  return pocket;
}

bool LacksStocks(const unit_s& unit) {
  return unit.sup < unit.sNeed || unit.fuel < unit.fNeed || unit.ammo < unit.aNeed;
}

void DeliverLoad(unit_s& unit, int distance) {
  int pounds = std::max(kPoundsPerLoad - kPoundsLostPerHex * distance, 0);
  const auto give = [&pounds](std::int32_t& stock, int share) {
    const int given = std::min(share, pounds);
    stock += given;
    pounds -= given;
  };
  if (unit.sup < unit.sNeed) give(unit.sup, unit.hq > kHqNone ? pounds : kSupplyShare);
  if (unit.fuel < unit.fNeed) give(unit.fuel, kFuelShare);
  unit.ammo += pounds;
}

// A load to each unit in need, round and round.
void ShareFreight(city_s& city, const std::vector<UnitId>& units) {
  for (int sweep = 0; sweep < kMostSweeps; ++sweep) {
    const int before = city.freight;
    for (UnitId id : units) {
      if (city.freight < 1 || !LacksStocks(gUnits[id])) continue;
      --city.freight;
      DeliverLoad(gUnits[id], DistanceUnitToHex(id, city.hex()));
    }
    if (city.freight == before) return;
  }
}

void ShareCityFreightInPockets(Side side) {
  std::vector<UnitId> units;
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].player == side && IsUnitOnMap(id) && IsInPocket(GetUnitHex(id))) units.push_back(id);
  }
  for (CityId id : CityIds()) {
    city_s& city = gCities[id];
    if (city.player == side && city.freight > 0 && IsInPocket(city.hex()) && !IsHexTraced(city.hex())) {
      ShareFreight(city, units);
    }
  }
}

void SupplyFromPocket(Hex hex, Side side) {
  if (hex.x < 1 || hex.y < 1 || (side == kSideSoviet && DateIsBefore(kFirstSovietPocketSupply))) return;
  const Pocket pocket = SurveyPocket(hex, side);
  if (pocket.store >= kAmpleStore) {
    for (UnitId id : pocket.units) gUnits[id].inSupply = kSuppliedOffNetwork;
  }
  if (pocket.store > 0) ShareCityFreightInPockets(side);
}

void ClaimPortWaters(Side side) {
  for (CityId id : CityIds()) {
    if (gCities[id].player != side || gCities[id].portValue == 0) continue;
    for (const Hexside& edge : Hexsides(gCities[id].hex())) {
      if (gSupplyTrace.contains(edge.to) && HexIsWater(edge.to)) {
        gHexControl[edge.to].controller = static_cast<std::uint8_t>(side);
      }
    }
  }
}

}  // namespace

void MarkPortWaterControl(Side side) {
  ClaimPortWaters(side);
  TraceSupplyNetwork();
  for (UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != side || unit.inSupply != 0) continue;
    const Hex hex = GetUnitHex(id);
    if (IsHexTraced(hex)) {
      unit.inSupply = 1;
    } else {
      SupplyFromPocket(hex, side);
    }
  }
}

}  // namespace qv
