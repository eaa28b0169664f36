/*
 * Runs the computer's Soviet landing on an Axis-held Black Sea port, spread over repeated calls
 * with its progress kept in landing record 1. A call picks the target afresh but reuses the
 * recorded departure port, task force and landing units while they remain valid, and gathers them
 * at the port. Once all three are ready and the target still suits, the same call launches the
 * landing, sends a second wave to sea, embarks commandos and clears the records. The map mode and
 * the selected stack are shared game state that carries the orders to the amphibious rules.
 */
#include "game/ai/operations/black_sea_landing.h"

#include <algorithm>
#include <optional>

#include "game/ai/air/air_directives.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/operations/opening_moves.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/ai/operations/unit_cleanups.h"
#include "game/ai/placement.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/amphibious_orders.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/sides.h"
#include "game/data/terrain.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/placement.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kLandingFront = 9;
constexpr int kBlackSea = kSeaZoneBlackSea;
constexpr int kTaskForceReady = 50;
constexpr int kLandingUnitReady = 30;
constexpr int kLaunchedPreparation = 90;
constexpr int kLaunchedStrategicMoves = 200;
constexpr int kLaunchPortPoints = 60'000;
// The search starts from this value and accepts only smaller distances, so 9 is the farthest that
// counts.
constexpr int kNearestTargetLimit = 10;
constexpr int kAirborneType = 5;

// Records are numbered from 1 while the array starts at 0, so a record number of 0 must not be
// passed.
LandingOperation& Operation(int record) { return gGame.landingOps[record - 1]; }

// The range test comes first so that an empty or stale id from a landing record is rejected before
// the unit is looked up.
bool IsValidOnMap(int id) { return id >= 1 && id < kUnitSlots && IsUnitOnMap(id); }

bool IsTaskForce(UnitId id) { return gUnits[id].hq == kHqNavalTaskForce; }

// Task forces of either side count here, since the player is not compared. One without preparation
// is enough to make the whole operation wait for a rebasing.
bool AnyTaskForceUnprepared() {
  for (UnitId id : IdRange(1, gUnitCount)) {
    if (gUnits[id].type > 0 && IsTaskForce(id) && gUnits[id].amphibPrep == 0) return true;
  }
  return false;
}

// Units of the landing front that are loaded at sea and stand on a water hex mark a landing under
// way, and a second is not begun until they are gone from the water.
bool LandingAlreadyAtSea() {
  for (UnitId id : IdRange(1, gUnitCount)) {
    const unit_s& unit = gUnits[id];
    if (unit.front == kLandingFront && unit.loaded == kLoadedSea && unit.x > 0 && HexIsWater(unit.hex())) return true;
  }
  return false;
}

UnitId FindFrontHq() {
  const UnitId transcaucasus = FindUnitByName("Transcaucasus Front", false);
  return transcaucasus > 0 ? transcaucasus : FindUnitByName("Crimea Front", false);
}

// The undefended Axis port of the Black Sea nearest the Soviet lines (within 9 hexes).
std::optional<Hex> PickTarget(Side side) {
  int nearest = kNearestTargetLimit;
  std::optional<Hex> target;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != kSideAxis || GetHexSeaZone(city.hex()) != kBlackSea || city.portValue <= 0) continue;
    // A port counts as undefended when no Axis combat unit stands on it; other Axis units there do
    // not rule it out.
    if (!HasUsableSeaApproach(city.hex(), side) || ListSideCombatUnitsInHex(city.hex(), kSideAxis) >= 1) continue;
    // The Axis is passed as the side whose enemy is sought, so this measures how near the Soviets
    // are to the port. On equal distances the city found first stays the target.
    const int distance = DistanceToNearestEnemy(city.hex(), kSideAxis, kNearestTargetLimit);
    if (distance < nearest) {
      nearest = distance;
      target = city.hex();
    }
  }
  if (target && (target->x < 1 || target->y < 1)) return std::nullopt;
  return target;
}

// These units are already assembled for the landing, so clearing the port must leave them where
// they are.
bool IsPartOfOperation(UnitId id) {
  const LandingOperation& record = Operation(1);
  return id == record.taskForce || id == record.landingUnits[0] || id == record.landingUnits[1];
}

