/*
 * Decides whether the computer may move or place a single unit, and carries the placement out.
 * AIRelocateUnit is the central step: it refuses hopeless targets, asks CanAIMoveUnitToHex about
 * distant ones, and then either records a move target or puts the unit on the hex.
 * AIPullUnitsOutOfHex clears a hex by disbanding units or passing them to SendAway, which looks
 * for a destination and ends in AIRelocateUnit. The steps communicate through the unit record,
 * above all through hqSupply, where -1 marks a unit as encircled and bars most later relocations.
 */
#include "game/ai/core/unit_movement.h"

#include <algorithm>

#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/ai/operations/unit_moves.h"
#include "game/ai/placement.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_eligibility.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/unit_upkeep.h"
#include "game/turn/units/disbanding.h"

namespace qv {
namespace {

constexpr int kEncircledMark = -1;
constexpr int kDeepPocketNetwork = 16'000;
constexpr int kFarFromTarget = 16;
constexpr int kSafestRings = 10;
constexpr int kShipLoadPerPoint = 4000;
// Marks of gAIMarkGrid under which a small stack or a lone rifle brigade is kept in place.
constexpr std::uint8_t kHoldStackMark = 9;
constexpr std::uint8_t kHoldBrigadeMark = 8;

int Network(Hex hex) { return gSupplyTrace.get(hex); }
bool IsHq(const unit_s& unit) { return unit.hq > kHqNone; }
bool HasMoveTarget(const unit_s& unit) { return unit.tx > 0; }
bool IsFort(const unit_s& unit) { return ToeOf(unit).type == kToeTypeFort; }
bool IsCityFort(const unit_s& unit) { return ToeOf(unit).obClass == kToeClassCityFort; }

// The count includes the unit itself, so exactly 1 means that no other rifle brigade shares the
// hex. This holds only when the caller passes the hex on which the unit stands.
bool IsLoneRifleBrigade(UnitId id, Hex hex) {
  if (!UnitNameContains(id, "Rifle Brigade")) return false;
  hexUnitList_s units;
  ListUnitsInHex(hex, SideFilter::All, &units);
  return std::ranges::count_if(units.Ids(), [](UnitId other) { return UnitNameContains(other, "Rifle Brigade"); }) == 1;
}

// Motorized units are kept for the attack while the allowance is spent, except in the Axis's first winter.
bool IsMotorizedHeldBack(const unit_s& unit) {
  if (unit.motorized <= 0 || IsHq(unit)) return false;
  // A negative allowance holds motorized units back in every attack mode, even in the Axis's first
  // winter. Otherwise, in attack mode 2 an allowance of 1 holds the unit and an allowance of 2
  // lets it go.
  if (gAIMotorizedAllowance < 0) return true;
  const bool axisWinter = gGame.side == kSideAxis && IsFirstWinterDecToFeb();
  return gAIAttackMode < 3 && gAIMotorizedAllowance < 2 && !axisWinter;
}

// A unit with a move target is measured from that target and not from where it stands, so the
// result tells how far the hex departs from its present plan.
int DistanceToTargetFrom(const unit_s& unit, UnitId id, Hex hex) {
  return HasMoveTarget(unit) ? MapHexSteps(hex, {unit.tx, unit.ty}) : DistanceUnitToHex(id, hex);
}

// The unit may not be moved by a relocation at all.
bool IsBarredFromRelocation(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  if (IsFort(unit) || IsInAIExcludedBox(hex) || IsCityFort(unit)) return true;
  // On a hex whose controller is not its owner, half the unit's move must cover the network value
  // in thousands. Both divisions round down: a move of 9 gives 4, which is enough for a network
  // value of 4,900 but not for 5,000.
  if (HexController(hex) != HexOwner(hex) && unit.move / 2 < Network(hex) / 1000) return true;
  if (unit.hq == kHqAirBase || HexController(hex) != unit.player) return true;
  if (!IsHq(unit) && !IsHexTraced(unit.hex())) return true;
  if (unit.routed != 0) return true;
  // The exception for hexes on gAINetworkGrid matters only to headquarters and units in a theater
  // box, because IsUnitNotEncircled below turns down any other unit that carries the mark.
  if (unit.hqSupply < 0 && gAINetworkGrid.get(unit.hex()) == 0) return true;
  // This test can itself write the encirclement mark, so asking about a relocation may change the
  // unit.
  return !IsUnitNotEncircled(id);
}

// Clear cases in which a relocation is allowed.
bool IsPlainlyAllowed(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  const bool bothComputerRun = gGame.IsComputerRun(kSideAxis) && gGame.IsComputerRun(kSideSoviet);
  // The hex must be fully the unit's own, within its move, and hold no combat unit of its side.
  // This shortcut is closed before 1943 when the computer runs both sides.
  if (!(bothComputerRun && gGame.year < 1943) && HexController(hex) == unit.player && HexOwner(hex) == unit.player &&
      unit.move >= DistanceToTargetFrom(unit, id, hex) && ListSideCombatUnitsInHex(hex, unit.player) == 0) {
    return true;
  }
  // A unit that already has a move target and moves left needs only a traced hex at both ends,
  // whatever the distance. Acceptance here skips IsRefusedTarget, so its frozen and status tests
  // do not apply.
  return HasMoveTarget(unit) && unit.cur > 0 && IsHexTraced(unit.hex()) && IsHexTraced(hex);
}

bool IsRefusedTarget(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  const UnitStatus status = AIUnitStatus(id);
  const int distance = DistanceUnitToHex(id, hex);
  if (unit.frozen != 0 || IsCityFort(unit) || status == UnitStatus::AiLocked || status == UnitStatus::AiFirstMark) {
    return true;
  }
  if (!IsHq(unit) && status == UnitStatus::AiTasked) return true;
  // In rows 1 to 49 a hex is a target only where the enemy has some influence.
  if (hex.y < 1 || (hex.y < 50 && gAIInfluence.get(hex).get(OtherSide(unit.player)) == 0)) return true;
  if (HexIsWater(hex) || HexController(hex) != HexOwner(hex) || HexController(hex) != unit.player) return true;
  if (!IsHexTraced(hex) || (distance > 1 && unit.cur <= 0)) return true;
  // A step between two hexes that both lie in enemy zones of control is refused, except to
  // headquarters.
  return !IsHq(unit) && distance <= 1 && BothHexesInEnemyZoc(unit.hex(), hex, unit.player);
}

bool QualifiesAsSafeHex(Hex hex, Hex centre, int ring, Side side) {
  return hex != centre && HexController(hex) == side && FrontPointAt(hex) == 0 && !gAINoGoCache.get(hex) &&
         IsHexOnMap(hex) && !HexIsWater(hex) && !IsIsolatedLandHex(hex) && HexTerrain(hex) != kTerrainImpassable &&
         IsHexTraced(hex) && MapHexSteps(centre, hex) <= ring && ListSideUnitsInHex(hex, side) <= 2 &&
         !IsHexOfRestrictedNation(hex) && !IsNearAIRestrictedHex(hex) && !HexAdjacentToEnemyHex(hex, side);
}

bool IsFortBattalion(UnitId id) { return IsFort(gUnits[id]) && UnitNameContains(id, "Battalion"); }

// Whether a unit has no business on the hex.
bool IsMisplaced(UnitId id, Hex hex, int leastSize, bool spent) {
  const unit_s& unit = gUnits[id];
  const bool gun = IsArtilleryTypeUnit(id);
  if (!IsCombatUnit(id) || spent || ToeOf(unit).type == kToeTypeAntiTank) return true;
  if (gun && (HexAdjacentToEnemyHex(hex, unit.player) || EnemyPressureAround(hex, unit.player) <= 0)) return true;
  if (!gun && UnitSizeValue(id) < leastSize) return true;
  if (IsFortBattalion(id) && FrontPointAt(hex) > 0) return true;
  return gAIPosture >= 2 && !IsUnitAtFullStrength(id);
}

void SendAway(UnitId id, Hex hex, Side side) {
  // A hex of (0, 0) means that nothing was found. The wider search for a safe hex runs only then,
  // and if it fails too the unit stays where it is.
  Hex destination = FindPlacementHexNear(hex, side, 0, 2, 0);
  if (destination == Hex{0, 0}) destination = FindSafestHexNear(hex, side);
  if (destination == Hex{0, 0}) return;
  AIMoveUnitTowardHex(id, destination);
  // The relocation is tried whatever the move before it achieved, and a unit that is no
  // headquarters must still pass CanAIMoveUnitToHex.
  AIRelocateUnit(id, destination, false);
}

}  // namespace

bool IsUnitFreeForAIMove(UnitId id) {
  const unit_s& unit = gUnits[id];
  const UnitStatus status = AIUnitStatus(id);
  if (IsFort(unit) || unit.frozen != 0 || status == UnitStatus::Static) return false;
  // A unit on foot needs ordinary moves, while a loaded one needs strategic moves; the other
  // allowance does not help it.
  if ((unit.cur <= 0 && unit.loaded == kLoadedNone) || (unit.loaded != kLoadedNone && unit.curStrat <= 0)) return false;
  if (IsUnitObType15Or16(id) && unit.hq != kHqConstruction) return false;
  if (status == UnitStatus::Reserve && gAIAttackMode < 3) return false;
  if (!IsHq(unit)) {
    const std::uint8_t mark = gAIMarkGrid.get(unit.hex());
    if (mark == kHoldStackMark && ListCombatUnitsInHex(unit.hex(), SideFilter::Current) < 3) return false;
    if (mark == kHoldBrigadeMark && IsLoneRifleBrigade(id, unit.hex()) && !HexHasObType20OrClass6Unit(unit.hex())) {
      return false;
    }
  }
  return !IsMotorizedHeldBack(unit);
}

// The order of the tests decides the answer: a bar outweighs everything, a plain permission
// outweighs the refusals, and only what is left is judged by its surroundings.
bool CanAIMoveUnitToHex(UnitId id, Hex hex) {
  if (IsBarredFromRelocation(id, hex)) return false;
  if (IsPlainlyAllowed(id, hex)) return true;
  if (IsRefusedTarget(id, hex)) return false;
  const bool openTarget =
      !HexBordersUnusableHex(hex) || HexAdjacentToEnemyHex(hex, gUnits[id].player) || BordersAIRestrictedHex(hex);
  return IsHexTraced(gUnits[id].hex()) && openTarget && CanUnitEnterHex(id, hex) &&
         (DistanceUnitToHex(id, hex) < 2 || IsUnitNotEncircled(id));
}

void AIRelocateUnit(UnitId id, Hex hex, bool adjacent) {
  unit_s& unit = gUnits[id];
  const Side side = unit.player;
  if (HexController(hex) != side && ListSideCombatUnitsInHex(hex, OtherSide(side)) > 0) return;
  if (IsFort(unit) || (HexIsWater(hex) && unit.loaded != kLoadedSea) || IsInAIExcludedBox(hex)) return;
  // A side at 109 percent or less gives up a unit bound for a hex with a network value of 16,000
  // or more: the unit is marked as encircled and does not move.
  if (!IsHq(unit) && SideLevelPercent(side) <= 109 && Network(hex) >= kDeepPocketNetwork) {
    unit.hqSupply = kEncircledMark;
    return;
  }
  if (!adjacent && !IsHq(unit) && !CanAIMoveUnitToHex(id, hex)) return;
  // Early in the war a weak side's units only head for a distant hex; they get there by their own moves.
  if ((DateIsBefore(1942, 11, 1) || gGame.turn < 3) && !IsHq(unit) && SideLevelPercent(side) < 101 &&
      (!HasMoveTarget(unit) || MapHexSteps(hex, {unit.tx, unit.ty}) > kFarFromTarget)) {
    unit.tx = hex.x;
    unit.ty = hex.y;
    unit.curStrat = 0;
    unit.cur = 0;
    return;
  }
  unit.attachedToFort = 0;
  MoveUnitToHex(id, hex);
  // The move may not succeed, so the hex is occupied only after the unit has really arrived, and
  // only by one of size 6 or more.
  if (UnitSizeValue(id) > 5 && unit.hex() == hex) OccupyHex(hex, side, false);
  unit.tx = unit.ty = 0;
}

Hex FindSafestHexNear(Hex centre, Side side) {
  // The search stops at the first ring that yields a qualifying hex, so a hex farther from the
  // enemy in a wider ring is not considered. Among equal distances the first one found stays.
  for (int ring = 1; ring <= kSafestRings; ++ring) {
    Hex best{0, 0};
    int farthest = -1;
    for (int x = centre.x - ring; x <= centre.x + ring; ++x) {
      for (int y = centre.y - ring; y < centre.y + ring; ++y) {
        const Hex hex{x, y};
        if (!QualifiesAsSafeHex(hex, centre, ring, side)) continue;
        const int distance = DistanceToNearestEnemy(hex, side, ring + 1);
        if (distance > farthest) {
          farthest = distance;
          best = hex;
        }
      }
    }
    if (farthest >= 0) return best;
  }
  return {0, 0};
}

void AIPullUnitsOutOfHex(Hex hex, Side side, int leastSize) {
  hexUnitList_s units;
  // The list is filled before the loop, so units can be disbanded or sent away without disturbing
  // the iteration.
  ListSideUnitsInHex(hex, side, &units);
  for (UnitId id : units.Ids()) {
    const unit_s& unit = gUnits[id];
    if (unit.hq == kHqNavalTaskForce || (unit.hq == kHqConstruction && gAIPosture >= 1) || IsCityFort(unit)) continue;
    const bool spent = TestUnitAndAttached(id);
    // Encircled units stay in place unless they are spent or headquarters.
    if (!(IsHq(unit) || spent || IsUnitNotEncircled(id)) || !IsMisplaced(id, hex, leastSize, spent)) continue;
    if (ToeOf(unit).type == kToeTypeAntiTank && gAIPosture > 4 && CanDisbandUnit(id)) {
      DisbandUnit(id);
    } else if (IsFortBattalion(id)) {
      DisbandUnit(id);
    } else if (unit.hq != kHqAirBase && !IsFort(unit) && IsHexTraced(hex)) {
      SendAway(id, hex, side);
    }
  }
}

bool AIPaySeaLiftForUnit(UnitId id, Hex hex) {
  unit_s& unit = gUnits[id];
  gGame.mapMode = MapMode::NavalTransport;
  if (unit.loaded == kLoadedRail) return false;
  if ((unit.loaded == kLoadedSea && unit.curStrat > 0) || unit.hq == kHqNavalTaskForce) return true;
  // A started load takes a whole ship, and an exact multiple takes one more: a cost of 3,999 needs
  // 1, 4,000 needs 2 and 9,000 needs 3.
  const int ships = UnitLoadCost(id) / kShipLoadPerPoint + 1;
  const int seaZone = gHexes.get(hex).seaZone;
  // A change of 0 only reads the pool, so nothing is deducted unless the sea zone of the target
  // hex can pay in full.
  if (AdjustType94Pool(unit.player, 0, seaZone) < ships) return false;
  AdjustType94Pool(unit.player, -ships, seaZone);
  unit.loaded = kLoadedSea;
  gGame.mapMode = MapMode::Move;
  return true;
}

}  // namespace qv
