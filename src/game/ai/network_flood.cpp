// How far each hex lies from a source along a side's rails, roads and sea lanes.
#include "engine/scoped_value.h"
#include "game/ai/grids.h"
#include "game/ai/placement.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_zones.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/supply/flood_list.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/flood_rules.h"
#include "game/rules/supply/supply_trace.h"

namespace qv {
namespace {

constexpr int kMountaineerMode = 2;
// Rail is next to free only out of hexes nearer than this.
constexpr int kRailheadDistance = 500;
// What has been at sea lies further than this.
constexpr int kSeaborneDistance = 100;
constexpr int kLinkedDistance = 5 * kTracePerMovePoint;

// The search spends a budget that runs down from kFloodBudget, and TraceOfBudget turns what is
// left into the distance stored in gAINetworkGrid. StepCost reads that grid for the hex being
// left, so distances must be written as the flood goes, not at the end.
struct NetworkFlood {
  Hex source;
  Side side;   // whose land is crossed
  Side mover;  // whose rails, ports and enemies count
  int startValue;
  bool stopAtEnemyZone;
  bool crossesMountains;
  EnemyZones& zones;  // of the mover's enemy

  void Run(int limit) const {
    // Static, so the grid is shared by all runs and must be cleared before the source gets its
    // budget.
    static SearchGrid budgets;
    budgets.Clear();
    budgets.SetBudget(source, kFloodBudget);
    gAINetworkGrid[source] = startValue;
    FloodList& open = FloodList::Begin();
    open.Push(source, kFloodBudget);
    while (!open.Empty()) {
      const OpenHex from = open.Pop();
      for (const Hexside& step : Hexsides(from.hex)) {
        // A step that costs 1 or more cannot improve a hex that already keeps the budget less 1,
        // so StepCost is spared: from 100, a neighbour with 99 left is passed over.
        if (open.Size() >= limit || !IsPlayableCell(step.to) || budgets.Budget(step.to) >= from.budget - 1) continue;
        if (HexController(step.to) != side && !HexIsWater(step.to)) continue;
        const int left = from.budget - StepCost(step);
        // Closed steps have no test of their own; kFloodClosed has to be large enough for the
        // remainder to fail here. A hex reached again more cheaply passes and is opened once more.
        if (left <= budgets.Budget(step.to)) continue;
        budgets.SetBudget(step.to, left);
        Reach(step, TraceOfBudget(left));
        if (open.Full()) return;
        open.Push(step.to, left);
      }
    }
  }

  void Reach(const Hexside& step, int distance) const {
    std::int32_t& known = gAINetworkGrid[step.to];
    // Zero stands for a hex not reached yet. Otherwise the nearer source wins: 700 from an earlier
    // flood drops to 400, but stays against 900.
    if (known == 0 || distance < known) known = distance;
    const CityId city = HexCityId(step.from);
    // The city tested is on the hex being left, so it is linked when the flood moves on from it,
    // not on arrival.
    if (city > 0 && gCities[city].player == mover && gAINetworkGrid[step.from] < kLinkedDistance) {
      gCities[city].linkedToMain = 1;
    }
  }

  int StepCost(const Hexside& step) const {
    if (IsWaterHexOffMap(step.to) || !CanUnitEnterHex(kSupplyPseudoUnit, step.to)) return kFloodClosed;
    // Ferry landings come before the enemy zone test, so they stay open in both directions even
    // when the flood stops at zones.
    if (IsFerryLanding(step) || IsFerryLanding(step.Reversed())) return OverlandCost(step);
    // Tests the hex being left: the flood reaches a covered hex or a mountain but does not go on
    // from it.
    if (stopAtEnemyZone && IsDeadEnd(step.from)) return kFloodClosed;
    if (IsOwnRailStep(step, mover)) {
      const bool nearSource = startValue <= 1 && gAINetworkGrid[step.from] < kRailheadDistance;
      return nearSource && gHexes[step.to].railDamage == 0 ? NearRailCost(step, mover) : kTracePerMovePoint;
    }
    const bool fromWater = HexIsWater(step.from);
    const bool toWater = HexIsWater(step.to);
    if (!fromWater && !toWater) return OverlandCost(step);
    // Land meets water only through a port. If the sea lane is closed, a port step falls back to
    // the overland cost, while a step between two portless water hexes is closed.
    const bool throughPort = HexHasPort(step.from) || HexHasPort(step.to);
    if (((fromWater && toWater) || throughPort) && IsSeaLaneOpen(step)) return SeaCost(step);
    return throughPort ? OverlandCost(step) : kFloodClosed;
  }

