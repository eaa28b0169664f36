// The price of a step, for one unit or a stack: its separate terms, and the whole of it.
#include <algorithm>
#include <initializer_list>

#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/weather.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/enemy_zones.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/hex/sides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/placement.h"
#include "game/rules/unit/hex_chain.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kEasyMountainCost = 3;
constexpr int kFrontLineCostFactor = 4;
constexpr int kFirstRowWithoutBridges = 290;
constexpr int kMaxRailUsage = 65'000;

// By kCrossing... row.
constexpr RiverMask kRiverMasks[] = {&hexData_s::minorRiver, &hexData_s::majorRiver, &hexData_s::impassableRiver};

struct RiverCrossing {
  int kind;
  int ice;
};

// The first of these kinds of river that runs along the hexside, with the ice of the bank that records it.
std::optional<RiverCrossing> FindRiver(const Hexside& edge, std::initializer_list<int> kinds) {
  for (int kind : kinds) {
    for (const Hexside& bank : {edge, edge.Reversed()}) {
      if (NearBankHasRiver(bank, kRiverMasks[kind])) return RiverCrossing{kind, gHexes[bank.from].ice[bank.direction]};
    }
  }
  return std::nullopt;
}

int RiverBits(const hexData_s& data) { return data.minorRiver | data.majorRiver | data.impassableRiver; }

int RiverBits(Hex hex) { return RiverBits(gHexes.get(hex)); }

int RiverCost(RiverCrossing river, int moveClass, bool underZoc) {
  const int cost = gWeather.riverCost[underZoc][moveClass][river.kind][river.ice];
  return cost < 0 ? kImpassableCost : cost;
}

int TableTerrainCost(int terrain, const hexData_s& data, int moveClass) {
  return gWeather.terrainCost[terrain][data.roadSystem][moveClass];
}

int TableTerrainCost(int terrain, Hex hex, int moveClass) {
  return TableTerrainCost(terrain, gHexes.get(hex), moveClass);
}

bool IsAtHomeInMountains(UnitId unit) {
  return unit == kSupplyPseudoUnit ||
         (unit > 0 && gUnits[unit].motorized < 1 && ToeOf(unit).type == kToeTypeMountainInfantry);
}

// The ground north of the marshes, where the invasion came as a surprise.
bool IsInSurpriseSector(const unit_s& unit, Hex from, Hex to) {
  if (from.x < 1) return unit.y < 173 && unit.x < 195;
  return (from.y < 172 || to.y < 172) && (from.x < 194 || to.x < 194);
}

// The price of the hex's terrain for the unit, with the hex's record at hand.
int TerrainCostForUnitOn(int terrain, int moveClass, UnitId unit, const hexData_s& data) {
  if (terrain == kTerrainMountain && IsAtHomeInMountains(unit)) return kEasyMountainCost;
  const bool isStatic = gUnits.contains(unit) && gGame.unitStatus[unit] == UnitStatus::Static;
  return TableTerrainCost(terrain, data, isStatic ? kMoveClassFoot : moveClass);
}

int WeatherCostOn(int moveClass, int groundCondition, const hexData_s& data) {
  return gWeather.weatherMoveCost[moveClass][groundCondition][data.roadSystem];
}

// Always inlined: the supply flood's pricing asks it for nearly every hex, and as a call it costs as much again.
[[gnu::always_inline]] inline int InterdictionCostOn(const hexData_s& data, Side side, int moveClass) {
  if (!IsPlayingSide(side)) return 0;
  const int level = data.interdiction[OtherSide(side)] / 10 + 1;
  if (moveClass == kMoveClassFoot) return level / 6;
  return moveClass == kMoveClassMotorized && data.terrain == kTerrainClear ? std::min(level / 3, 2) : level / 3;
}

}  // namespace

int UnitMoveClass(UnitId unit) { return gUnits.get(unit).motorized > 0 ? kMoveClassMotorized : kMoveClassFoot; }

int TerrainMoveCostForUnit(int terrain, int moveClass, UnitId unit, Hex hex) {
  return TerrainCostForUnitOn(terrain, moveClass, unit, gHexes.get(hex));
}

