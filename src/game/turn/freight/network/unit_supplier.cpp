// Which location a unit draws its freight from.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/supply_records.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/path_search.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/location_list.h"
#include "game/turn/freight/network/supplier_search.h"

namespace qv {
namespace {

// In move points, like the terrain cost from which a location is too dear to draw from.
constexpr int kRouteBudget = 400;
constexpr int kDearestRoute = 75;
constexpr int kNoRoute = kDearestRoute;

constexpr int kFarthestRemembered = 99;
constexpr int kFarthestReused = 10;
constexpr int kLeastRememberedFreight = 100;
constexpr int kLightlyUsedDepot = 500;

bool HasTrucksFor(CityId depot, int amount) { return TrucksAvailableAtLocation(depot) >= amount / 6 + 6; }

bool IsStillUsable(CityId id, UnitId unit, int amount) {
  const city_s& depot = gCities[id];
  const Hex hex = GetUnitHex(unit);
  if (!IsHexTraced(hex) || !IsHexTraced(depot.hex()) || !IsCityOnMap(id)) return false;
  if (MapHexSteps(hex, depot.hex()) > kFarthestRemembered) return false;
  if (depot.freight < std::max(kLeastRememberedFreight, amount) || !HasTrucksFor(id, amount)) return false;
  return FindMovePath(PrepareSupplyTruckUnit(unit), kRouteBudget, depot.hex(), hex, nullptr, kRouteBudget) != kNoPath;
}

// The unit's last depot, when that is near and still good; it is forgotten when it is no longer good.
CityId ReuseLastDepot(UnitId id, int amount) {
  unit_s& unit = gUnits[id];
  const CityId last = std::exchange(unit.supplyDumpCity, 0);
  if (!CityIds().contains(last)) return 0;
  city_s& depot = gCities[last];
  if (IsHexTraced(depot.hex())) depot.temporaryDepot = 0;
  if (!IsStillUsable(last, id, amount)) return 0;
  unit.supplyDumpCity = last;
  if (depot.depot == kDepotNationalSource) BorrowRailPoints(last);
  return depot.player == unit.player && DistanceUnitToHex(id, depot.hex()) <= kFarthestReused ? last : 0;
}

// Goes through the locations in range by id. Each must beat the route cost of the last one taken.
class DepotSearch {
 public:
  DepotSearch(UnitId unit, int amount) : id_(unit), unit_(gUnits[unit]), hex_(GetUnitHex(unit)), amount_(amount) {
    const LocationList locations;
    const int range = std::min(DeliveryRange(unit_.player), kDearestRoute);
    for (CityId id : locations.Within(range, hex_, [this](CityId id) { return IsCandidate(id); })) {
      const int distance = MapHexSteps(hex_, CityHex(id));
      candidates_.push_back({id, distance, std::max(Score(id, distance), distance + 1)});
    }
  }

  CityId Run() {
    gFrontend->KeepAliveIfDue();
    // The routes all start from the unit's hex, and many of their steps are the same.
    const RememberedStepPrices prices(id_);
    CityId found = 0;
    int best = kDearestRoute;
    for (Candidate& candidate : std::span(candidates_).subspan(FirstThatMatters())) {
      if (candidate.distance > best) continue;
      if (IsReconnected(candidate)) gCities[candidate.id].temporaryDepot = 0;
      if (candidate.worthTryingAt > best || RouteCost(candidate) >= best) continue;
      found = candidate.id;
      best = RouteCost(candidate);
    }
    return found;
  }

 private:
  struct Candidate {
    CityId id;
    int distance;       // no route costs less
    int worthTryingAt;  // the lowest best cost so far that it might beat
    std::optional<int> routeCost{};
  };

  static bool IsReconnected(const Candidate& candidate) {
    return gCities[candidate.id].temporaryDepot != 0 && IsHexTraced(CityHex(candidate.id));
  }

  bool IsCandidate(CityId id) const {
    const city_s& city = gCities[id];
    if (city.player != unit_.player || city.freight < std::max(amount_, kLeastCandidateFreight)) return false;
    if (gGame.mapMode == MapMode::Logistics && gTraceSource.get(city.hex()) != gTraceSource.get(hex_)) return false;
    return IsWithinSupplyArea(id);
  }

