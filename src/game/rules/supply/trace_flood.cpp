// The flood behind the supply trace of a running turn, which prices land as a motorized unit would pay for it.

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/city/city_capacity.h"
#include "game/rules/hex/enemy_zones.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/linked_crossings.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/path_search.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/supply/flood_list.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/flood_rules.h"
#include "game/rules/supply/side_trace.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/weather/weather.h"

namespace qv {
namespace {

// A flood that starts at this value or above does not start on the rail network.
constexpr int kOffRailStart = 900;
// Supply that has been at sea is traced above this.
constexpr int kSeaborneTrace = 500;

// A step that is priced as a unit's move, which is the dear thing to work out.
constexpr int kOverland = -1;

// The floors of the hexes that a flood has worked out, in move points, for the rest of it. Higher ones, if any, are
// worked out anew each time.
constexpr std::uint8_t kNoKeptFloor = 0;
constexpr int kMostKeptFloor = 255;

// What a flood works with besides the trace that it writes: its open list and its kept floors, too large to make for
// each flood. Each thread keeps its own, so that floods on two threads never share them.
struct FloodWorkspace {
  FloodList open;
  MapGrid<std::uint8_t> keptFloors;
};

FloodWorkspace& ThisThreadsWorkspace() {
  thread_local const auto workspace = std::make_unique<FloodWorkspace>();
  return *workspace;
}

MapGrid<std::uint8_t>& Forget(MapGrid<std::uint8_t>& floors) {
  floors.clear();
  return floors;
}

class TraceFlood {
 public:
  // Lowers `traces`. `sideToMove` stands in for the side to move wherever the flood or its pricing would ask for it.
  TraceFlood(MapGrid<int>& traces, FloodWorkspace& workspace, Hex start, Side side, Side sideToMove, int startValue,
             OtherSidesTraceInProgress* otherSide = nullptr)
      : traces_(traces),
        otherSide_(otherSide),
        start_(start),
        side_(side),
        enemy_(OtherSide(side)),
        sideToMove_(sideToMove),
        startValue_(startValue),
        keptFloors_(Forget(workspace.keptFloors)),
        open_(workspace.open.Restart(traces)) {
    MarkBlockadedHexes();
  }

  void Run() {
    traces_[start_] = startValue_;
    open_.Push(start_, kFloodBudget);
    while (!open_.Empty()) {
      const OpenHex from = open_.Pop();
      const HexRecords popped = HexRecords::At(from.hex);
      const Hex hex = FollowCrossing(from, popped);
      const HexRecords here = hex == from.hex ? popped : HexRecords::At(hex);
      // The steps out of the hex lower only its neighbours' traces, so its own is read once for all of them.
      const Origin origin{here, traces_[hex]};
      for (unsigned exits = PromisingExits(hex, origin.trace, from.budget); exits != 0; exits &= exits - 1) {
        const Hexside step = HexsideTowards(hex, std::countr_zero(exits));
        int& known = traces_[step.to];
        if (!Improve(step, origin, HexRecords::At(step.to), known, from.budget)) continue;
        if (open_.Full()) return;
        open_.Push(step.to, kFloodBudget + 1 - known);
      }
    }
  }

 private:
  static std::size_t IndexOf(Hex hex) { return static_cast<std::size_t>(hex.x * kMapRows + hex.y); }
  static bool IsWater(const HexRecords& hex) { return IsWaterTerrain(hex.data.terrain); }

  // The hex that the flood spreads from: its records, and its trace, which its steps leave as it is.
  struct Origin : HexRecords {
    int trace;
  };

  // For a hex traced `known` so far: it is not traced (below 1), or traced higher. A budget of 0 or more gives a trace
  // of 1 or more, so counted from 1 without a sign, an untraced hex comes out above every such trace, as a higher one
  // does: one test for both.
  static bool WouldImprove(int known, int budget) {
    static_assert(TraceOfBudget(kFloodBudget) >= 1,
                  "The highest budget, the one a flood starts with, gives a trace of 1 or more");
    return (budget >= 0) & (static_cast<unsigned>(known) - 1 >= static_cast<unsigned>(TraceOfBudget(budget)));
  }
  bool WouldImprove(Hex hex, int budget) const { return WouldImprove(traces_[hex], budget); }

