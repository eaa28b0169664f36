// The selected stack's way by rail or by sea.

#include <algorithm>

#include "game/data/amphibious_orders.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/linked_crossings.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/move/best_first_search.h"
#include "game/rules/move/move_points.h"
#include "game/rules/move/order_stack.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/naval/ships.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/supply/supply_trace.h"
#include "game/turn/freight/sea_routes.h"

namespace qv {
namespace {

using Units = std::vector<UnitId>;

constexpr int kLastPlace = 999;
constexpr int kBudgetPerFactor = 10;
constexpr int kPreparedLandingPoints = 100;

// The parts of StackTransportCheck's answer.
constexpr int kAtSea = 1001;
constexpr int kZoneHasShips = 10;
constexpr int kFleetHasShips = 1;

constexpr int kOtherSeaSurcharge = 70;
constexpr int kShoreSurcharge = 10;
constexpr int kBalticIceFirstColumn = 66;

bool IsTaskForce(UnitId id) { return gUnits[id].hq == kHqNavalTaskForce; }
bool IsOwn(Hex hex) { return HexController(hex) == gGame.side; }
// A hex without a sea zone, passed as the first argument, joins nothing, not even another hex
// without one.
bool AreSeasJoined(int zone, int other) { return zone != kNoSeaZone && (zone == other || AreZonesLinked(zone, other)); }

// The water that a hex opens onto, which for a port behind a linked crossing lies at the crossing's far end.
int SeaZoneServing(Hex hex) {
  const int zone = AdjacentSeaZone(hex);
  // The crossing is looked up only when the hex itself touches no sea zone. The answer can still
  // be kNoSeaZone, which AreSeasJoined refuses.
  const std::optional<Hex> far = zone == kNoSeaZone ? CrossingFrom(hex) : std::nullopt;
  return far ? AdjacentSeaZone(*far) : zone;
}

bool IsLandingSite(Hex hex) {
  // While an assault is being planned, water gets no free pass: the hex needs sea access, must not
  // be the player's own (the computer is exempt), and must still pass the terrain test below.
  // Otherwise water is accepted at once.
  if (gAmphibiousPlanning) {
    if (!HasSeaAccess(hex, false) || (IsOwn(hex) && !gGame.IsComputerRun(gGame.side))) return false;
  } else if (HexIsWater(hex)) {
    return true;
  }
  const int terrain = HexTerrain(hex);
  return terrain == kTerrainClear || terrain == kTerrainWoods || terrain == kTerrainCity || terrain == kTerrainBocage;
}

// Open water serves either side; any other hex must be under the moving side's control.
bool IsAnchorage(Hex hex) {
  return HexTerrain(hex) == kTerrainWater || (IsOwn(hex) && (HexIsWater(hex) || HexHasPort(hex)));
}

// A stack on the start hex of an assault is bound to that assault's target.
bool IsBoundElsewhere(Hex from, Hex to) {
  const int entry = HexIsWater(from) ? 0 : TaskForcePortIndex(from);
  // Entries count from 1, hence the subtraction below. A start on water gives 0 and so is never
  // bound.
  if (entry < 1 || to == kNoTarget) return false;
  const amphibOrder_s& assault = gAmphibTargets.get(entry - 1);
  return from == Hex{assault.sourceX, assault.sourceY} && to != Hex{assault.x, assault.y};
}

bool MaySetOut(const Units& units, Hex from, Hex to) {
  const auto loadedUnlikeFirst = [&](UnitId id) { return gUnits[id].loaded != gUnits[units.front()].loaded; };
  // The empty test has to come first, because the lambda reads units.front().
  if (units.empty() || std::ranges::any_of(units, loadedUnlikeFirst)) return false;
  if (std::ranges::any_of(units, [](UnitId id) { return UnitLoadCost(id) < 0; })) return false;
  switch (gGame.mapMode) {
    case MapMode::Rail: return CommitRailMove(true);
    case MapMode::Amphibious:
      if (IsBoundElsewhere(from, to)) return false;
      return HexIsWater(from) || HexHasPort(from) || std::ranges::any_of(units, IsTaskForce);
    case MapMode::NavalTransport: {
      if (HexIsWater(from)) return true;
      const int code = StackTransportCheck(units, true);
      // Any code of 10 or more means that the zone has ships or the stack is already loaded for
      // sea. From a port 11 passes, while 1, ships in the fleet alone, does not. Away from a port
      // only 1001 and up will do.
      return code >= kZoneHasShips && (HexHasPort(from) || code >= kAtSea);
    }
    default: return false;
  }
}

int StrategicPointsOf(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (gGame.mapMode != MapMode::Amphibious) return unit.curStrat;
  return (unit.amphibPrep != 0 ? kPreparedLandingPoints : unit.curStrat) + (IsTaskForce(id) ? 1 : 0);
}

// The unit with the fewest points sets the budget, and loading is then charged against it. For the
// computer that result is dropped in favour of the factor: a factor of 3 gives 30, even where the
// points had run out. A player's stack with a task force gets the same, but only if points are
// left.
int TravelBudget(const Units& units, int budgetFactor) {
  const bool withTaskForce = std::ranges::any_of(units, IsTaskForce);
  int budget = kFullStrategicMove;
  for (UnitId id : units) budget = std::min(budget, StrategicPointsOf(id));
  if (gGame.mapMode == MapMode::Rail) {
    if (!std::ranges::all_of(units, IsTaskForce)) budget -= RailMoveCapacityCost().cost;
  } else if (!withTaskForce) {
    budget -= kBoardingPoints;
  }
  return gGame.computerMoving || (withTaskForce && budget > 0) ? budgetFactor * kBudgetPerFactor : budget;
}

bool IsIcebound(Hex hex) {
  if (!IsHexZoneFrozen(hex)) return false;
  const int zone = GetHexSeaZone(hex);
  // Frozen Baltic water stays open up to column 65 and closes from column 66. The Black Sea and
  // the Caspian never close here.
  const bool westernBaltic = zone == kSeaZoneBaltic && hex.x < kBalticIceFirstColumn;
  return zone != kSeaZoneBlackSea && zone != kSeaZoneCaspian && !westernBaltic;
}

int LandNeighbourCount(Hex hex) {
  return SumOverHexsides(hex,
                         [](const Hexside& edge) { return SearchGrid::Contains(edge.to) && !HexIsWater(edge.to); });
}

// An assault is routed by the danger of the waters; any other landing force just by their length.
int AmphibiousBaseCost(Hex hex) {
  if (!gAmphibiousPlanning) return gGame.year < 1941 ? 4 : 1;
  const Side controller = HexController(hex);
  return controller == OtherSide(gGame.side) ? 15 : controller == kSideNeutral ? 2 : 1;
}

// Prices the steps of the units that travel together.
class Journey {
 public:
  // The units are kept by reference, so the vector must outlive the journey.
  Journey(const Units& units, Hex start, Hex target)
      : units_(units), start_(start), target_(target), homeZone_(SeaZoneServing(start)) {}

