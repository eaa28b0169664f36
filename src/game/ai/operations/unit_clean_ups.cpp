/*
 * Sweeps the unit table in passes that disband units, empty a hex, move unfit units off a front
 * point or shift trucks between units. The predicates in the unnamed namespace judge one unit at a
 * time, while the public functions loop over the units and act on the answer. The passes work
 * straight on gUnits, so what is changed for one unit is already in force when the next one is
 * judged. ClearHexOfUnits also rebuilds the hex stacks, because it writes positions into the
 * records itself.
 */
#include "game/ai/operations/unit_clean_ups.h"

#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/unit_moves.h"
#include "game/ai/placement.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_eligibility.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/supply/supply_needs.h"
#include "game/turn/supply/unit_upkeep.h"
#include "game/turn/units/disbanding.h"

namespace qv {
namespace {

constexpr BoxId kAxisReserveBox = 7;
constexpr BoxId kItalianFrontBox = 8;
constexpr int kLateWarDisbandings = 50;
constexpr int kFortType = 20;
constexpr int kFortClass = 6;

int ObType(const unit_s& unit) { return ToeOf(unit).type; }

void DisbandAndForget(UnitId unit) {
  DisbandUnit(unit);
  ClearUnit(unit);
}

// Whether a unit of the late-war Axis goes, and whether it counts toward the cap of the rear-box support units.
enum class LateWarFate { Keep, Disband, DisbandCounted };

// The rules run in order and the first that fits decides. Only the first one looks at `disbanded`,
// yet the Italian-front and corps rules raise that count too: after 30 such units, 20 places
// remain for support units in the Axis reserve box. The other rules go on past 50.
LateWarFate LateWarFateOf(UnitId id, int disbanded) {
  const unit_s& unit = gUnits[id];
  const int type = ObType(unit);
  if (disbanded < kLateWarDisbandings && unit.hq == kHqNone && unit.nat == kNationGermany &&
      unit.theaterBox == kAxisReserveBox && unit.atCity < 1 && (type == 7 || type == 12 || type == 16) &&
      IsSupportUnit(id)) {
    return LateWarFate::DisbandCounted;
  }
  if (unit.player == kSideAxis && IsSupportUnit(id) && unit.hhq < 1 && unit.delay < 1 && unit.theaterBox < 1) {
    return LateWarFate::Disband;
  }
  if (unit.theaterBox == kItalianFrontBox && gCities[1493].player == kSideSoviet) return LateWarFate::DisbandCounted;
  if (unit.player == kSideAxis && unit.hq == kHqAirBase) {
    AirBaseSupportLoad(id, false, kBasedAirGroups);
    return LateWarFate::Keep;
  }
  if (unit.nat == kNationGermany && IsUnitOnMap(id) && unit.hq == kHqCorps && CountOnMapClass1UnitsOfHq(id) < 1) {
    return LateWarFate::DisbandCounted;
  }
  return LateWarFate::Keep;
}

// A record whose type is below 1 is passed over before its TOE is looked up. Once the exemptions
// are behind it, one reason is enough for a unit to go: a posture above 3, an enemy hex next door
// or a restricted hex.
bool IsStrandedFort(UnitId id, Side side) {
  const unit_s& unit = gUnits[id];
  if (unit.player != side || unit.type < 1 || ObType(unit) != kFortType || ToeOf(unit).obClass == kFortClass) {
    return false;
  }
  const Hex hex = unit.hex();
  if (gSupplyTrace.get(hex) <= 0 || HexHasFerryNeighbour(hex)) return false;
  if (UnitNameContainsAny(id, {"Garrison", "Coastal Artillery"}) || AIUnitStatus(id) == UnitStatus::AiLocked) {
    return false;
  }
  return gAIPosture > 3 || HexAdjacentToEnemyHex(hex, side) || IsAIRestrictedHex(hex);
}

// `keep` matters to naval task forces alone: with keep 0 none of them leaves, with keep 57 all but
// unit 57 may, and a unit of another kind can leave even when its id is `keep`. Amphibious
// preparation holds a unit in place unless it is an HQ, is of type 15 or 16, or turn 26 has come
// and no operation has reserved it.
bool MayLeaveForClearing(UnitId id, UnitId keep) {
  const unit_s& unit = gUnits[id];
  const int type = ObType(unit);
  const bool movable = unit.amphibPrep == 0 || unit.hq != kHqNone || type == 15 || type == 16 ||
                       (gGame.turn >= 26 && !IsUnitReservedForOperation(id));
  const bool taskForceMayGo = unit.hq != kHqNavalTaskForce || (keep > 0 && id != keep);
  return movable && taskForceMayGo;
}

bool IsUnfitForFrontPoint(UnitId id) {
  return !IsCombatUnit(id) || TestUnitAndAttached(id) || IsUnitObType7Or17Or18(id) || !IsUnitAtFullStrength(id) ||
         UnitSizeValue(id) < 9 || IsUnitObType8(id);
}

// A unit of no front, or of an empty record, counts as on a quiet front.
FrontMode FrontModeOf(UnitId unit) {
  const FrontRecord* front = FrontOfUnit(unit);
  return front ? front->mode : FrontMode::None;
}

bool IsSuppliedOnMap(const unit_s& unit) { return unit.x > 0 && unit.inSupply != 0; }

// Hands trucks to the unit from the units of the side's quiet fronts until it has nine tenths of its need.
void GatherTrucksFor(UnitId receiver, Side side) {
  unit_s& to = gUnits[receiver];
  for (UnitId id : CountedUnitIds()) {
    unit_s& from = gUnits[id];
    if (id == receiver || from.player != side || !IsSuppliedOnMap(from) || FrontModeOf(id) != FrontMode::None) {
      continue;
    }
    int given = 0;
    // Division drops the remainder, so a unit without motorization gives nothing below 4 trucks,
    // and one with 10 gives 2. A permanently motorized unit must have more than half its need:
    // with a need of 60 and 40 trucks it gives 5.
    if (from.motorized == kMotorizedNone && from.truck >= 2) {
      given = from.truck / 4;
    } else if (from.motorized == kMotorizedPermanent && from.truck > from.vNeed / 2) {
      given = from.truck / 8;
    }
    from.truck -= given;
    to.truck += given;
    // Tested after each donor, so the last gift may overshoot. With a need of 100 the gathering
    // ends at 91 trucks or more, or when the donors run out.
    if (to.truck * 10 > to.vNeed * 9) return;
  }
}

}  // namespace

void DisbandLateWarAxisUnits() {
  if (DateIsBefore(1944, 1, 1)) return;
  if (gCities[1488].player == kSideAxis && CountSideMenOnMap(kSideAxis, true) > 2'000'000) return;
  int disbanded = 0;
  for (UnitId id : CountedUnitIds()) {
    const BoxId box = gUnits[id].theaterBox;
    if ((box >= 1 && box <= 6) || !CanDisbandUnit(id)) continue;
    const LateWarFate fate = LateWarFateOf(id, disbanded);
    if (fate == LateWarFate::Keep) continue;
    if (fate == LateWarFate::DisbandCounted) ++disbanded;
    DisbandAndForget(id);
  }
}

void DisbandStrandedType20Units(Side side) {
  if (DateIsBefore(1941, 8, 1)) return;
  for (UnitId id : CountedUnitIds()) {
    if (IsStrandedFort(id, side)) DisbandUnit(id);
  }
}

// Types 15 and 16 leave the map, task forces go to the nearest sea hex, and the rest look for a
// free hex nearby. A unit for which no free hex is found stays, so the hex is not sure to be empty
// afterwards.
void ClearHexOfUnits(Hex hex, Side side, UnitId keep) {
  for (UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != side || unit.hex() != hex || !MayLeaveForClearing(id, keep)) continue;
    const int type = ObType(unit);
    if (type == 15 || type == 16) {
      unit.x = 0;
      unit.y = 0;
    } else if (unit.hq == kHqNavalTaskForce) {
      MoveUnitToHex(id, FindNearestSeaHex(hex));
    } else if (const Hex free = FindPlacementHexNear(hex, side, 2, 1, 0); free.x > 0) {
      // AIMoveUnitTowardHex does nothing for a unit that is not free to move, and it can fall
      // short. The placement after it is what brings such a unit to the free hex.
      AIMoveUnitTowardHex(id, free);
      MoveUnitToHex(id, free);
    }
  }
  // Positions were zeroed directly in the records, so the stacks must be built anew before
  // anything relies on them.
  RebuildHexStacks();
}

void MoveUnfitUnitsOffFrontPoint(Hex hex, Side side) {
  const int point = FrontPointAt(hex);
  // Goes on when the hex is no front point, or is one within the count whose first holder slot is
  // empty.
  if (point > 0 && (gFrontPoints[point].holders[0] >= 1 || point >= gFrontPointCount)) return;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || unit.hex() != hex) continue;
    if (unit.hq == kHqConstruction && unit.cur == 0 && unit.curStrat == 199) continue;
    if (IsUnfitForFrontPoint(id)) AIMoveUnitTowardHex(id, FindNearestFreeHex(hex, side, 3));
  }
}

// A unit asks for trucks below 80 percent of its need and gathers until it is above 90: with a
// need of 100 it asks at 79 but not at 80. Receivers belong to fronts with a mode and donors do
// not, so no unit gives away what it has just received.
void ShareTrucksWithActiveFronts() {
  const Side side = gGame.side;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || unit.motorized != kMotorizedPermanent || FrontModeOf(id) == FrontMode::None) continue;
    if (unit.truck * 10 >= unit.vNeed * 8 || !IsSuppliedOnMap(unit) || !IsUnitAtFullStrength(id)) continue;
    GatherTrucksFor(id, side);
  }
}

}  // namespace qv
