// One step of one unit: on foot, by rail or by sea.

#include <algorithm>
#include <optional>

#include "engine/hex_grid.h"
#include "engine/random.h"
#include "game/air/detection.h"
#include "game/combat/battle.h"
#include "game/combat/entry_attrition.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/log/messages.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/linked_crossings.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/move_order.h"
#include "game/rules/move/move_points.h"
#include "game/rules/move/move_sounds.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/move/undo.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/interdiction_losses.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_quality.h"
#include "game/save/random_streams.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

Hex TargetOf(const unit_s& unit) { return {unit.tx, unit.ty}; }
bool IsSeaMode() { return gGame.mapMode == MapMode::Amphibious || gGame.mapMode == MapMode::NavalTransport; }
bool HasEnemyZocBit(Hex hex, Side side) { return (gHexControl[hex].zocBits & ZocBit(OtherSide(side))) != 0; }

void SpendStrategicPoints(unit_s& unit, int points) {
  unit.curStrat = static_cast<std::uint8_t>(std::max(unit.curStrat - points, 0));
}

void ForfeitAirSupply(unit_s& unit) {
  if (unit.hq == kHqAirBase && unit.airSupplyTons > 0) unit.airSupplyTons = -1;
}

void Relocate(UnitId id, Hex hex) {
  RemoveUnitFromHexStack(id);
  gUnits[id].x = hex.x;
  gUnits[id].y = hex.y;
  ForgetUnitPosition(id);
  AddUnitToHexStack(id);
}

// --- Finding the next hex ---

bool MayMove(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (gGame.turn >= gGame.lastTurn || unit.move < 1 || ToeOf(unit).type == kToeTypeFort || unit.frozen != 0) {
    return false;
  }
  const bool detraining = unit.loaded == kLoadedRail && gGame.mapMode != MapMode::Rail;
  return !detraining || UnitHexLoadingPercent(id) <= unit.curStrat;
}

// The hex after `hex` on the order's move path; its first hex for a unit that is not on it.
std::optional<Hex> NextOnMovePath(Hex hex) {
  const HexPath path = OrderMovePath();
  if (path.empty()) return std::nullopt;
  const auto here = std::find(path.rbegin(), path.rend(), hex);
  if (here == path.rend()) return path.back();
  return std::next(here) == path.rend() ? std::nullopt : std::optional(*std::next(here));
}

std::optional<Hex> NextPathHex(const unit_s& unit, Hex target) {
  if (gGame.movePathCount > 0) return NextOnMovePath(unit.hex());
  HexPath path;
  return FindStackPath(unit.hex(), target, &path) > 0 ? std::optional(path.back()) : std::nullopt;
}

// The neighbour that the unit enters next on its way to the target.
std::optional<Hex> NextStep(UnitId id, Hex target) {
  const unit_s& unit = gUnits[id];
  if (!gEditorActive && !CanUnitEnterHex(id, target)) return std::nullopt;
  const std::optional<Hex> next = NextPathHex(unit, target);
  if (!next || next->x < 1 || !CanUnitEnterHex(id, *next)) return std::nullopt;
  const Hex neighbour = HexNeighbor(unit.hex(), HexDirectionTo(unit.hex(), *next));
  return HexGridContains(gMapGrid, neighbour) ? std::optional(neighbour) : std::nullopt;
}

// Puts the unit to sea or keeps it there, and takes it over a linked crossing that its way leads through.
void SetSail(UnitId id) {
  unit_s& unit = gUnits[id];
  if (!EmbarkUnitBySea(id, TargetOf(unit))) {
    if (unit.x > 0) ShowTimedMessage(u"Insufficient port capacity to load the unit");
    return;
  }
  unit.loaded = kLoadedSea;
  const std::optional<Hex> next = NextOnMovePath(unit.hex());
  const std::optional<Hex> far = CrossingFrom(unit.hex());
  if (far && next.value_or(*far) == *far) {
    Relocate(id, *far);
  } else if (CrossingFrom(TargetOf(unit)) == unit.hex()) {
    Relocate(id, TargetOf(unit));
  }
}

// --- What stops a unit ---

bool ShiesFromEnemyZoc(const unit_s& unit, Hex hex) {
  if (!HasEnemyZocBit(hex, unit.player) || IsSeaMode() || HexTerrain(hex) == kTerrainWater) return false;
  if (unit.hq < 1 && unit.routed == 0) return false;
  return ListCombatUnitsInHex(hex, SideFilter::Current) == 0 && HexInEnemyZoc(hex, unit.player);
}

void PrepareAttack(const unit_s& attacker, const hexUnitList_s& defenders, Hex hex) {
  gGame.battleDefenders = defenders;
  gGame.battleDefenders.x = hex.x;
  gGame.battleDefenders.y = hex.y;
  gGame.defendSide = static_cast<std::int16_t>(StackSide(defenders));
  gGame.battleAttackers = gGame.selectedStack;
  gGame.attackSide = attacker.player;
}

