/*
 * Puts units on trains, paid for with their strategic points and the loading capacity of city
 * yards. A single unit boards through EmbarkUnit and the selected stack through CommitRailMove.
 * Both first draw up an allocation by walking the yards outwards from the start, which changes
 * nothing, and then test the points. Only when the tests pass are units marked as loaded and the
 * planned shares taken off the yards, so capacity must not change between planning and taking.
 */
#include "game/rules/move/rail_loading.h"

#include <algorithm>

#include "engine/hex_grid.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/move_sounds.h"
#include "game/rules/move/order_stack.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/rules/unit/unit_quality.h"

namespace qv {
namespace {

// Strategic points: for boarding a train, and for each hex that the farthest yard lies away.
constexpr int kEntrainingPoints = 75;
constexpr int kPointsPerYardHex = 2;

constexpr int kUnitYardRadius = 20;
constexpr int kStackYardRadius = 39;
constexpr std::size_t kMostYards = 255;

constexpr int kTruckWeight = 10;
constexpr int kPercentKeptOnEntraining = 90;
constexpr int kEntrainedCombatDivisor = 10;

// Calls `visit(city, distance)` for the cities with loading capacity left, nearest first and then by column and row,
// until it returns false.
template <class Visit>
void VisitYardsAround(Hex centre, int radius, Visit visit) {
  // Each round scans a square of 2 * distance + 1 hexes a side and keeps those at exactly that
  // distance, so no city is visited twice.
  for (int distance = 0; distance <= radius; ++distance) {
    for (int x = centre.x - distance; x <= centre.x + distance; ++x) {
      for (int y = centre.y - distance; y <= centre.y + distance; ++y) {
        if (HexGridDistance(centre, {x, y}) != distance || !MapGrid<int>::contains(x, y)) continue;
        const CityId city = gHexes(x, y).city;
        // A false from the visitor ends the whole walk, not just the current ring.
        if (city > 0 && gCities[city].railPoints > 0 && !visit(city, distance)) return;
      }
    }
  }
}

// Damaged elements weigh as much as sound ones. The stores are added up in 64 bits and divided
// once, so only one remainder is dropped.
int OwnWeight(const unit_s& unit, bool withoutFuel) {
  int weight = 0;
  for (const elementSlot_s& slot : unit.sqd) weight += (slot.num + slot.dam) * gGroundElements.get(slot.u).loadCost;
  const std::int64_t stores = std::int64_t{unit.sup} + unit.ammo + (withoutFuel ? 0 : unit.fuel);
  return weight + static_cast<int>(stores / kPoundsPerLoad) + (withoutFuel ? 0 : kTruckWeight * unit.truck);
}

bool CarriesSupportUnits(UnitId id) {
  return gUnits[id].hq > 0 || UnitNameContains(id, "Division") || UnitNameContains(id, "Corps");
}

// Only a support unit that is off the map, not delayed and in no city or theater box rides along;
// one on the map is not part of the HQ's weight.
bool TravelsWithItsHq(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.x < 1 && unit.delay < 1 && unit.atCity < 1 && unit.theaterBox < 1 && IsSupportUnit(id);
}

std::vector<UnitId> OrderedUnitsToLoad() {
  std::vector<UnitId> units = OrderedUnits();
  std::erase_if(units, [](UnitId id) { return gUnits[id].loaded != kLoadedNone; });
  return units;
}

// Does no checks of its own: the caller has made sure that the points cover the cost. A supply of
// 55 becomes 49, as the fraction is dropped.
void EntrainWithStack(UnitId id, int cost) {
  unit_s& unit = gUnits[id];
  unit.sup = static_cast<int>(std::int64_t{unit.sup} * kPercentKeptOnEntraining / 100);
  ReduceHqUnitsCombatPrep(id, kPercentKeptOnEntraining);
  unit.loaded = kLoadedRail;
  unit.curStrat -= cost;
}

}  // namespace

int UnitLoadCost(UnitId unit, bool withoutFuel) {
  int weight = OwnWeight(gUnits[unit], withoutFuel);
  if (!UnitsUnder(unit).empty() && CarriesSupportUnits(unit)) {
    for (UnitId attached : UnitsUnder(unit)) {
      if (TravelsWithItsHq(attached)) weight += OwnWeight(gUnits[attached], withoutFuel);
    }
  }
  return withoutFuel ? weight / 2 : weight;
}

// In a city with rail, the more capacity is left the cheaper the loading: 100,000 points give 75 -
// 25 = 50, and from 180,000 on it stays at 30. The price rises again as units use the yard up.
int UnitHexLoadingPercent(UnitId unit) {
  constexpr int kCapacityPerPoint = 4000;
  constexpr int kInBestYard = 30;
  constexpr int kInTown = 80;
  constexpr int kInOpenCountry = 100;

  const Hex hex = gUnits[unit].hex();
  const city_s& city = gCities.get(HexCityId(hex));
  if (city.railValue != 0) return std::max(kEntrainingPoints - city.railPoints / kCapacityPerPoint, kInBestYard);
  const int terrain = HexTerrain(hex);
  const bool builtUp = terrain == kTerrainCity || terrain == kTerrainUrban || terrain == kTerrainHeavyUrban;
  return builtUp ? kInTown : kInOpenCountry;
}

// A positive load makes the first argument a city, otherwise it is a unit. The shares may add up
// to less than the load when the yards in reach run out, and with none in reach the cost is 0.
RailAllocation AllocateRailLoading(int unitOrCity, int load) {
  const bool forCity = load > 0;
  const Hex centre = forCity ? gCities[unitOrCity].hex() : GetUnitHex(unitOrCity);
  int needed = forCity ? load : UnitLoadCost(unitOrCity);

  RailAllocation allocation;
  VisitYardsAround(centre, kUnitYardRadius, [&](CityId city, int distance) {
    const int capacity = gCities[city].railPoints;
    allocation.shares.push_back({city, std::min(capacity, needed)});
    // Overwritten rather than added up: yards come nearest first, so the last one visited is the
    // farthest. One at distance 7 leaves a cost of 14.
    allocation.cost = kPointsPerYardHex * distance;
    needed -= capacity;
    return needed >= 0 && allocation.shares.size() < kMostYards;
  });
  return allocation;
}

// No yard falls below zero as long as the shares, which were capped at its capacity, are taken
// before anything else draws on it.
void TakeYardCapacity(const RailAllocation& allocation) {
  for (const RailShare& share : allocation.shares) gCities[share.city].railPoints -= share.amount;
}

bool EmbarkUnit(UnitId id, bool testOnly) {
  unit_s& unit = gUnits[id];
  if (HexIsWater(unit.hex())) return false;

  // A unit already on a train with points left neither pays nor draws on the yards again; only its
  // rail usage is added.
  const bool travelling = unit.loaded == kLoadedRail && unit.curStrat > 0;
  if (!travelling) {
    const RailAllocation yards = AllocateRailLoading(id, 0);
    const int cost = kEntrainingPoints + yards.cost;
    // At least one point must remain after boarding: a cost of 89 needs 90.
    if (cost >= unit.curStrat) return false;
    if (testOnly) return true;
    unit.loaded = kLoadedRail;
    unit.curStrat -= cost;
    unit.combatValue0 /= kEntrainedCombatDivisor;
    unit.combatValue1 /= kEntrainedCombatDivisor;
    TakeYardCapacity(yards);
  }
  if (!testOnly) AddRailUsage(unit.hex(), UnitLoadCost(id) / 2);
  return true;
}

RailAllocation RailMoveCapacityCost() {
  const std::vector<UnitId> boarding = OrderedUnitsToLoad();
  // Nobody left to board gives a cost of 0, which callers can tell from the -1 of a failure.
  if (boarding.empty()) return {};
  int needed = 0;
  for (UnitId id : boarding) needed += UnitLoadCost(id);

  RailAllocation allocation;
  // Stays -1 unless the yards visited cover the whole weight, which marks a shortfall below.
  int radius = -1;
  VisitYardsAround(gGame.selectedStack.Position(), kStackYardRadius, [&](CityId city, int distance) {
    if (gCities[city].player != gGame.side) return true;
    const int amount = std::min(gCities[city].railPoints, needed);
    allocation.shares.push_back({city, amount});
    needed -= amount;
    if (needed <= 0) radius = distance;
    return needed > 0;
  });

  const auto tooSlow = [radius](UnitId id) { return gUnits[id].curStrat < kEntrainingPoints + radius; };
  if (radius < 0 || std::ranges::any_of(OrderedUnits(), tooSlow)) return {.cost = -1, .shares = {}};
  allocation.cost = kEntrainingPoints + kPointsPerYardHex * radius;
  return allocation;
}

// All or nothing: every test comes before the first change, so a refusal leaves units and yards as
// they were. A stack that is wholly loaded already succeeds at no cost.
bool CommitRailMove(bool testOnly) {
  const Hex hex = gGame.selectedStack.Position();
  if (gSupplyTrace.get(hex) >= kTracePerMovePoint || HexIsWater(hex)) return false;
  const RailAllocation yards = RailMoveCapacityCost();
  const std::vector<UnitId> boarding = OrderedUnitsToLoad();
  // Unlike in EmbarkUnit, a unit may spend its last point here.
  const auto tooSlow = [&yards](UnitId id) { return gUnits[id].curStrat < yards.cost; };
  if (yards.cost < 0 || std::ranges::any_of(boarding, tooSlow)) return false;
  if (testOnly || boarding.empty()) return true;

  for (UnitId id : boarding) EntrainWithStack(id, yards.cost);
  PlayMoveSound(MoveSound::Train);
  TakeYardCapacity(yards);
  return true;
}

}  // namespace qv