void ClearPortOfOthers(Hex port) {
  hexUnitList_s units;
  ListSideUnitsInHex(port, kSideSoviet, &units);
  for (UnitId id : units.Ids()) {
    if (IsPartOfOperation(id)) continue;
    const Hex away = FindPlacementHexNear(port, kSideSoviet, 2, 1, 0);
    // If no place is found near the port the unit stays where it is.
    if (away.x > 0) MoveUnitToHex(id, away);
  }
}

UnitId PickTaskForce() {
  const int kept = Operation(1).taskForce;
  // The task force chosen by an earlier call is kept as long as it is on the map, without
  // repeating the other tests, so the preparation it has built up is not thrown away.
  if (IsValidOnMap(kept)) return kept;
  // The forces are called back to port before the search, because the search passes over those
  // standing on water.
  ReturnNavalTaskForcesToPort();
  for (UnitId id : IdRange(1, gUnitCount)) {
    const unit_s& unit = gUnits[id];
    if (unit.player == gGame.side && IsTaskForce(id) && unit.delay < 1 && unit.cur > 0 && IsUnitOnMap(id) &&
        !HexIsWater(unit.hex()) && !IsUnitReservedForOperation(id)) {
      return id;
    }
  }
  return 0;
}

// Commandos that a task force carries serve under the Allied command while it exists.
void PutCommandosUnderAfhq(UnitId taskForce) {
  const UnitId afhq = FindUnitByName("AFHQ", false);
  if (afhq <= 0) return;
  // The amphibious mode is set only around the HQ changes. Afterwards the mode becomes Move,
  // whatever it was before.
  gGame.mapMode = MapMode::Amphibious;
  for (UnitId id : IdRange(1, gUnitCount)) {
    if (gUnits[id].player == gUnits[taskForce].player && gUnits[id].hhq == taskForce && IsCommandoUnit(id) &&
        IsCombatUnit(id)) {
      SetUnitHq(id, afhq);
    }
  }
  gGame.mapMode = MapMode::Move;
}

// Ready counts to 3 at most, one for the task force and one for each of the two landing units.
// Strength adds up the attack values of the landing units that stand in the port, ready or not.
struct Readiness {
  int ready = 0;
  int strength = 0;
};

void GatherTaskForce(UnitId taskForce, Hex port, Hex target, UnitId frontHq, Readiness& readiness) {
  if (!IsTaskForce(taskForce)) return;
  unit_s& unit = gUnits[taskForce];
  MoveUnitToHex(taskForce, port);
  unit.atx = static_cast<std::int16_t>(target.x);
  unit.aty = static_cast<std::int16_t>(target.y);
  // The product is cut to a whole number, so even a damage of 1 falls to 0.
  unit.dam = static_cast<std::uint8_t>(unit.dam * 0.95);
  SetUnitHq(taskForce, frontHq);
  // The count is set to 1, not raised by 1, so the task force has to be gathered before the
  // landing units or their contribution would be lost.
  if (unit.hex() == port && unit.amphibPrep >= kTaskForceReady) readiness.ready = 1;
}

void GatherLandingUnit(UnitId id, Hex port, Hex target, UnitId frontHq, Readiness& readiness) {
  // The second landing unit may be 0 when none was found. It is then skipped, the count cannot
  // reach 3, and the operation goes on waiting.
  if (id <= 0 || gUnits[id].hq >= 1) return;
  unit_s& unit = gUnits[id];
  if (unit.hex() != port) {
    if (IsUnitNotEncircled(id)) {
      AIRelocateUnit(id, port, false);
    } else {
      AIMoveUnitInto(id, port);
    }
  }
  if (unit.hex() != port) return;
  // The test reads the preparation before the line below raises it. A unit that arrives here with
  // 29 goes to 30 in this call and first counts as ready in the next.
  if (unit.amphibPrep >= kLandingUnitReady && IsUnitAtFullStrength(id)) ++readiness.ready;
  SetUnitHq(id, frontHq);
  unit.amphibPrep = static_cast<std::uint8_t>(std::min(unit.amphibPrep + 1, 255));
  // With its moves and strategic moves taken away, the unit has nothing left to leave the port
  // with while the others gather.
  unit.cur = 0;
  unit.atx = static_cast<std::int16_t>(target.x);
  unit.aty = static_cast<std::int16_t>(target.y);
  unit.curStrat = 0;
  SetAIUnitStatus(id, UnitStatus::AiTasked);
  readiness.strength += AIUnitValuesOf(id).attack;
}