  // Rail and sea lanes cost less than a move point only near the source.
  static int CheapestStepFrom(int trace) { return trace < kTracePerMovePoint ? 1 : kTracePerMovePoint; }

  // A bit for each direction in which the cheapest step conceivable would lower the trace. They are gathered without
  // branching, which here could not be predicted.
  unsigned PromisingExits(Hex hex, int trace, int budget) const {
    const int cheapest = CheapestStepFrom(trace);
    unsigned exits = 0;
    if (IsInnerHex(hex)) {
      const int* traces = &traces_[hex];
#pragma GCC unroll 6
      for (int direction = 0; direction < kDirectionCount; ++direction) {
        const int known = traces[NeighbourCellOffset<MapGrid<int>>(hex, direction)];
        exits |= unsigned{WouldImprove(known, budget - cheapest)} << direction;
      }
      return exits;
    }
#pragma GCC unroll 6
    for (const Hexside& step : Hexsides(hex)) {
      if (IsPlayableCell(step.to)) exits |= unsigned{WouldImprove(step.to, budget - cheapest)} << step.direction;
    }
    return exits;
  }

  void MarkBlockadedHexes() {
    for (UnitId id : CountedUnitIds()) {
      if (gUnits[id].hq != kHqNavalTaskForce || gUnits[id].player != enemy_ || !IsUnitOnMap(id)) continue;
      const Hex hex = GetUnitHex(id);
      if (traces_.contains(hex)) blockaded_.set(IndexOf(hex));
      for (const Hexside& edge : Hexsides(hex)) {
        if (traces_.contains(edge.to) && HexIsWater(edge.to)) blockaded_.set(IndexOf(edge.to));
      }
    }
  }

  // The hex to spread from: the far end of a linked crossing, unless this flood has been there with as much before.
  Hex FollowCrossing(const OpenHex& from, const HexRecords& popped) {
    const CityId city = popped.data.city;
    const bool sets = IsWater(popped) || (city > 0 && gCities[city].portValue > 0 && gCities[city].player == side_);
    const std::optional<Hex> far = sets ? CrossingFrom(from.hex, sideToMove_) : std::nullopt;
    // Budgets only fall as the flood goes on, so its first passage is its best.
    if (!far || from.budget <= 1 || std::ranges::count(crossedTo_, *far) > 0) return from.hex;
    crossedTo_.push_back(*far);
    if (otherSide_ != nullptr) otherSide_->Meet(traces_, *far);
    traces_[*far] = std::min(traces_[*far], TraceOfBudget(from.budget - 1));
    return *far;
  }

  // Lowers the trace `known` of the step's hex, if the step is the best way there so far.
  bool Improve(const Hexside& step, const Origin& from, const HexRecords& to, int& known, int budget) {
    if (to.control.controller != side_ && !IsWater(to)) return false;
    if (otherSide_ != nullptr && IsWater(to) && MayHoldTheOtherSidesTrace(step.to, to.data.terrain)) {
      // The exit was found promising without the other side's trace here; with it, it is tried only if it still is.
      otherSide_->Meet(traces_, step.to);
      if (!WouldImprove(known, budget - CheapestStepFrom(from.trace))) return false;
    }
    int cost = StepCost(step, from, to);
    if (cost == kOverland) cost = MayGoOverland(step.to, to, known, budget) ? LandCost(step, from, to) : kFloodClosed;
    if (cost == kFloodClosed || !WouldImprove(known, budget - cost)) return false;

    known = TraceOfBudget(budget - cost);
    LinkCityIfNear(from, from.trace, side_);
    LinkCityIfNear(to, known, side_);
    return true;
  }

  // For a step into water or into the side's own land.
  int StepCost(const Hexside& step, const Origin& from, const HexRecords& to) {
    const bool fromWater = IsWater(from);
    const bool toWater = IsWater(to);
    // Only an impassable river closes a hexside, so the records tell at once whether there is one to ask about.
    const bool riverCloses = (from.data.impassableRiver | to.data.impassableRiver) != 0 && !IsCrossable(step);
    if (riverCloses || (toWater && !IsHexOnMap(step.to))) return kFloodClosed;

    const int trace = from.trace;
    const bool byRail = IsOwnRailStep(step, side_, zones_, from, to) && to.data.railDamage == 0;
#ifdef QUORVANE_CHECKED
    CheckZonesAt(step, from, to);
#endif
    if (byRail && startValue_ < kOffRailStart && trace > 0 && trace < kRailheadTrace) return NearRailCost(step, zones_);
    if (IsFerryLanding(from, to)) return kOverland;
    if (byRail && trace >= kRailheadTrace) return kTracePerMovePoint;
    return fromWater || toWater ? WaterStepCost(step, trace) : kOverland;
  }