  int StepCost(const Hexside& step) const {
    const Hex to = step.to;
    if (!Connects(step) || !gGame.mapLimits.Contains(to.x, to.y)) return kClosedStep;
    if (HexTerrain(to) == kTerrainFerry && !IsTaskForce(units_.front()) && HexInEnemyZoc(to, gGame.side)) {
      return kClosedStep;
    }
    // One unit that may not enter closes the step for the whole stack.
    if (!std::ranges::all_of(units_, [to](UnitId id) { return CanUnitEnterHex(id, to); })) return kClosedStep;
    if (gGame.mapMode == MapMode::Rail) return RailCost(to);
    if (HexIsWater(to) && (HasNavalTaskForceNear(to, OtherSide(gGame.side)) || IsIcebound(to))) return kClosedStep;
    return gGame.mapMode == MapMode::Amphibious ? AmphibiousCost(to) : TransportCost(to);
  }

  // Where a linked crossing takes ships from the hex: outwards always, inwards only to the port that they are bound
  // for.
  std::optional<Hex> Shortcut(Hex hex) const {
    if (gGame.mapMode == MapMode::Rail) return std::nullopt;
    // The target's approach is set for naval transport only; when it is empty, this comparison is
    // false.
    if (targetApproach_ == hex) return target_;
    return HexIsWater(hex) || HexHasPort(hex) ? CrossingFrom(hex) : std::nullopt;
  }