// Outside a landing, a unit stumbles on enemies it could not see, and on any during the computer's turn.
bool StumblesOn(const hexUnitList_s& enemies) {
  const bool allHidden = std::ranges::all_of(enemies.Ids(), [](UnitId enemy) { return gUnits[enemy].hidden != 0; });
  return gGame.mapMode != MapMode::Amphibious && (allHidden || gGame.computerTurnActive);
}

// The unit halts before the enemy: it has either stumbled on them, or attacks if it can.
void MeetEnemy(UnitId id, const hexUnitList_s& enemies, Hex hex) {
  unit_s& unit = gUnits[id];
  const bool stumbled = StumblesOn(enemies);
  if (stumbled || CanUnitJoinAttack(id, hex)) {
    unit.hidden = 0;
    RevealListedUnits(enemies);
    gUndoAllowed = false;
    if (stumbled) {
      SetOrderMovePath({});
    } else {
      PrepareAttack(unit, enemies, hex);
    }
  }
  unit.tx = hex.x;
  unit.ty = hex.y;
  ForfeitAirSupply(unit);
}

// --- The steps ---

void RollInterdictionSighting(UnitId id) {
  const unit_s& unit = gUnits[id];
  const int interdiction = gHexes[unit.hex()].interdiction.get(OtherSide(unit.player));
  if (StreamRandom1(id, 100) < interdiction) ChangeDetectionLevel(id, 1);
}

// After a step by rail or sea.
void UpdateZonesAfterRide(unit_s& unit, Hex from) {
  const Hex hex = unit.hex();
  if (HexInEnemyZoc(hex, unit.player)) unit.hidden = 0;
  UpdateHexZoc(from);
  UpdateHexZoc(hex);
}

void LeaveReserve(UnitId id) {
  if (gGame.unitStatus[id] == UnitStatus::Reserve) gGame.unitStatus[id] = UnitStatus::None;
}

void FinishLandStep(UnitId id) {
  SyncStrategicMove(id);
  ApplyInterdictionLosses(id, true, false);
  LeaveReserve(id);
}