void OrderNavalAirSupport() {
  const UnitId command = FindUnitOfNationByName(kNationSovietUnion, "Black Sea Fleet Air Command", false);
  BuildAIAirDirective(command, 5, 8, {120, 270}, 333, 99, 8, 0, -1, 0);
  BuildAIAirDirective(command, 5, 5, {163, 264}, 333, 99, 8, 0, -1, 0);
}

// Whether the landing still makes sense: a way in from the sea, no defended port of another side, the enemy not far
// off, and enough strength against the defenders.
bool LandingMakesSense(Hex target, Side side, int strength) {
  const Side enemy = OtherSide(side);
  if (!HasUsableSeaApproach(target, side)) return false;
  hexUnitList_s defenders;
  const int count = ListSideCombatUnitsInHex(target, enemy, &defenders);
  const CityId city = HexCityId(target);
  // The target is chosen empty of Axis combat units, but this also refuses a port whose defenders
  // are noticed only now.
  if (count > 0 && city > 0 && gCities[city].player != side && gCities[city].portValue > 0) return false;
  if (DistanceToNearestEnemy(target, enemy, 21) > 20) return false;
  int defence = 0;
  for (UnitId id : defenders.Ids()) defence += AIUnitValuesOf(id).defence;
  // Without defenders the defence is 0 and the test passes; equal values pass too.
  return strength >= defence;
}

void OrderLanding(CityId portCity, Hex port, Hex target) {
  hexUnitList_s& order = gGame.selectedStack;
  gGame.mapMode = MapMode::Amphibious;
  ClearHexOfUnits(target, kSideSoviet, 0);
  // The port's points are raised to the launch figure if they are lower, and a higher stock is
  // left alone.
  gCities[portCity].portPoints = std::max(gCities[portCity].portPoints, kLaunchPortPoints);
  // Whatever Soviet units stand in the port at this moment join the landing, not just the three of
  // the record.
  ListSideUnitsInHex(port, kSideSoviet, &order);
  for (int i = 0; i < order.Size(); ++i) {
    unit_s& unit = gUnits[order.ids[i]];
    order.flags[i] = 1;
    unit.amphibPrep = kLaunchedPreparation;
    unit.dam = 0;
    unit.atx = static_cast<std::int16_t>(target.x);
    unit.aty = static_cast<std::int16_t>(target.y);
    unit.curStrat = kLaunchedStrategicMoves;
    unit.loaded = kLoadedSea;
  }
  order.target = target;
  order.x = port.x;
  order.y = port.y;
  // The call takes no arguments, so the selected stack with its flags, target and origin, and the
  // units' own orders, must be complete before it.
  ValidateAmphibiousOrders();
}

// The front's strongest unit of the HQ level (an HQ: the first found) to follow the landing as a second wave.
UnitId PickSecondWaveUnit(int hqLevel) {
  UnitId best = 0;
  int bestStrength = 0;
  for (UnitId id : IdRange(1, gUnitCount)) {
    const unit_s& unit = gUnits[id];
    if (unit.x <= 0 || HexIsWater(unit.hex()) || unit.player != gGame.side || unit.hq != hqLevel || unit.delay >= 1 ||
        unit.subTo >= 1 || !IsUnitOnMap(id) || unit.front != kLandingFront || !IsUnitNotEncircled(id) ||
        IsUnitReservedForOperation(id)) {
      continue;
    }
    if (hqLevel == kHqArmy) return id;
    // The test for an empty best lets a unit with an attack value of 0 be chosen when there is
    // nothing stronger.
    if (best == 0 || AIUnitValuesOf(id).attack > bestStrength) {
      best = id;
      bestStrength = AIUnitValuesOf(id).attack;
    }
  }
  return best;
}

// Open sea exactly `ring` steps from the beach, in its sea zone and away from the coast, with room.
std::optional<Hex> SecondWaveHex(Hex beach, int ring) {
  const int zone = GetHexSeaZone(beach);
  for (int x = beach.x - ring; x <= beach.x + ring; ++x) {
    for (int y = beach.y - ring; y <= beach.y + ring - 1; ++y) {
      const Hex hex{x, y};
      if (HexController(hex) == kSideAxis || !IsHexOnMap(hex) || !HexIsWater(hex) || GetHexSeaZone(hex) != zone) {
        continue;
      }
      // The loops cover a square around the beach. The step count keeps only the hexes at the
      // wanted distance, and hexes next to land are left out.
      if (HasAdjacentLandHex(hex) || MapHexSteps(beach, hex) != ring) continue;
      if (ListSideUnitsInHex(hex, kSideSoviet) < 2) return hex;
    }
  }
  return std::nullopt;
}