int TerrainMoveCost(Side side, int moveClass, Hex hex) {
  moveClass = std::max(moveClass, kMoveClassMotorized);
  const int terrain = HexTerrain(hex);
  int cost =
      terrain == kTerrainMountain && HexHasRail(hex) ? kEasyMountainCost : TableTerrainCost(terrain, hex, moveClass);
  if (gGame.mapMode == MapMode::AirExecution) return cost;

  cost = std::max(cost + gHexes.get(hex).interdiction.get(side) / moveClass, 1);
  // The opponent's side number doubles as the filter, which is relative to the side to move.
  const Side opponent = OtherSide(side);
  const bool openFront =
      HexAdjacentToEnemyHex(hex, opponent) && ListCombatUnitsInHex(hex, static_cast<SideFilter>(opponent)) == 0;
  return openFront ? cost * kFrontLineCostFactor : cost;
}

int WeatherMoveCost(int moveClass, Hex hex) {
  return WeatherCostOn(moveClass, GetHexGroundCondition(hex), gHexes.get(hex));
}

int InterdictionMoveCost(Hex hex, Side side, int moveClass) {
  return InterdictionCostOn(gHexes.get(hex), side, moveClass);
}

RiverClass HexsideRiverClass(int direction, Hex from, Hex to) {
  const Hexside edge{from, to, direction};
  const RiverClass river = HasRiver(edge, &hexData_s::minorRiver)        ? RiverClass::Minor
                           : HasRiver(edge, &hexData_s::majorRiver)      ? RiverClass::Major
                           : HasRiver(edge, &hexData_s::impassableRiver) ? RiverClass::Impassable
                                                                         : RiverClass::None;
  if (river == RiverClass::None || IsHexZoneFrozen(from)) return RiverClass::None;
  const bool sailing = gGame.mapMode == MapMode::Amphibious || gGame.mapMode == MapMode::NavalTransport;
  return !sailing && (HexIsWater(from) || HexIsWater(to)) ? RiverClass::None : river;
}

int MoveCostBetweenHexes(UnitId unit, Hex from, Hex to) {
  if ((RiverBits(from) | RiverBits(to)) == 0 || from.x < 1) return 0;
  const Side side = unit > 0 ? gUnits[unit].player : gGame.side;
  return MoveCostBetweenHexes(side, unit > 0 ? UnitMoveClass(unit) : kMoveClassMotorized, from, to, gGame.side);
}

int MoveCostBetweenHexes(Side side, int moveClass, Hex from, Hex to, Side sideToMove) {
  if ((RiverBits(from) | RiverBits(to)) == 0 || from.x < 1) return 0;
  const std::optional<Hexside> edge = HexsideBetween(from, to);
  if (!edge) return 0;
  const auto river = FindRiver(*edge, {kCrossingImpassable, kCrossingMinorRiver, kCrossingMajorRiver});
  if (!river) return 0;

  const bool underZoc = (gHexControl.get(to).zocBits & ZocBit(OtherSide(side))) != 0;
  if (river->kind != kCrossingImpassable)
    return RiverCost(*river, moveClass, underZoc && !IsOpeningTurnJune1941(sideToMove));
  const bool bridged =
      !underZoc && to.y < kFirstRowWithoutBridges && HexController(from) == side && HexController(to) == side;
  return RiverCost({bridged ? kCrossingMajorRiver : kCrossingImpassable, river->ice}, moveClass, underZoc);
}

int HexsideMoveCost(UnitId unit, Hex target) {
  const std::optional<Hexside> edge = HexsideBetween(gUnits[unit].hex(), target);
  if (!edge) return 0;
  const auto river = FindRiver(*edge, {kCrossingMinorRiver, kCrossingMajorRiver, kCrossingImpassable});
  const int cost = river ? RiverCost(*river, UnitMoveClass(unit), true) : 0;
  return cost > 1 && cost != kImpassableCost ? 2 * cost / 3 : cost;
}

int ZocMovePenalty(UnitId id, Hex from, Hex to) { return ZocMovePenalty(id, gGame.side, from, to); }