  bool IsFerryLanding(const Hexside& step) const {
    return HexTerrain(step.from) == kTerrainFerry && !HexIsWater(step.to) &&
           (HexController(step.from) == mover || HexController(step.to) == mover);
  }

  bool IsDeadEnd(Hex hex) const {
    return zones.Cover(hex) || (HexTerrain(hex) == kTerrainMountain && !crossesMountains);
  }

  bool IsSeaLaneOpen(const Hexside& step) const {
    const Side enemy = OtherSide(mover);
    return HexTerrain(step.to) != kTerrainFerry && HexController(step.to) != enemy &&
           !EnemyInterdictionDominates(step.from, mover) && !HasNavalTaskForceNear(step.to, enemy);
  }

  int SeaCost(const Hexside& step) const {
    const int cost =
        SeaStepCost(step.from, step.to) + EnemyInterdictionAt(step.from, mover) + EnemyInterdictionAt(step.to, mover);
    // Lifts a cheap step out of water near the source past the seaborne mark: a cost of 30 becomes
    // 130, while 120 stays as it is.
    const bool setsOut = HexIsWater(step.from) && gAINetworkGrid[step.from] < kSeaborneDistance;
    return setsOut && cost < kSeaborneDistance ? cost + kSeaborneDistance : cost;
  }

  // Along the rail network, and where there is no supply at all, every step counts as one move point.
  int OverlandCost(const Hexside& step) const {
    const bool flat = gSupplyTrace[step.from] < kTracePerMovePoint && gSupplyTrace[step.to] < kTracePerMovePoint;
    const int movePoints = flat ? 1 : SupplyMoveCost(step.from, step.to, {gGame.side, gGame.side}, zones);
    if (movePoints >= kImpassableCost) return kFloodClosed;
    // A start value above 1 is charged on overland steps out of the source. It comes off the
    // budget, so the hexes beyond inherit it.
    return movePoints * kTracePerMovePoint + (step.from == source && startValue > 1 ? startValue : 0);
  }
};

}  // namespace

// Leaves earlier distances in the grid, so floods from several sources can be laid over one
// another. The pseudo unit's move class is changed only for the length of the call.
void FloodHexGridFrom(Hex source, Side side, int startValue, int mode, bool stopAtEnemyZone, int limit) {
  if (!IsPlayableCell(source)) return;
  WaitForPendingFloods();
  const bool mountaineer = mode == kMountaineerMode;
  PrepareSupplyPseudoUnit(gGame.side);
  const ScopedValue moveClass(gUnits[kSupplyPseudoUnit].motorized, static_cast<std::int16_t>(mountaineer ? 0 : mode));
  EnemyZones zones(gGame.side);
  NetworkFlood{source, side > 0 ? side : gGame.side, gGame.side, startValue, stopAtEnemyZone, mountaineer, zones}.Run(
      limit);
}

void FloodNetworkFrom(Hex source, Side side, int startValue, int mode, bool stopAtEnemyZone, int limit) {
  // Cleared before the source is checked, so an unplayable source leaves an empty grid.
  gAINetworkGrid.clear();
  FloodHexGridFrom(source, side, startValue, mode, stopAtEnemyZone, limit);
}

}  // namespace qv