  // Whether a step overland into the hex could lower its trace `known` at the least that such a step can cost. Most
  // hexes cost much the same from every side, so this leaves out nearly every step into a hex that the flood has
  // reached already and tries again in vain; a hex that it has not reached is worth the price.
  bool MayGoOverland(Hex hex, const HexRecords& records, int known, int budget) {
    if (!WouldImprove(known, budget - kTracePerMovePoint)) return false;
    return known < 1 || WouldImprove(known, budget - kTracePerMovePoint * LandFloorInto(hex, records));
  }

  // SupplyMoveCostFloor::Into, worked out once for each hex, if the price of a step into it has not brought it along:
  // most hexes are tried from several sides. A floor rests on the hex's records and the pseudo-unit, and the flood
  // changes neither, but for the ground condition that a price works out and caches in the hex. Until then the floor
  // is only 1, and it is not kept.
  int LandFloorInto(Hex hex, const HexRecords& records) {
    std::uint8_t& kept = keptFloors_[hex];
    if (kept != kNoKeptFloor) {
#ifdef QUORVANE_CHECKED
      CheckKeptFloorAt(hex, records, kept);
#endif
      return kept;
    }
    const int floor = landFloor_.Into(hex, records);
    if (KnownHexGroundCondition(records.data)) KeepFloor(hex, floor);
    return floor;
  }

  // A floor of the hex that will not change for the rest of the flood; 0 for none.
  void KeepFloor(Hex hex, int floor) {
    if (floor != kNoKeptFloor && floor <= kMostKeptFloor) keptFloors_[hex] = static_cast<std::uint8_t>(floor);
  }

  bool IsFerryLanding(const HexRecords& from, const HexRecords& to) const {
    if (to.data.terrain == kTerrainFerry) return !IsWater(from) && from.control.controller == side_;
    return from.data.terrain == kTerrainFerry && !IsWater(to);
  }

  // For a step out of a hex traced `trace`.
  int WaterStepCost(const Hexside& step, int trace) const {
    const auto [from, to, direction] = step;
    if (HexIsWater(to) && (EnemyInterdictionDominates(to, side_) || blockaded_[IndexOf(to)])) return kFloodClosed;
    if (HexController(to) == enemy_ && (HexTerrain(from) == kTerrainWater || HexTerrain(to) == kTerrainWater)) {
      return kFloodClosed;
    }
    if (HexTerrain(to) == kTerrainFerry) return kOverland;
    const bool shippable = (HexIsWater(from) && HexIsWater(to)) || HexHasPort(from) || HexHasPort(to);
    if (shippable && !EnemyInterdictionDominates(from, side_)) return SeaCost(step, trace);
    // Supply can be put ashore anywhere, but goes to sea only through a port.
    return HexIsWater(to) && !HexIsWater(from) ? kFloodClosed : kOverland;
  }

  int SeaCost(const Hexside& step, int trace) const {
    int cost = SeaStepCost(step.from, step.to);
    if (cost == kFloodClosed) return kFloodClosed;
    cost += gHexes[step.from].interdiction.get(enemy_) + gHexes[step.to].interdiction.get(enemy_);
    if (trace < kTracePerMovePoint && GetHexSeaZone(step.from) != kSeaZoneLadoga &&
        GetHexSeaZone(step.to) != kSeaZoneLadoga) {
      cost /= kTracePerMovePoint;
    }
    if (trace < kSeaborneTrace && cost < kSeaborneTrace && HexIsWater(step.from)) cost += kSeaborneTrace;
    return cost;
  }

#ifdef QUORVANE_CHECKED
  // Stops when the zones of control that the flood has learnt, or the records it holds, differ from what is asked for
  // hex by hex.
  void CheckZonesAt(const Hexside& step, const HexRecords& from, const HexRecords& to) {
    if (IsOwnRailStep(step, side_, zones_, from, to) == IsOwnRailStep(step, side_) &&
        NearRailCost(step, zones_) == NearRailCost(step, side_)) {
      return;
    }
    std::fprintf(stderr, "The flood's rail or zones of control differ at %d,%d\n", step.from.x, step.from.y);
    std::abort();
  }