  std::optional<Hex> Previous(Hex hex) const {
    // Walks back towards the start by way of the neighbour with the most budget left. By rail the
    // budget spent must cover the rail price; at sea a drop of 1 is enough.
    const std::optional<Hex> neighbour = RichestNeighbour(hex, [this](const Hexside& step) {
      return Connects(step) && BudgetSpentOn(step) >= (gGame.mapMode == MapMode::Rail ? RailCost(step.to) : 1);
    });
    const Hex across = hex == target_ && targetApproach_ ? *targetApproach_ : LinkedCrossingEnd(hex, true);
    // The crossing must leave strictly more budget than the best neighbour, so a tie goes to the
    // neighbour. With no neighbour it must beat the hex itself, which keeps the trace from going
    // round in circles.
    const bool cameAcross = gSearchGrid.Budget(across) > gSearchGrid.Budget(neighbour.value_or(hex));
    return cameAcross && Shortcut(across) == hex ? across : neighbour;
  }

 private:
  // Trains follow the rail, ships need water on one side of the step, and a landing ends the voyage.
  bool Connects(const Hexside& step) const {
    if (gGame.mapMode == MapMode::Rail) return RailJoins(step, gGame.side);
    if (HexIsWater(step.from)) return true;
    // From land a ship can only put out onto water. In an amphibious move only the start hex may
    // do so, so any other land hex that is reached is a dead end.
    return HexIsWater(step.to) && (gGame.mapMode == MapMode::NavalTransport || step.from == start_);
  }

  static int RailCost(Hex hex) {
    constexpr int kDearestBusyHex = 4;
    if (!IsOnRailNetwork(hex) || gHexes[hex].railDamage != 0 || IsHexNation7(hex)) return kClosedStep;
    const int usage = gRailUsage[hex];
    // On a usable hex, usage of 16,000 costs 1 + 2 = 3, and 40,000 would cost 6 but is held to 4.
    // On an unusable one 40,000 costs 1 + 2 = 3.
    return HexRailUsable(hex) ? std::min(1 + usage / 8000, kDearestBusyHex) : 1 + usage / 20'000;
  }

  int AmphibiousCost(Hex hex) const {
    const bool water = HexIsWater(hex);
    // The relaxed test lets a landing go ahead in an enemy zone of control.
    if (!water && !IsValidSeaTarget(hex, true)) return kClosedStep;
    int cost = EnemyInterdictionAt(hex, gGame.side) + AmphibiousBaseCost(hex);
    if (AdjacentSeaZone(hex) != homeZone_) cost += kOtherSeaSurcharge;
    // Keeps the route off the coast. In a planned assault, neutral water without interdiction and
    // with two land neighbours costs 2 + 20 = 22, or 92 outside the home zone.
    if (water) cost += kShoreSurcharge * LandNeighbourCount(hex);
    return cost;
  }

  int TransportCost(Hex hex) const {
    const bool open = HexIsWater(hex) ? AreSeasJoined(homeZone_, GetHexSeaZone(hex)) : HexHasPort(hex) && IsOwn(hex);
    return open ? EnemyInterdictionAt(hex, gGame.side) + 1 : kClosedStep;
  }

