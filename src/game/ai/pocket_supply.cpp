// What isolated units can still get: supply by sea through their ports, or the freight stored inside their pocket.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/placement.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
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

// What a unit reaches from its hex.
struct Pocket {
  int store = 0;               // the loads that the cities nearby have received
  std::vector<UnitId> nearby;  // the units that an ample store supplies
  // Those that share the freight, however far apart. Empty without a store.
  std::vector<CityId> cities;
  std::vector<UnitId> units;
};

void SurveySurroundings(Hex centre, Side side, Pocket& pocket) {
  for (int x = centre.x - kPocketRadius; x <= centre.x + kPocketRadius; ++x) {
    for (int y = centre.y - kPocketRadius; y <= centre.y + kPocketRadius; ++y) {
      const Hex hex{x, y};
      if (!IsInPocket(hex) || HexController(hex) != side) continue;
      if (MapHexSteps(centre, hex) > kPocketRadius || !IsHexOnMap(hex)) continue;
      const CityId city = HexCityId(hex);
      if (city > 0 && gCities[city].player == side) pocket.store += gCitySupply[city].ledger[kLedgerReceived];
      for (UnitId id : HexChain(hex)) {
        if (gUnits[id].player == side) pocket.nearby.push_back(id);
      }
    }
  }
}

Pocket SurveyPocket(Hex centre, Side side) {
  FloodNetworkFrom(centre, side, kTracePerMovePoint, kMotorizedNone, /*stopAtEnemyZone=*/false, kPocketFloodWidth);
  Pocket pocket;
  SurveySurroundings(centre, side, pocket);
  if (pocket.store < 1) return pocket;
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].player == side && IsUnitOnMap(id) && IsInPocket(GetUnitHex(id))) pocket.units.push_back(id);
  }
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player == side && IsInPocket(city.hex()) && !IsHexTraced(city.hex())) pocket.cities.push_back(id);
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

// The floods are the cost of this step. Nothing moves meanwhile, so one serves all the units of a hex, and none is
// needed where no city has anything to give.
class PocketSupply {
 public:
  explicit PocketSupply(Side side) : side_(side) {
    for (CityId id : CityIds()) {
      if (gCities[id].player == side && gCitySupply[id].ledger[kLedgerReceived] > 0)
        stores_.push_back(gCities[id].hex());
    }
  }

  void SupplyFrom(Hex hex) {
    if (hex.x < 1 || hex.y < 1 || (side_ == kSideSoviet && DateIsBefore(kFirstSovietPocketSupply))) return;
    const Pocket& pocket = PocketAround(hex);
    if (pocket.store >= kAmpleStore) {
      for (UnitId id : pocket.nearby) gUnits[id].inSupply = kSuppliedOffNetwork;
    }
    for (CityId id : pocket.cities) {
      if (gCities[id].freight > 0) ShareFreight(gCities[id], pocket.units);
    }
  }

 private:
  // The flood of the side to move also links the cities that it passes.
  bool IsWorthFlooding(Hex hex) const {
    return side_ == gGame.side ||
           std::ranges::any_of(stores_, [hex](Hex store) { return MapHexSteps(hex, store) <= kPocketRadius; });
  }

  const Pocket& PocketAround(Hex hex) {
    const auto [entry, isNew] = pockets_.try_emplace(hex.x * kMapRows + hex.y);
    if (isNew && IsWorthFlooding(hex)) entry->second = SurveyPocket(hex, side_);
    return entry->second;
  }

  Side side_;
  std::vector<Hex> stores_;  // the side's cities that have received freight
  std::unordered_map<int, Pocket> pockets_;
};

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
  PocketSupply pockets(side);
  for (UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != side || unit.inSupply != 0) continue;
    const Hex hex = GetUnitHex(id);
    if (IsHexTraced(hex)) {
      unit.inSupply = 1;
    } else {
      pockets.SupplyFrom(hex);
    }
  }
}

}  // namespace qv