int ZocMovePenalty(UnitId id, Side sideToMove, Hex from, Hex to) {
  const unit_s& unit = gUnits[id];
  if (unit.nat == kNationGermany && IsOpeningTurnJune1941(sideToMove) && IsInSurpriseSector(unit, from, to)) {
    return IsOpeningTurnFreeMover(id, sideToMove) ? 0 : 1;
  }
  const int hesitation = std::min((120 - unit.morale) / 20, unit.morale > 50 ? 2 : 3);
  return std::max(hesitation - (ToeOf(unit).type == kToeTypeCavalry ? 1 : 0), 1);
}

bool IsOpeningTurnFreeMover(UnitId id, Side sideToMove) {
  const unit_s& unit = gUnits[id];
  return unit.nat == kNationGermany && unit.cur - unit.seaTransport > (unit.motorized > 0 ? 15 : 8) &&
         IsOpeningTurnJune1941(sideToMove);
}

void AddRailUsage(Hex hex, int amount) {
  if (amount < 0 || !gRailUsage.contains(hex)) return;
  gRailUsage[hex] =
      static_cast<std::uint16_t>(std::min<std::int64_t>(std::int64_t{gRailUsage[hex]} + amount, kMaxRailUsage));
}

// --- The whole price ---

namespace {

// From here on a cost means "closed" rather than "dear".
constexpr int kProhibitiveCost = 900;
constexpr int kLeaveZocCost = 1;
constexpr int kZocToZocCost = 4;
constexpr int kMotorizedAssaultCost = 2;
constexpr int kMotorizedBattleDelayFactor = 3;
constexpr int kLeastCostInEnemyTerritory = 3;
constexpr int kFirstRowWithoutSurprise = 173;

enum class Pricing {
  Unit,      // a unit enters a hex
  Stack,     // the same as one of a stack
  Backward,  // a search that runs from the goal back to the unit
};

bool IsSpotted(const unit_s& unit) { return !unit.hidden && unit.detect != 0; }

// HQs, and units that are routed, loaded or spent, cannot force their way.
bool CannotForceWay(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.hq > kHqNone || unit.routed || unit.loaded || (id < kFirstScratchUnit && TestUnitAndAttached(id));
}

// One step as a side sees it. What it learns of the zones of control serves every unit that it prices. Every unit
// priced is of that side. Where the price looks at the side to move, it asks `sideToMove`, which a supply flood gives
// for itself.
class Step {
 public:
  Step(Hex from, Hex to, Side side)
      : Step(from, to, side, {gHexes.get(from), gHexControl.get(from)}, {gHexes.get(to), gHexControl.get(to)}) {}
  // With the records of both hexes at hand.
  Step(Hex from, Hex to, Side side, const HexRecords& source, const HexRecords& target, Side sideToMove = gGame.side)
      : from_(from),
        to_(to),
        side_(side),
        enemy_(OtherSide(side)),
        sideToMove_(sideToMove),
        source_(source.data),
        target_(target.data),
        sourceControl_(source.control),
        control_(target.control) {}

  // Asks these, as it comes to need them. Their answers stay the same for as long as they are used, so asking late
  // gives what asking at once would.
  void LearnZones(EnemyZones& zones) { enemyZones_ = &zones; }
  // Asks these, as it comes to need them, rather than each time anew.
  void AskZones(RememberedZones& zones) { rememberedZones_ = &zones; }

  bool Is(Hex from, Hex to, Side side) const { return from == from_ && to == to_ && side == side_; }

  int Cost(UnitId unit, bool adjacentOnly, Pricing pricing) {
    if (target_.terrain == kTerrainFerry && !FerryHexHasExit(unit, side_, sideToMove_, to_, from_)) {
      return kImpassableCost;
    }
    if (adjacentOnly && !IsNeighbourHex(from_, to_)) return kImpassableCost;
    if (gUnits[unit].hq == kHqNavalTaskForce && IsWaterTerrain(target_.terrain)) return 1;

    int occupantsCost = 0;
    if (target_.firstUnit > 0 && pricing == Pricing::Backward) {
      if (ListCombatUnitsInHex(to_, SideFilter::Other) > 0) {
        if (control_.controller == side_) return 1;
        if (!IsWithinReach(unit)) return kImpassableCost;
      }
    } else if (target_.firstUnit > 0) {
      occupantsCost = OccupantsCost(unit, pricing);
    }

    // With no river on either hex the crossing costs nothing; the records at hand tell that without a lookup.
    const int riverCost = (RiverBits(source_) | RiverBits(target_)) != 0 ? CrossingCost(unit) : 0;
    if (riverCost >= kProhibitiveCost || occupantsCost == kImpassableCost) return kImpassableCost;
    const bool invading = IsEnemyTerritory(unit);
    const int cost =
        GroundCost(unit, riverCost) + (invading ? InvasionCost(unit, pricing) : 0) + ZocCost(unit) + occupantsCost;
    return cost >= kImpassableCost ? kImpassableCost : WithinBounds(unit, cost, invading);
  }