  // The distance, less for a depot with trucks to spare and far more for one with none.
  int Score(CityId id, int distance) const {
    const int trucks = TrucksAvailableAtLocation(id);
    const int capacity = TruckCapacity(id);
    int score = distance;
    if (trucks > capacity / 4 && unit_.player == gGame.side) {
      score = score * 9 / 10;
      if (trucks > capacity / 2) score = score * 9 / 10;
    }
    if (gCitySupply[id].ledger[kLedgerToUnits] < kLightlyUsedDepot) score = score * 9 / 10;
    if (score <= 3 || trucks > 0) return score;
    const bool canFetch = unit_.truck > unit_.vNeed / 3 + amount_ / 4 && unit_.moved < kMostMovedToLendTrucks;
    return score * 3 / 2 * (canFetch ? 1 : 20);
  }

  int RouteCost(Candidate& candidate) const {
    if (!candidate.routeCost) {
      gPathCostTotal = 0;
      const int steps = FindMovePath(id_, kRouteBudget, hex_, CityHex(candidate.id), nullptr, kMovePathOwnGround);
      candidate.routeCost = steps == kNoPath ? kNoRoute : gPathCostTotal;
    }
    return *candidate.routeCost;
  }

  // Routes to far depots are dear to find. A candidate that would be taken whichever of those before it had been
  // makes them irrelevant, and the nearest one usually is such.
  std::size_t FirstThatMatters() {
    const auto first = candidates_.begin();
    auto start = std::ranges::min_element(candidates_, {}, &Candidate::worthTryingAt);
    while (start != first) {
      if (start->worthTryingAt > kDearestRoute) return 0;
      const int bestNeeded = std::max(start->worthTryingAt, RouteCost(*start) + 1);
      if (bestNeeded > kDearestRoute) return 0;
      const auto rival = std::find_if(first, start, [&](Candidate& earlier) {
        const bool mayWin = earlier.worthTryingAt <= kDearestRoute && earlier.distance < bestNeeded;
        return IsReconnected(earlier) || (mayWin && RouteCost(earlier) < bestNeeded);
      });
      if (rival == start) break;
      start = rival;
    }
    return static_cast<std::size_t>(start - first);
  }

  UnitId id_;
  const unit_s& unit_;
  Hex hex_;
  int amount_;
  std::vector<Candidate> candidates_;
};

void PlaceScratchUnit(UnitId id, Side side, Hex hex) {
  unit_s& unit = gUnits[id];
  unit.player = static_cast<std::int16_t>(side);
  unit.motorized = kMotorizedPermanent;
  unit.x = hex.x;
  unit.y = hex.y;
}

}  // namespace

UnitId PrepareSupplyTruckUnit(UnitId unit) {
  PlaceScratchUnit(kSupplyPseudoUnit, gUnits[unit].player, GetUnitHex(unit));
  gUnits[kSupplyPseudoUnit].hq = kHqCorps;
  gUnits[kSupplyPseudoUnit].morale = 99;
  return kSupplyPseudoUnit;
}

UnitId PrepareFreightTruckUnit(Side side, Hex hex) {
  PlaceScratchUnit(kTruckPseudoUnit, side, hex);
  gUnits[kTruckPseudoUnit].cur = gUnits[kTruckPseudoUnit].move = 50;
  return kTruckPseudoUnit;
}

int FreightTruckCost(Hex hex) {
  return TerrainMoveCostForUnit(HexTerrain(hex), kMoveClassMotorized, kTruckPseudoUnit, hex);
}

CityId NearbyLocationWithFreight(Hex hex, int amount) {
  CityId richest = 0;
  int least = amount + 1;
  const auto consider = [&](Hex place) {
    const CityId id = HexCityId(place);
    if (id == 0 || gCities[id].freight < least) return;
    richest = id;
    least = gCities[id].freight;
  };
  consider(hex);
  for (const Hexside& edge : Hexsides(hex)) {
    if (HexController(edge.to) == gGame.side && !HexIsWater(edge.to) && IsHexOnMap(edge.to)) consider(edge.to);
  }
  return richest;
}

CityId FindSupplierOfUnit(UnitId unit, int amount) {
  if (const CityId nearby = NearbyLocationWithFreight(GetUnitHex(unit), amount + 1); nearby > 0) return nearby;
  if (const CityId last = ReuseLastDepot(unit, amount); last > 0) return last;
  return DepotSearch(unit, amount).Run();
}

CityId FindSupplyDepotForUnit(CityId location, UnitId unit, int amount) {
  if (CityIds().contains(location)) return FindSupplierOfLocation(location, {amount});
  return UnitIds().contains(unit) ? FindSupplierOfUnit(unit, amount) : 0;
}

}  // namespace qv