  // Stops when the flood's own pricing of a step differs from the whole price of a unit's move.
  void CheckPriceAt(const Hexside& step, const HexRecords& from, const HexRecords& to, int movePoints) {
    if (movePoints == SupplyMoveCost(step.from, step.to, from, to, {side_, sideToMove_}, zones_)) return;
    std::fprintf(stderr, "The flood's price of the step from %d,%d to %d,%d differs from a unit's\n", step.from.x,
                 step.from.y, step.to.x, step.to.y);
    std::abort();
  }

  // Stops when a step overland costs less than the least that MayGoOverland expects of it.
  void CheckFloorAt(const Hexside& step, const HexRecords& to, int movePoints) const {
    if (movePoints >= kImpassableCost || movePoints >= landFloor_.Into(step.to, to)) return;
    std::fprintf(stderr, "The flood's step from %d,%d to %d,%d costs less than its floor\n", step.from.x, step.from.y,
                 step.to.x, step.to.y);
    std::abort();
  }

  // Stops when a floor kept for the hex is no longer the one its records give: a kept floor too high would leave out
  // the steps that lower its trace, and no price would tell.
  void CheckKeptFloorAt(Hex hex, const HexRecords& records, int kept) const {
    if (kept == landFloor_.Into(hex, records)) return;
    std::fprintf(stderr, "The flood's floor kept for %d,%d is out of date\n", hex.x, hex.y);
    std::abort();
  }
#endif

  int LandCost(const Hexside& step, const HexRecords& from, const HexRecords& to) {
    const auto [movePoints, floorInto] = landPrices_.Price(step.from, step.to, from, to);
    KeepFloor(step.to, floorInto);
#ifdef QUORVANE_CHECKED
    CheckPriceAt(step, from, to, movePoints);
    CheckFloorAt(step, to, movePoints);
#endif
    if (movePoints >= kImpassableCost) return kFloodClosed;
    return kTracePerMovePoint * movePoints + (step.from == start_ && startValue_ > 1 ? startValue_ : 0);
  }

  MapGrid<int>& traces_;
  OtherSidesTraceInProgress* otherSide_;
  Hex start_;
  Side side_;
  Side enemy_;
  Side sideToMove_;
  int startValue_;
  EnemyZones zones_{side_};
  // The flood has set the pseudo-unit up before it starts.
  SupplyMovePricing landPrices_{zones_, {side_, sideToMove_}};
  SupplyMoveCostFloor landFloor_{side_};
  MapGrid<std::uint8_t>& keptFloors_;
  FloodList& open_;
  std::bitset<MapGrid<int>::size()> blockaded_;  // At and around the enemy's task forces.
  std::vector<Hex> crossedTo_;
};

}  // namespace

bool FloodSupplyTrace(Hex start, Side side, int startValue) {
  WaitForPendingFloods();
  const std::lock_guard floods(FloodLock());
  const Side sideToMove = gGame.side;
  if (side < 1) side = sideToMove;
  if (!gSupplyTrace.contains(start) || HexController(start) != sideToMove || IsSourceBesieged(start, side))
    return false;
  ClearPathCaches();
  PrepareSupplyPseudoUnit(side);
  TraceFlood(gSupplyTrace, ThisThreadsWorkspace(), start, side, sideToMove, startValue).Run();
  return true;
}

bool FloodSideTrace(MapGrid<int>& traces, Hex start, Side side, int startValue, OtherSidesTraceInProgress* otherSide) {
  if (!traces.contains(start) || HexController(start) != side || IsSourceBesieged(start, side)) return false;
  TraceFlood(traces, ThisThreadsWorkspace(), start, side, side, startValue, otherSide).Run();
  return true;
}

int SeaStepCost(Hex from, Hex to) {
  if (HexTerrain(from) == kTerrainWater && HexTerrain(to) == kTerrainWater) return kTracePerMovePoint;
  const bool throughPort = CityPortCapacity(HexCityId(from)) > 0 || CityPortCapacity(HexCityId(to)) > 0;
  return throughPort ? kTracePerMovePoint : kFloodClosed;
}

}  // namespace qv