  // What a road between two quiet hexes of the side to move saves.
  int RoadMoveDiscount() {
    const int road = std::min<int>({source_.roadSystem, target_.roadSystem, kRoadGood});
    if (road == kRoadPoor || control_.owner != sideToMove_ || sourceControl_.owner != sideToMove_) return 0;
    if (source_.interdiction.get(enemy_) != 0 || target_.interdiction.get(enemy_) != 0) return 0;
    return LeavesZoc() || EntersZoc() ? 0 : road;
  }

 private:
  bool InZoc(std::optional<bool>& known, Hex hex) const {
    if (!known) {
      known = enemyZones_        ? enemyZones_->Cover(hex)
              : rememberedZones_ ? rememberedZones_->Cover(hex)
                                 : HexInEnemyZoc(hex, side_);
    }
    return *known;
  }
  bool LeavesZoc() { return InZoc(leavesZoc_, from_); }
  // MoveCostBetweenHexes, for a unit of the step's side.
  int CrossingCost(UnitId unit) const {
    return MoveCostBetweenHexes(unit > 0 ? side_ : sideToMove_, unit > 0 ? UnitMoveClass(unit) : kMoveClassMotorized,
                                from_, to_, sideToMove_);
  }
  // Of the hex entered, worked out once.
  int GroundCondition() {
    if (!groundCondition_) groundCondition_ = gHexes.contains(to_) ? HexGroundCondition(to_, target_) : kGroundClear;
    return *groundCondition_;
  }
  bool EntersZoc() { return InZoc(entersZoc_, to_); }
  bool IsWithinReach(UnitId unit) const { return MapHexSteps(gUnits[unit].hex(), to_) <= 1; }

  int TerrainCost(UnitId unit, int moveClass) const {
    if (target_.terrain == kTerrainMountain && HexsideHasOwnRail(from_, to_, sideToMove_)) {
      return gWeather.terrainCost[kTerrainRough][target_.roadSystem][kMoveClassMotorized];
    }
    const bool frozenSwamp = target_.terrain == kTerrainSwamp && IsHexZoneFrozen(to_);
    return TerrainCostForUnitOn(frozenSwamp ? kTerrainForest : target_.terrain, moveClass, unit, target_);
  }

  // Terrain, river, weather and roads, and what aircraft and battles have done to them.
  int GroundCost(UnitId unit, int riverCost) {
    const int moveClass = UnitMoveClass(unit);
    const int base = TerrainCost(unit, moveClass) + riverCost + WeatherCostOn(moveClass, GroundCondition(), target_) -
                     RoadMoveDiscount();
    const int battleDelay = source_.battleDelay * (moveClass == kMoveClassMotorized ? kMotorizedBattleDelayFactor : 1);
    const int cost = std::max(base, 1) + InterdictionCostOn(target_, side_, moveClass) + battleDelay;
    const bool skis = cost > 1 && GroundCondition() >= kGroundLightSnow && IsSkiUnit(unit);
    return skis ? cost - 1 : cost;
  }

  // What the units in the target add.
  int OccupantsCost(UnitId id, Pricing pricing) const {
    const unit_s& unit = gUnits[id];
    if (unit.hq > kHqNone && HoldsSpottedEnemy()) return kImpassableCost;
    if (control_.controller != side_ && FirstCombatUnitInHex(to_) != 0) {
      if (!IsWithinReach(id)) return kImpassableCost;
      if (control_.controller == enemy_) {
        if (UnitMoveClass(id) != kMoveClassMotorized) return 0;
        return kMotorizedAssaultCost * (pricing == Pricing::Stack ? SpottedDefenders() : 1);
      }
    }
    const bool mayStop = id != kSupplyPseudoUnit && (gGame.computerMoving || to_ == Hex{unit.tx, unit.ty});
    return mayStop && ListCombatUnitsInHex(to_) >= kStackingLimit ? kImpassableCost : 0;
  }

