// The selected stack's way overland, and the planning of its order.

#include <algorithm>

#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/best_first_search.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/order_stack.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/map_layers.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

constexpr int kMostMovePoints = 50;
constexpr int kLastPlace = 994;

// The move points that the unit has for a march, after leaving its train; none when it cannot march at all.
std::optional<int> MarchPoints(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.move < 1 || unit.loaded == kLoadedSea) return std::nullopt;
  if (unit.loaded != kLoadedRail) return unit.cur;
  const int strategicPoints = unit.curStrat - UnitHexLoadingPercent(id);
  if (strategicPoints < 0) return std::nullopt;
  return std::min<int>(unit.cur, unit.move * strategicPoints / kFullStrategicMove);
}

// One more than the points of the slowest unit, since a search cannot tell a budget of 0 from a hex not reached.
std::optional<int> MarchBudget(const std::vector<UnitId>& units, int limit) {
  if (units.empty()) return std::nullopt;
  int slowest = kMostMovePoints;
  for (UnitId id : units) {
    const std::optional<int> points = MarchPoints(id);
    if (!points) return std::nullopt;
    slowest = std::min(slowest, *points);
  }
  return gGame.computerMoving ? limit : slowest + 1;
}

// Prices the steps of the units that march together.
class March {
 public:
  March(const std::vector<UnitId>& units, int budget) : side_(gUnits[units.front()].player), budget_(budget) {
    for (UnitId id : units) stack_.Add(id, true);
    unescorted_ = std::ranges::none_of(units, [](UnitId id) { return gUnits[id].hq < 1 && gUnits[id].routed == 0; });
  }

  bool MayAimAt(Hex target) const {
    if (!unescorted_ || !SearchGrid::Contains(target) || HexTerrain(target) == kTerrainWater) return true;
    return !IsUnguardedEnemyZoc(target) && ListVisibleUnitsInHex(target, SideFilter::Other) == 0;
  }

  int StepCost(const Hexside& step) const {
    if (!IsOpen(step.to)) return kClosedStep;
    NoteSpentPoints(budget_ - gSearchGrid.Budget(step.from));
    const int cost = StackMoveCost(stack_, step.to, true, step.from);
    NoteSpentPoints(0);
    return cost < kImpassableCost ? cost : kClosedStep;
  }

  // A step priced backwards may come out dearer than it was going forwards, and must not break the path then.
  bool WasPaidFor(const Hexside& step) const {
    const int spent = BudgetSpentOn(step);
    return spent >= StackMoveCostInto(stack_, step.from, false, step.to) || spent >= StepCost(step);
  }

 private:
  bool IsUnguardedEnemyZoc(Hex hex) const { return HexInEnemyZoc(hex, side_) && !HexHasSideCombatUnit(hex, side_); }

  bool IsOpen(Hex hex) const {
    if (!gGame.mapLimits.Contains(hex.x, hex.y)) return false;
    if (!std::ranges::all_of(stack_.Ids(), [hex](UnitId id) { return CanUnitEnterHex(id, hex); })) return false;
    if (HexController(hex) != side_) {
      if (ListSideUnitsInHex(hex, OtherSide(side_)) > 0) return false;
      if (gGame.options[side_].movementFogOfWar > 0 && !HasAdjacentHexOf(hex, side_)) return false;
    }
    return !(unescorted_ && IsUnguardedEnemyZoc(hex));
  }

  // The costs of the opening turn depend on the points that a unit would have left.
  void NoteSpentPoints(int points) const {
    for (UnitId id : stack_.Ids()) gUnits[id].seaTransport = static_cast<std::int16_t>(points);
  }

  hexUnitList_s stack_;
  Side side_;
  int budget_;
  bool unescorted_ = false;  // Only HQs and routed units, which keep out of enemy zones of control.
};

}  // namespace

int FindStackGroundPath(Hex from, Hex to, HexPath* path, int limit) {
  BeginPathSearch(path);
  if (from == to) return 0;
  const std::vector<UnitId> units = OrderedUnitsLeaving(from);
  const std::optional<int> budget = MarchBudget(units, limit);
  if (!budget) return kNoPath;
  const March march(units, *budget);
  if (!march.MayAimAt(to)) return kNoPath;

  // Steps out of open water are free, so none can be ruled out unpriced.
  BestFirstSearch search(
      from, to, *budget,
      {.cheapestStep = 0, .lastPlace = kLastPlace, .settleAt = SettlingCount(limit), .widestFront = limit});
  const SearchEnd end = search.Run([&](const Hexside& step) {
    const bool futile = BudgetSpentOn(step) <= 1 && HexTerrain(step.from) != kTerrainWater;
    return futile ? kClosedStep : march.StepCost(step);
  });
  if (end != SearchEnd::Reached) return end == SearchEnd::Overrun ? 0 : kNoPath;
  const auto paidFor = [&](const Hexside& step) { return march.WasPaidFor(step); };
  return DeliverPath(search.TraceBack(kLongestPath, [&](Hex hex) { return RichestNeighbour(hex, paidFor); }), path);
}

int FindStackPath(Hex from, Hex to, HexPath* path) {
  const MapMode mode = gGame.mapMode;
  const bool carried = mode == MapMode::Rail || mode == MapMode::Amphibious || mode == MapMode::NavalTransport;
  return carried ? FindAmphibiousPath(from, to, path, kMaxMovePath) : FindStackGroundPath(from, to, path, kMaxMovePath);
}

void PlanStackMovePath(Hex target) {
  const hexUnitList_s& stack = gGame.selectedStack;
  const Hex start = stack.Position();
  if (gEditorActive || gGame.computerTurnActive) return;
  if (stack.Size() == 0 || gUnits.get(stack.ids[0]).hex() != start) return;
  WaitForPendingFloods();

  HexPath path;
  if (StackCanEnterHex(target, true)) FindStackPath(start, target, &path);
  SetOrderMovePath(path);

  // A stack that cannot move at all is refused before the search clears the grid.
  gSearchGrid.Clear(-1);
  FindStackPath(start, kNoTarget, nullptr);
  gOverlayKind = OverlayKind::PlannedPath;
}

}  // namespace qv