  const Units& units_;
  Hex start_;
  // Must stay declared before targetApproach_, whose initialiser reads it; members are initialised
  // in order of declaration.
  Hex target_;
  int homeZone_;
  // The far end of the crossing behind which a naval transport's target lies.
  std::optional<Hex> targetApproach_ = gGame.mapMode == MapMode::NavalTransport ? CrossingFrom(target_) : std::nullopt;
};

}  // namespace

int gPathEnemyHexCount = 0;

// MaySetOut and TravelBudget decide whether and how far the stack may go, the search floods
// outwards with Journey's prices, and Journey::Previous traces the way back. kNoPath means that
// the stack may not set out or the target was not reached; 0 means no movement, no budget or an
// overrun search.
int FindAmphibiousPath(Hex from, Hex to, HexPath* path, int budgetFactor) {
  BeginPathSearch(path);
  // Reset before the early returns, so that a failed search does not leave the count of the one
  // before.
  gPathEnemyHexCount = 0;
  if (from == to) return 0;
  const Units units = OrderedUnitsLeaving(from);
  if (!SearchGrid::Contains(from) || !MaySetOut(units, from, to)) return kNoPath;
  const int budget = TravelBudget(units, budgetFactor);
  if (budget <= 0) return 0;

  const Journey journey(units, from, to);
  BestFirstSearch search(from, to, budget, {.lastPlace = kLastPlace});
  const SearchEnd end = search.Run([&](const Hexside& step) { return journey.StepCost(step); },
                                   [&](Hex hex) { return journey.Shortcut(hex); });
  if (end != SearchEnd::Reached) return end == SearchEnd::Overrun ? 0 : kNoPath;
  // When a crossing joins start and target directly there is nothing to trace. The path is listed
  // goal first, and the enemy count stays 0.
  if (gGame.mapMode == MapMode::NavalTransport && journey.Shortcut(from) == to) return DeliverPath({to, from}, path);

  const HexPath found = search.TraceBack(kLongestPath, [&](Hex hex) { return journey.Previous(hex); });
  const auto enemyHeld = [](Hex hex) { return HexController(hex) == OtherSide(gGame.side); };
  gPathEnemyHexCount = static_cast<int>(std::ranges::count_if(found, enemyHeld));
  return DeliverPath(found, path);
}

bool IsValidSeaTarget(Hex hex, bool relaxed) {
  if (!SearchGrid::Contains(hex)) return false;
  if (gGame.mapMode == MapMode::NavalTransport) {
    if (!IsAnchorage(hex)) return false;
    // The anchorage test has looked at the hex itself; from here on the nation and sea zone tests
    // look at the crossing's far end.
    if (relaxed) hex = CrossingFrom(hex).value_or(hex);
  } else if (gGame.mapMode != MapMode::Amphibious || !IsLandingSite(hex)) {
    return false;
  }
  if (HexNationIs(kNationYugoslavia, hex) || HexNationIs(kNationAlbania, hex)) return false;
  const auto mayPutToSea = [](UnitId id) { return IsTaskForce(id) || gUnits[id].hq < 1; };
  // One task force or one unit with hq below 1 is enough to let the whole order through.
  if (std::ranges::none_of(OrderedUnits(), mayPutToSea)) return false;
  if (!relaxed && HexInEnemyZoc(hex, gGame.side)) return false;
  // Measured from the selected stack's position, not from a start hex given by the caller, so the
  // selection must be current.
  return AreSeasJoined(SeaZoneServing(gGame.selectedStack.Position()), AdjacentSeaZone(hex));
}

// The answer is a sum of parts: 11 means ships in both zone and fleet, 1012 the same for a stack
// already at sea. A unit loaded on rail makes any sea move answer 0.
int StackTransportCheck(std::span<const UnitId> units, bool loading) {
  const bool bySea = gGame.mapMode == MapMode::Amphibious || gGame.mapMode == MapMode::NavalTransport;
  int code = 0;
  int load = 0;
  for (UnitId id : units) {
    const int loaded = gUnits[id].loaded;
    if (bySea && loaded == kLoadedRail) return 0;
    // Assigned rather than added, so several units at sea still count once.
    if (gGame.mapMode == MapMode::NavalTransport && loaded == kLoadedSea) code = kAtSea;
    // When loading, only units not yet loaded add to the load; otherwise only the loaded ones do.
    // Task forces add nothing.
    if (!IsTaskForce(id) && (loaded == kLoadedNone) == loading) load += UnitLoadCost(id);
  }
  const int ships = ShipsForLoad(load);
  if (AdjustType94Pool(gGame.side, 0, GetHexSeaZone(gGame.selectedStack.Position())) >= ships) code += kZoneHasShips;
  if (gGame.seaTransportCapacity >= ships) code += kFleetHasShips;
  return code;
}

}  // namespace qv