  bool HoldsSpottedEnemy() const {
    return AnyUnitInHex(to_, [this](UnitId id) {
      return RefreshUnitSide(id) != sideToMove_ && IsSpotted(gUnits[id]) && gUnits[id].player != side_;
    });
  }

  int SpottedDefenders() const {
    hexUnitList_s defenders;
    ListCombatUnitsInHex(to_, SideFilter::All, &defenders);
    return static_cast<int>(std::ranges::count_if(
        defenders.Ids(), [this](UnitId id) { return gUnits[id].player != side_ && IsSpotted(gUnits[id]); }));
  }

  // In the logistics phase supply flows freely through what was captured last turn.
  bool IsEnemyTerritory(UnitId unit) const {
    if (control_.owner != enemy_) return false;
    return unit != kSupplyPseudoUnit || control_.controller == enemy_ || !gGame.logisticsRunning;
  }

  int InvasionCost(UnitId unit, Pricing pricing) const {
    if (control_.controller == enemy_ && CannotForceWay(unit)) return kImpassableCost;
    const bool fortified = pricing == Pricing::Backward && control_.fortPoints > 0;
    return fortified || !IsSouthernClearOrDesertHex(to_) ? ZocMovePenalty(unit, sideToMove_) : 0;
  }

  int ZocCost(UnitId unit) {
    if (from_.x < 0 || !LeavesZoc()) return 0;
    if (std::min(from_.y, to_.y) < kFirstRowWithoutSurprise && IsOpeningTurnFreeMover(unit, sideToMove_)) return 0;
    if (!EntersZoc()) return kLeaveZocCost;
    if (unit != kSupplyPseudoUnit && CannotForceWay(unit) && ListCombatUnitsInHex(to_, SideFilter::Current) == 0) {
      return kImpassableCost;
    }
    return kLeaveZocCost + kZocToZocCost + (IsSouthernClearOrDesertHex(to_) ? 0 : ZocMovePenalty(unit, sideToMove_));
  }

  // A full allowance always buys one step overland, but enemy territory is never cheap for small units or off the
  // roads.
  int WithinBounds(UnitId unit, int cost, bool invading) const {
    const int allowance = gUnits[unit].move;
    if (allowance > 0 && cost < kProhibitiveCost && unit != kSupplyPseudoUnit && !IsWaterTerrain(target_.terrain)) {
      cost = std::min(cost, allowance);
    }
    if (!invading || cost >= kLeastCostInEnemyTerritory || IsOpeningTurnJune1941(sideToMove_)) return cost;
    return target_.roadSystem == kRoadPoor || UnitSizeValue(unit) < kDivisionSizeValue ? kLeastCostInEnemyTerritory
                                                                                       : cost;
  }

  Hex from_;
  Hex to_;
  Side side_;
  Side enemy_;
  Side sideToMove_;
  const hexData_s& source_;
  const hexData_s& target_;
  const hexControl_s& sourceControl_;
  const hexControl_s& control_;
  std::optional<bool> leavesZoc_;
  std::optional<bool> entersZoc_;
  std::optional<int> groundCondition_;
  RememberedZones* rememberedZones_ = nullptr;
  EnemyZones* enemyZones_ = nullptr;
};

// An end of the step that is not given is each unit's own hex.
int HighestCost(const hexUnitList_s& stack, std::optional<Hex> start, std::optional<Hex> end, bool adjacentOnly,
                Pricing pricing) {
  std::optional<Step> step;
  int highest = 0;
  for (int i = 0; i < std::min(stack.Size(), kStackingLimit); ++i) {
    const UnitId id = stack.ids[i];
    if (id < 1 || !stack.flags[i]) continue;
    const unit_s& unit = gUnits[id];
    const Hex from = start.value_or(unit.hex());
    const Hex to = end.value_or(unit.hex());
    if (!step || !step->Is(from, to, unit.player)) step.emplace(from, to, unit.player);
    const int cost = step->Cost(id, adjacentOnly, pricing);
    if (cost == kImpassableCost) return kImpassableCost;
    if (HexTerrain(from) != kTerrainWater) highest = std::max(highest, cost);
  }
  return highest;
}

}  // namespace