void SendSecondWave() {
  // The two tables run side by side, one entry for each slot. The third slot, for example, asks
  // for HQ level 3 and heads for the beach of amphibious target 3.
  constexpr int kHqLevels[] = {0, 0, 3, 3, 0, 0, 3, 0, 0, 0};
  constexpr int kTaskForces[] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1};
  for (int slot = 0; slot < 10; ++slot) {
    const UnitId id = PickSecondWaveUnit(kHqLevels[slot]);
    if (id <= 0) continue;
    const Hex beach = gAmphibTargets[kTaskForces[slot]].beach();
    for (int ring = 1; ring <= 5; ++ring) {
      const std::optional<Hex> sea = SecondWaveHex(beach, ring);
      if (!sea) continue;
      if (AIPaySeaLiftForUnit(id, *sea)) {
        // Once moved, the unit stands on water, which PickSecondWaveUnit rejects, so the following
        // slots choose other units.
        MoveUnitToHex(id, *sea);
        gUnits[id].curStrat = 0;
        gUnits[id].loaded = kLoadedSea;
        gUnits[id].cur = 0;
        gFrontend->ShowHexOnMap(beach);
      }
      // The nearest ring with room settles the matter: if the sea lift cannot be paid there,
      // farther rings are not tried.
      break;
    }
  }
}

int FreeLandingRoom(Hex target) {
  int room = 0;
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const Hex next = HexNeighbor(target, direction);
    // A neighbouring hex gives room for one commando unit if it is land with sea access, holds no
    // combat units and is not itself the target of a task force.
    if (!IsMarkedTaskForceTarget(next) && IsHexOnMap(next) && !HexIsWater(next) && HasSeaAccess(next, false) &&
        ListCombatUnitsInHex(next) == 0) {
      ++room;
    }
  }
  return room;
}

// Commandos board the task forces of the landing records, as many as there is free ground beside each target.
void EmbarkCommandosAndCloseRecords() {
  for (int record = 1; record <= 3; ++record) {
    const UnitId taskForce = Operation(record).taskForce;
    if (taskForce >= 1 && taskForce < kUnitSlots && gUnits[taskForce].type > 0) {
      int room = FreeLandingRoom({gUnits[taskForce].atx, gUnits[taskForce].aty});
      gGame.mapMode = MapMode::Amphibious;
      for (UnitId id : IdRange(1, gUnitCount)) {
        if (room < 1) break;
        const unit_s& unit = gUnits[id];
        const UnitId hq = unit.hhq;
        // A commando that already serves under a task force is passed over, so a later record
        // cannot take it from an earlier one.
        if (unit.player != gUnits[taskForce].player || (UnitIds().contains(hq) && IsTaskForce(hq)) || unit.delay >= 1 ||
            !IsCommandoUnit(id) || !IsCombatUnit(id)) {
          continue;
        }
        SetUnitHq(id, taskForce);
        // Zero coordinates take the unit off the map; from here on only its HQ ties it to the task
        // force.
        gUnits[id].x = 0;
        gUnits[id].y = 0;
        --room;
      }
      gGame.mapMode = MapMode::Move;
    }
    // The record is emptied even if it held no usable task force, so the next call starts a new
    // operation with a free choice of port and units.
    Operation(record) = {};
  }
  Operation(10).landingUnits[0] = 0;
}

}  // namespace