int RailStepPoints(Hex hex) {
  constexpr int kMostForTraffic = 3;
  return 1 + std::min(gRailUsage[hex] / (HexRailUsable(hex) ? 20'000 : 8000), kMostForTraffic);
}

// Trains run only on the side's own line, and neither from nor into an enemy's zone of control.
bool RailRunsInto(const unit_s& unit, Hex hex) {
  return !HasEnemyZocBit(unit.hex(), unit.player) && !HasEnemyZocBit(hex, unit.player) &&
         gHexes[hex].rail.get(unit.player) != 0;
}

bool StepByRail(UnitId id, Hex hex) {
  unit_s& unit = gUnits[id];
  const Hex from = unit.hex();
  if (!RailRunsInto(unit, hex)) return false;
  const int points = RailStepPoints(hex);
  // Boarding takes points too, so they are tested again after it.
  if (unit.curStrat < points || !EmbarkUnit(id, false) || unit.curStrat < points) return false;

  Relocate(id, hex);
  RollInterdictionSighting(id);
  UpdateZonesAfterRide(unit, from);
  PlayMoveSoundOnce(MoveSound::Train);
  gGame.movingUnit = id;
  ForfeitAirSupply(unit);
  SpendStrategicPoints(unit, points);
  ++unit.moved;
  FinishLandStep(id);
  return true;
}

void GoAshore(UnitId id, Hex hex) {
  unit_s& unit = gUnits[id];
  const bool small = unit.subTo > 0 || UnitNameContains(id, "Brigade") || UnitNameContains(id, "Regiment");
  OccupyHex(hex, unit.player, small);
  unit.inSupply = kSuppliedOffNetwork;
}

bool StepBySea(UnitId id, Hex hex) {
  unit_s& unit = gUnits[id];
  const Hex from = unit.hex();
  if (!(HexIsWater(from) || HexIsWater(hex)) || !EmbarkUnitBySea(id, TargetOf(unit))) return false;
  const bool landing = gGame.mapMode == MapMode::Amphibious;
  const bool taskForce = unit.hq == kHqNavalTaskForce;

  ForfeitAirSupply(unit);
  Relocate(id, hex);
  if (taskForce) SinkEnemyShippingAround(hex, unit.player);
  if (!landing && CrossingFrom(TargetOf(unit)) == hex) Relocate(id, TargetOf(unit));
  UpdateZonesAfterRide(unit, from);
  if (landing && !HexIsWater(hex)) GoAshore(id, hex);

  if (unit.loaded != kLoadedSea && !taskForce) {
    SpendStrategicPoints(unit, kBoardingPoints);
    unit.loaded = kLoadedSea;
  }
  PlayMoveSoundOnce(MoveSound::Ship);
  gGame.movingUnit = id;
  SpendStrategicPoints(unit, 1);
  unit.moved += landing ? -1 : 1;
  SyncStrategicMove(id);
  LeaveReserve(id);
  return true;
}

void ShowToAdjacentEnemy(UnitId id) {
  unit_s& unit = gUnits[id];
  const Side enemy = OtherSide(unit.player);
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const Hex hex = HexNeighbor(unit.hex(), direction);
    if (HexController(hex) != enemy || !IsHexOnMap(hex) || ListSideUnitsInHex(hex, enemy) == 0) continue;
    unit.hidden = 0;
    ChangeDetectionLevel(id, RandomFromOne(3));
    return;
  }
}

// What a combat unit does to the hex that it has marched into.
void TakeGround(UnitId id, Hex from, Hex hex, int cost) {
  unit_s& unit = gUnits[id];
  UpdateHexZoc(from);
  UpdateHexZoc(hex);
  const bool weak =
      unit.routed != 0 || TestUnitAndAttached(id) || unit.subTo > 0 || UnitSizeValue(id) < kDivisionSizeValue;
  OccupyHex(hex, unit.player, weak);
  ContactAdjacentEnemyUnits(hex, unit.player);
  if (const CityId city = HexCityId(hex); city > 0) gCities[city].player = unit.player;
  if (unit.comPrep > 0) --unit.comPrep;
  ReduceHqUnitsCombatPrep(id, 0);
  ExtendSupplyTrace(from, hex, unit.player, cost);
}

bool StepOverland(UnitId id, Hex hex) {
  unit_s& unit = gUnits[id];
  const Hex from = unit.hex();
  const int cost = UnitMoveCostToHex(id, hex, true);
  if (cost > unit.cur) return false;
  if (unit.hq == kHqNavalTaskForce && !EmbarkUnitBySea(id, TargetOf(unit))) return false;
  // This burns the fuel and tires the men, so it comes after every other test. It also takes the unit off its train,
  // which may leave it short of points after all.
  if (!ReserveActivationCheck(id, cost, true)) return false;

  ForfeitAirSupply(unit);
  Relocate(id, hex);
  RollInterdictionSighting(id);
  unit.cur -= cost;
  unit.moved += cost;
  PlayMoveSoundOnce(GroundMoveSound(id));
  ShowToAdjacentEnemy(id);
  gGame.movingUnit = id;
  if (unit.hq < 1) TakeGround(id, from, hex, cost);
  FinishLandStep(id);
  return true;
}

bool Enter(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  if (ShiesFromEnemyZoc(unit, hex)) return false;

  hexUnitList_s occupants;
  const int count = ListUnitsInHex(hex, SideFilter::All, &occupants);
  if (count > 0 && StackSide(occupants) != unit.player) {
    MeetEnemy(id, occupants, hex);
    return false;
  }
  if (hex == TargetOf(unit) && count >= kStackingLimit) return false;

  if (gGame.mapMode == MapMode::Rail) return StepByRail(id, hex);
  if (unit.hq == kHqNavalTaskForce && !HexIsWater(hex) && HexController(hex) != gGame.side) return false;
  if (IsSeaMode()) return StepBySea(id, hex);
  return gGame.mapMode == MapMode::Move && StepOverland(id, hex);
}

}  // namespace

bool MoveUnitOneStep(UnitId id) {
  WaitForPendingFloods();
  unit_s& unit = gUnits[id];
  if (unit.hex() == TargetOf(unit)) return false;
  unit.cur = std::min(unit.cur, unit.move);
  if (!MayMove(id)) return false;

  if (gGame.mapMode == MapMode::NavalTransport) {
    SetSail(id);
    if (unit.hex() == TargetOf(unit)) return true;
  }
  // A unit can be sunk, or driven off the map, while its order runs.
  if (unit.x < 1) return false;
  const std::optional<Hex> hex = NextStep(id, TargetOf(unit));
  return hex && Enter(id, *hex);
}

bool TakesFirstRailStep(UnitId id, Hex target, int pointsAboard) {
  const unit_s& unit = gUnits[id];
  if (unit.x < 1 || unit.hex() == target || !MayMove(id)) return false;
  const std::optional<Hex> hex = NextStep(id, target);
  if (!hex || ShiesFromEnemyZoc(unit, *hex)) return false;

  hexUnitList_s occupants;
  const int count = ListUnitsInHex(*hex, SideFilter::All, &occupants);
  // A unit on a train never attacks: it only runs into enemies that it stumbles on, and shows them. Any other enemy
  // just bars the way.
  if (count > 0 && StackSide(occupants) != unit.player) return StumblesOn(occupants);
  if (*hex == target && count >= kStackingLimit) return false;
  return RailRunsInto(unit, *hex) && pointsAboard >= RailStepPoints(*hex);
}

}  // namespace qv