int UnitMoveCostFrom(UnitId unit, Hex to, bool adjacentOnly, std::optional<Hex> from) {
  return Step(from.value_or(gUnits[unit].hex()), to, gUnits[unit].player).Cost(unit, adjacentOnly, Pricing::Unit);
}

int UnitMoveCostFrom(UnitId unit, Hex to, Hex from, RememberedZones& zones) {
  Step step(from, to, gUnits[unit].player);
  step.AskZones(zones);
  return step.Cost(unit, true, Pricing::Unit);
}

int UnitMoveCostToHex(UnitId unit, Hex to, bool adjacentOnly) { return UnitMoveCostFrom(unit, to, adjacentOnly); }

// The flood of the supply trace asks this for most of the map, so it is worked out in one piece.
[[gnu::flatten]] int SupplyMoveCost(Hex from, Hex to, const HexRecords& source, const HexRecords& target,
                                    SupplyFloodSides sides, EnemyZones& zones) {
  Step step(from, to, sides.side, source, target, sides.sideToMove);
  step.LearnZones(zones);
  return step.Cost(kSupplyPseudoUnit, false, Pricing::Unit);
}

[[gnu::flatten]] int SupplyMoveCost(Hex from, Hex to, SupplyFloodSides sides, EnemyZones& zones) {
  return SupplyMoveCost(from, to, {gHexes.get(from), gHexControl.get(from)}, {gHexes.get(to), gHexControl.get(to)},
                        sides, zones);
}

SupplyMoveCostFloor::SupplyMoveCostFloor(Side side)
    : side_(side), moveClass_(UnitMoveClass(kSupplyPseudoUnit)), isSkier_(IsSkiUnit(kSupplyPseudoUnit)) {}

// Step::Cost with every term that depends on the hex left from at its least: no river, the best road the hex entered
// allows, no battle delay, no zone of control, and the side's own rail beside a mountain. A naval task force crosses
// water for 1.
[[gnu::flatten]] int SupplyMoveCostFloor::Into(Hex hex, const HexRecords& records) const {
  const hexData_s& data = records.data;
  const std::optional<int> groundCondition = KnownHexGroundCondition(data);
  if (!groundCondition || IsWaterTerrain(data.terrain)) return 1;

  const bool frozenSwamp = data.terrain == kTerrainSwamp && IsHexZoneFrozen(hex);
  int terrainCost =
      TerrainCostForUnitOn(frozenSwamp ? kTerrainForest : data.terrain, moveClass_, kSupplyPseudoUnit, data);
  if (data.terrain == kTerrainMountain) {
    terrainCost = std::min<int>(terrainCost, gWeather.terrainCost[kTerrainRough][data.roadSystem][kMoveClassMotorized]);
  }
  const int mostRoadDiscount = std::min<int>(data.roadSystem, kRoadGood);
  const int base = terrainCost + WeatherCostOn(moveClass_, *groundCondition, data) - mostRoadDiscount;
  const int cost = std::max(base, 1) + InterdictionCostOn(data, side_, moveClass_);
  const bool skis = *groundCondition >= kGroundLightSnow && isSkier_;
  return std::max(skis ? cost - 1 : cost, 1);
}

SupplyMovePricing::SupplyMovePricing(EnemyZones& zones, SupplyFloodSides sides)
    : zones_(zones),
      sides_(sides),
      side_(sides.side),
      enemy_(OtherSide(side_)),
      moveClass_(UnitMoveClass(kSupplyPseudoUnit)),
      terrainMoveClass_(gUnits.contains(kSupplyPseudoUnit) && gGame.unitStatus[kSupplyPseudoUnit] == UnitStatus::Static
                            ? kMoveClassFoot
                            : moveClass_),
      isSkier_(IsSkiUnit(kSupplyPseudoUnit)),
      isHq_(gUnits[kSupplyPseudoUnit].hq > kHqNone) {}

