// The trace of the logistics and air phases, which prices land by its terrain alone and notes each hex's source.

#include <algorithm>
#include <optional>

#include "engine/scoped_value.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/linked_crossings.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/supply/flood_list.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/flood_rules.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/supply/task_force_waters.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/freight/depot_network.h"

namespace qv {
namespace {

constexpr int kPortStartValue = 300;
constexpr int kStrandedStartValue = 300'000;
constexpr int kSeaLaneCost = 1;

// Spreads supply from one source by spending a budget: the cost of each step comes off it, and
// TraceOfBudget turns what is left into the trace of the hex entered. Lower traces are better, so
// a flood improves on what earlier sources left in gSupplyTrace and never worsens it beyond its
// own start hex.
class SourceFlood {
 public:
  SourceFlood(Hex start, Side side, int startValue, CityId source)
      : start_(start),
        side_(side),
        enemy_(OtherSide(side)),
        startValue_(startValue),
        source_(source),
        ships_(gCities.get(source).depot == kDepotNationalSource) {}

  void Run() {
    // The start is overwritten without comparison, whatever trace or source an earlier flood gave
    // it.
    gTraceSource[start_] = source_;
    gSupplyTrace[start_] = startValue_;
    open_.Push(start_, kFloodBudget);
    while (!open_.Empty()) {
      const OpenHex popped = open_.Pop();
      // The steps out of the hex change only its neighbours, so what it holds itself is read once for all of them.
      const Origin from{popped.hex, popped.budget, gSupplyTrace[popped.hex], HexTerrain(popped.hex)};
      for (const Hexside& step : Hexsides(from.hex)) {
        // Tried first with the undiminished budget, so that a step that would gain nothing even
        // for free is dropped before its cost is worked out.
        if (!IsPlayableCell(step.to) || !IsWorthEntering(step.to, from.budget)) continue;
        const int cost = StepCost(step, from);
        const int budget = from.budget - cost;
        // kFloodClosed is a mark and not a price, so it is tested before the budget derived from
        // it is used.
        if (cost == kFloodClosed || !IsWorthEntering(step.to, budget) || IsBarred(step, from)) continue;
        Enter(step, from, budget);
        // The hex just entered keeps its trace, but a full list ends the flood there, with
        // everything traced so far left standing.
        if (open_.Full()) return;
        open_.Push(step.to, budget);
      }
    }
  }

 private:
  // The hex that the flood spreads from.
  struct Origin {
    Hex hex;
    int budget;
    int trace;
    int terrain;
  };

  // A budget of 0 still enters. An untraced hex is let in even when the grid already holds as much
  // budget for it.
  static bool IsWorthEntering(Hex hex, int budget) {
    return budget >= 0 && (budget > gSearchGrid.Budget(hex) || !IsHexTraced(hex));
  }

  // Sand can be entered but not left, so supply reaches its edge and stops. Land must be
  // controlled by the side, while water need only be on the map; who controls water is left to
  // StepCost.
  bool IsBarred(const Hexside& step, const Origin& from) const {
    if (from.terrain == kTerrainSand || HexTerrain(step.to) == kTerrainImpassable) return true;
    if (HexIsWater(step.to) ? !IsHexOnMap(step.to) : HexController(step.to) != side_) return true;
    return !IsCrossable(step) || (HexFirstUnit(step.to) != 0 && ListSideUnitsInHex(step.to, enemy_) > 0);
  }

  int StepCost(const Hexside& step, const Origin& origin) {
    const int trace = origin.trace;
    // Only a flood with a start value of 1 or less gets the rail price, and only while the hex
    // being left has a trace from 1 to just below kRailheadTrace. Once the flood has strayed
    // further from the railhead, rail costs the same as its terrain.
    if (startValue_ <= 1 && trace > 0 && trace < kRailheadTrace && IsOwnRailStep(step, side_)) {
      return NearRailCost(step, side_);
    }
    const int from = origin.terrain;
    const int to = HexTerrain(step.to);
    if (from == kTerrainFerry || to == kTerrainFerry) {
      const bool landing = !IsWaterTerrain(from) || !IsWaterTerrain(to);
      return landing && HexController(step.to) != enemy_ ? TerrainCost(step) : kFloodClosed;
    }
    // Open water leads on to more water but not straight to land. Ports beside traced water are
    // picked up afterwards by FloodFromPorts, as sources of their own.
    if (to == kTerrainWater) return IsSeaLaneOpen(step) ? kSeaLaneCost : kFloodClosed;
    return from == kTerrainWater ? kFloodClosed : TerrainCost(step);
  }

  int TerrainCost(const Hexside& step) const {
    const int movePoints = TerrainMoveCostForUnit(HexTerrain(step.to), kMoveClassMotorized, kSupplyPseudoUnit, step.to);
    // Run gives the start the whole kFloodBudget, so a start value above 1 is charged on the first
    // land step instead and carried by all that follow. From a port, a first step of 2 move points
    // costs 2 * kTracePerMovePoint + 300, and the next such step only 2 * kTracePerMovePoint.
    return kTracePerMovePoint * movePoints + (step.from == start_ && startValue_ > 1 ? startValue_ : 0);
  }

  bool IsSeaLaneOpen(const Hexside& step) {
    const CityId city = HexCityId(step.from);
    if (!ships_ || (city > 0 && gCities[city].depot < kDepotExportPort)) return false;
    if (EnemyInterdictionDominates(step.to, side_)) return false;
    // Putting out from land needs a port in the hex. The control of the water and enemy task
    // forces are looked at only for steps from water to water.
    if (!HexIsWater(step.from)) return HexHasPort(step.from);
    return !EnemyInterdictionDominates(step.from, side_) && HexController(step.to) != enemy_ &&
           !EnemyTaskForces().Near(step.to);
  }