std::uint8_t RunSovietBlackSeaLanding() {
  const Side side = gGame.side;
  if (AnyTaskForceUnprepared()) {
    RebaseNavalTaskForces(kSideSoviet);
    return 0;
  }
  if (LandingAlreadyAtSea()) return 0;
  const UnitId frontHq = FindFrontHq();
  if (frontHq <= 0) return 0;
  const std::optional<Hex> target = PickTarget(side);
  if (!target) return 0;
  LandingOperation& record = Operation(1);
  // The departure port is picked once and then kept in the record, although the target is looked
  // for again in each call that gets this far.
  if (record.port == 0) record.port = static_cast<std::int16_t>(PickDestinationCity(*target));
  if (record.port < 1) return 0;
  const CityId portCity = record.port;
  const Hex port = gCities[portCity].hex();
  ClearPortOfOthers(port);

  const UnitId taskForce = PickTaskForce();
  if (taskForce <= 0) return 0;
  unit_s& ships = gUnits[taskForce];
  ships.amphibPrep = std::max<std::uint8_t>(ships.amphibPrep, 10);
  // The damage falls to a quarter here and is cut again in GatherTaskForce: 40 becomes 10 and then
  // 9.
  ships.dam = static_cast<std::uint8_t>(ships.dam / 4);
  record.taskForce = static_cast<std::int16_t>(taskForce);
  PutCommandosUnderAfhq(taskForce);

  const UnitId first = IsValidOnMap(record.landingUnits[0]) ? record.landingUnits[0] : PickLandingUnit(kLandingFront);
  if (first < 1 || first >= kUnitSlots) return 0;
  record.landingUnits[0] = static_cast<std::int16_t>(first);
  const UnitId second = IsValidOnMap(record.landingUnits[1]) ? record.landingUnits[1] : PickLandingUnit(kLandingFront);
  record.landingUnits[1] = static_cast<std::int16_t>(second);

  ClearHexOfUnits(port, kSideSoviet, taskForce);
  // The contact and stop hexes of the landing front are both set to the departure port while the
  // operation is being prepared.
  gGame.frontContactHex[kSideSoviet][kLandingFront] = port;
  gGame.frontStopHex[kSideSoviet][kLandingFront] = port;

  Readiness readiness;
  GatherTaskForce(taskForce, port, *target, frontHq, readiness);
  GatherLandingUnit(first, port, *target, frontHq, readiness);
  GatherLandingUnit(second, port, *target, frontHq, readiness);
  if (readiness.ready < 3) {
    OrderNavalAirSupport();
    return 0;
  }
  // A refusal here leaves the record as it is, so the gathered units stay assigned and the
  // question is put again in the next call.
  if (!LandingMakesSense(*target, side, readiness.strength)) return 0;
  OrderLanding(portCity, port, *target);
  SendSecondWave();
  // The targets have to be marked before the commandos embark, because FreeLandingRoom leaves
  // marked hexes out of its count.
  MarkTaskForceTargets();
  EmbarkCommandosAndCloseRecords();
  return 0;
}

UnitId PickLandingUnit(int front) {
  const Side side = gGame.side;
  // The first pass takes units of the front only. The second adds units of other fronts that are
  // smaller than 9 and not beside an enemy hex, and runs only if the first found nothing.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    UnitId best = 0;
    int bestStrength = 0;
    for (UnitId id : IdRange(1, gUnitCount)) {
      const unit_s& unit = gUnits[id];
      if (unit.player != side || unit.x <= 0 || unit.hq >= 1 || unit.cur <= 0 || unit.motorized == 1 ||
          unit.subTo >= 1 || unit.delay >= 1 || !IsUnitOnMap(id)) {
        continue;
      }
      const bool ofFront = unit.front == front;
      const bool quietSmallUnit = UnitSizeValue(id) < 9 && !HexAdjacentToEnemyHex(unit.hex(), side);
      if (!(ofFront || (attempt == 2 && quietSmallUnit))) continue;
      // The size limit for units of the front is looser than for the others: one of size 9 can be
      // taken from the landing front but not from elsewhere.
      if (ToeOf(id).type == kAirborneType || !IsUnitNotEncircled(id) || UnitSizeValue(id) >= 10 || IsCommandoUnit(id) ||
          IsUnitReservedForOperation(id)) {
        continue;
      }
      if (best == 0 || AIUnitValuesOf(id).attack > bestStrength) {
        best = id;
        bestStrength = AIUnitValuesOf(id).attack;
      }
    }
    if (best > 0) return best;
  }
  return 0;
}

bool HasUsableSeaApproach(Hex hex, Side side) {
  if (HexTerrain(hex) == kTerrainFerry) return false;
  const Side other = OtherSide(side);
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const Hex next = HexNeighbor(hex, direction);
    if (HexController(next) == other || !IsHexOnMap(next) || !HexIsWater(next)) continue;
    if (HexsideRiverClass(direction, hex, next) >= RiverClass::Impassable || GetHexSeaZone(next) <= 0) continue;
    if (ListSideUnitsInHex(next, side) != 0) continue;
    const auto& interdiction = gHexes[next].interdiction;
    // Any interdiction of the side's own opens the hex. Without it, the other side's must stay
    // below 30: own 0 against 29 passes, own 0 against 30 does not, and own 1 against 80 does.
    if (interdiction.get(side) != 0 || interdiction.get(other) < 30) return true;
  }
  return false;
}

}  // namespace qv