// Step::Cost for the pseudo-unit, on a step where most of its terms come to nothing: no ferry or water to enter, no
// mountain, no units that the pseudo-unit (an HQ, or not on its side's land) would have to look at, no enemy
// territory and no zone of control to leave. Then neither the invasion, the zone of control nor the bounds of a unit's
// allowance add anything, and the price is the ground's. The floor of the hex, SupplyMoveCostFloor::Into, is the
// same ground with the best road and no river or battle delay; its ground condition is known once the price is.
SupplyStepPrice SupplyMovePricing::Price(Hex from, Hex to, const HexRecords& source, const HexRecords& target) const {
  const hexData_s& data = target.data;
  const bool unitsAside = data.firstUnit > 0 && (isHq_ || target.control.controller != side_);
  if (IsWaterTerrain(data.terrain) || data.terrain == kTerrainMountain || unitsAside ||
      target.control.owner == enemy_ || zones_.Cover(from)) {
    return {SupplyMoveCost(from, to, source, target, sides_, zones_), 0};
  }

  const int riverCost = (RiverBits(source.data) | RiverBits(data)) != 0
                            ? MoveCostBetweenHexes(side_, moveClass_, from, to, sides_.sideToMove)
                            : 0;
  if (riverCost >= kProhibitiveCost) return {kImpassableCost, 0};
  const bool frozenSwamp = data.terrain == kTerrainSwamp && IsHexZoneFrozen(to);
  const int terrainCost = TableTerrainCost(frozenSwamp ? kTerrainForest : data.terrain, data, terrainMoveClass_);
  const int groundCondition = gHexes.contains(to) ? HexGroundCondition(to, data) : kGroundClear;
  const int groundCost = terrainCost + WeatherCostOn(moveClass_, groundCondition, data);
  const int interdictionCost = InterdictionCostOn(data, side_, moveClass_);
  const bool onSkis = groundCondition >= kGroundLightSnow && isSkier_;

  // What a road between two quiet hexes of the side to move saves; the step leaves no zone of control.
  const int road = std::min<int>({source.data.roadSystem, data.roadSystem, kRoadGood});
  const bool quiet = road != kRoadPoor && target.control.owner == sides_.sideToMove &&
                     source.control.owner == sides_.sideToMove && source.data.interdiction.get(enemy_) == 0 &&
                     data.interdiction.get(enemy_) == 0 && !zones_.Cover(to);
  const int roadDiscount = quiet ? road : 0;

  const int base = groundCost + riverCost - roadDiscount;
  const int battleDelay =
      source.data.battleDelay * (moveClass_ == kMoveClassMotorized ? kMotorizedBattleDelayFactor : 1);
  const int cost = std::max(base, 1) + interdictionCost + battleDelay;
  const int ground = cost > 1 && onSkis ? cost - 1 : cost;

  const int floor = std::max(groundCost - std::min<int>(data.roadSystem, kRoadGood), 1) + interdictionCost;
  return {ground >= kImpassableCost ? kImpassableCost : ground, std::max(onSkis ? floor - 1 : floor, 1)};
}

int UnitMoveCostInto(UnitId unit, Hex from, bool adjacentOnly, std::optional<Hex> to) {
  return Step(from, to.value_or(gUnits[unit].hex()), gUnits[unit].player).Cost(unit, adjacentOnly, Pricing::Backward);
}

int UnitMoveCostInto(UnitId unit, Hex from, Hex to, RememberedZones& zones) {
  Step step(from, to, gUnits[unit].player);
  step.AskZones(zones);
  return step.Cost(unit, false, Pricing::Backward);
}

int StackMoveCost(const hexUnitList_s& stack, Hex to, bool adjacentOnly, std::optional<Hex> from) {
  return HighestCost(stack, from, to, adjacentOnly, Pricing::Stack);
}

int StackMoveCostInto(const hexUnitList_s& stack, Hex from, bool adjacentOnly, std::optional<Hex> to) {
  return HighestCost(stack, from, to, adjacentOnly, Pricing::Backward);
}

}  // namespace qv