  // Worked out when the flood first puts to sea; no unit moves while it runs.
  const TaskForceWaters& EnemyTaskForces() {
    if (!enemyTaskForces_) enemyTaskForces_.emplace(enemy_);
    return *enemyTaskForces_;
  }

  void Enter(const Hexside& step, const Origin& from, int budget) const {
    // The larger budget is kept because IsWorthEntering also admits an untraced hex with a smaller
    // one.
    gSearchGrid.SetBudget(step.to, std::max(gSearchGrid.Budget(step.to), budget));
    int& trace = gSupplyTrace[step.to];
    // A trace below 1 means none. Over a trace of 500, a new 300 is written and a new 700 is
    // ignored.
    if (trace < 1 || trace > TraceOfBudget(budget)) trace = TraceOfBudget(budget);
    // The first source to reach a hex stays noted there, even if a later one gives it a lower
    // trace.
    if (gTraceSource[step.to] < 1 && trace <= kStrandedTrace) gTraceSource[step.to] = source_;
    LinkCityIfNear(step.from, from.trace, side_);
  }

  Hex start_;
  Side side_;
  Side enemy_;
  int startValue_;
  CityId source_;
  bool ships_;  // Only a national source sends supply to sea.
  std::optional<TaskForceWaters> enemyTaskForces_;
  FloodList& open_ = FloodList::Begin();
};

// The rail search follows the lines of the side to move, and the waiting side is traced too.
bool IsSourceLinked(CityId source, Side side) {
  const ScopedValue asSideToMove(gGame.side, static_cast<std::int16_t>(side));
  return LinkNationalSource(source);
}

void FloodFromMainDepots(Side side) {
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.depot != kDepotNationalSource || city.player != side || !IsPlayableCell(city.hex())) continue;
    // A depot that an earlier flood has already given a source starts none of its own, so the
    // order of the ids decides which depots flood. The start value of 1 opens the rail price and
    // adds no charge to the first step.
    if (gTraceSource[city.hex()] < 1 && IsSourceLinked(id, side)) FloodSupplySource(city.hex(), side, 1, id);
  }
}

// A port that no land route reaches becomes a source when ships can get to it.
bool IsSuppliedBySea(const city_s& city, Side side) {
  if (city.depot != kDepotImportPort || city.portValue == 0 || city.player != side) return false;
  const Hex hex = city.hex();
  if (IsHexTraced(hex) && gSupplyTrace[hex] <= kStrandedTrace) return false;
  return HasTracedFriendlyWaterNeighbour(hex, side) && !HasNavalTaskForceNear(hex, OtherSide(side)) &&
         gCities.get(gTraceSource.get(hex)).depot != kDepotImportPort;
}

// Needs the water traces made by FloodFromMainDepots. Each flood can also supply ports further
// down the list, which then fail IsSuppliedBySea.
void FloodFromPorts(Side side) {
  for (CityId id : CityIds()) {
    if (IsSuppliedBySea(gCities[id], side)) FloodSupplySource(gCities[id].hex(), side, kPortStartValue, id);
  }
}

// A depot in a pocket feeds it from what it has.
void FloodFromStrandedDepots(Side side) {
  for (CityId id : CityIds()) {
    city_s& city = gCities[id];
    if (city.player != side || city.x < gGame.mapLimits.west) continue;
    const bool traced = IsHexTraced(city.hex());
    const bool stocked = city.temporaryDepot != 0 && city.freight > 0;
    // What passes is either stocked or an untraced depot. A city without a depot but with
    // temporaryDepot set and 40 freight floods again while untraced, and loses the flag once a
    // trace reaches it, even one from another pocket depot earlier in this loop.
    if (!stocked && (city.depot == kDepotNone || traced)) continue;
    if (traced) {
      city.temporaryDepot = 0;
    } else if (gTraceSource.get(city.hex()) < 1) {
      city.temporaryDepot = 1;
      FloodSupplySource(city.hex(), side, kStrandedStartValue, id);
    }
  }
}

// Only gSupplyTrace is reset; the sources noted in gTraceSource and the temporaryDepot flags stay.
// The east and south limits are themselves excluded.
void UntraceStrandedHexes(Side side) {
  const MapLimits limits = gGame.mapLimits;
  for (int x = limits.west; x < limits.east && x < kMapColumns; ++x) {
    for (int y = limits.north; y < limits.south && y < kMapRows; ++y) {
      if (gSupplyTrace(x, y) > kStrandedTrace && HexController({x, y}) == side) gSupplyTrace(x, y) = 0;
    }
  }
}

}  // namespace

void FloodSupplySource(Hex start, Side side, int startValue, CityId source) {
  WaitForPendingFloods();
  if (side < 1) side = gGame.side;
  // Budgets left by the previous source would turn this flood away from hexes that it could
  // improve.
  gSearchGrid.Clear();
  if (!gSupplyTrace.contains(start) || IsSourceBesieged(start, side)) return;
  PrepareSupplyPseudoUnit(side);
  SourceFlood(start, side, startValue, source).Run();
}

// The order matters: ports look for water traced from the main depots, stranded depots are those
// that both earlier passes missed, and the cleanup comes after the last flood. Neither
// gSupplyTrace nor gTraceSource is cleared here, since both sides are traced into the same grids;
// the caller clears them before the first side.
void SetupSupplyTrace(Side side) {
  WaitForPendingFloods();
  gSearchGrid.Clear();
  FloodFromMainDepots(side);
  FloodFromPorts(side);
  FloodFromStrandedDepots(side);
  UntraceStrandedHexes(side);
}

}  // namespace qv
