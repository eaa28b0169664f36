/*
 * Handles the larger decisions about one unit: disbanding, relocation, motorization, switching
 * between map and support role, assault status and change of HQ. The Can and Is functions only
 * read state and decide what is offered, while the orders ask the player through the frontend
 * before they change the unit tables, the admin points or the truck pool. Orders that move a unit
 * on or off the map finish by rebuilding the hex stacks, which would otherwise still show the old
 * positions. Editor mode lifts many of the movement conditions.
 */
#include "game/orders/unit_orders.h"

#include <algorithm>

#include "engine/text/format.h"
#include "game/ai/placement.h"
#include "game/combat/retreat.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/frontend.h"
#include "game/log/messages.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/command/command_load.h"
#include "game/rules/command/leader_events.h"
#include "game/rules/lifecycle/eviction.h"
#include "game/rules/move/move_points.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/recorded_moves.h"
#include "game/rules/move/undo.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/text/names.h"
#include "game/turn/supply/motorization.h"
#include "game/turn/supply/unit_upkeep.h"
#include "game/turn/units/break_down.h"
#include "game/turn/units/disbanding.h"

namespace qv {
namespace {

constexpr int kTrucksPerAdminPoint = 500;
constexpr int kMotorizedSpeedFactor = 3;
constexpr std::u16string_view kLoadedRefusal = u"May not convert a unit that is loaded on a train or ships";

// Units with an HQ level above kHqNone are excluded, so an HQ is never multi-role.
bool IsMultiRole(const unit_s& unit) { return unit.hq <= kHqNone && ToeOf(unit).obClass == kToeClassMultiRole; }

// Pairs the change of HQ with its script entry, so a reassignment made here is also recorded.
void Reassign(UnitId id, UnitId hq) {
  SetUnitHq(id, hq);
  RecordScriptEntry(id, hq);
}

// An eligible Axis HQ is an army and costs 10 points; one of the other side is an army group and
// costs 20.
int AssaultStatusCost(int level) {
  switch (level) {
    case kHqArmyGroup: return 20;
    case kHqArmy: return 10;
    case kHqCorps: return 5;
    default: return 999;
  }
}

// Clears the HQ from the side's column of the list, leaving a free slot for another. No admin
// points are returned.
void RemoveAssaultStatus(UnitId hq, Side side) {
  if (!gFrontend->ShowMessage(Format(u"Remove assault status from '%s' HQ", FormatUnitName(hq)))) return;
  for (AssaultHqEntry& entry : gGame.assaultHqs) {
    if (entry.Of(side) == hq) entry.Of(side) = 0;
  }
}

void GrantAssaultStatus(UnitId hq, Side side) {
  const int cost = AssaultStatusCost(gUnits[hq].hq);
  if (cost > gGame.adminPoints[gGame.side]) {
    return ShowTimedMessage(u"Not enough admin points (%d admin points are required)", cost);
  }
  // The limit is per side and varies by year. Each entry of the list has a place for both sides,
  // so only this side's places are counted.
  const int limit = MaxAssaultHqsForYear(side);
  const auto isTaken = [side](const AssaultHqEntry& entry) { return entry.Of(side) != 0; };
  if (std::ranges::count_if(gGame.assaultHqs, isTaken) >= limit) {
    return ShowTimedMessage(u"Can't have more than %d assault HQs", limit);
  }
  if (!gFrontend->ShowMessage(Format(u"Set '%s' as assault HQ (%d AP)", FormatUnitName(hq), cost))) return;
  // Eligibility is tested after the player has agreed and before anything is written, so an HQ
  // that fails it takes no slot and costs no points.
  if (!IsEligibleForAssault(hq) || gGame.adminPoints[side] < cost) return;
  // Fewer slots are taken than the limit, so the first free one lies within it.
  std::ranges::find_if_not(gGame.assaultHqs, isTaken)->Of(side) = static_cast<std::int16_t>(hq);
  AdjustAdminPoints(side, -cost);
}

// Having no move points keeps a unit on the map with its HQ, unless it never needs any.
bool IsTooImmobileToReassign(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.move < 1 && unit.x > 0 && ToeOf(unit).type != kToeTypeFort && !IsUnitObType15Or16(id);
}

// An air HQ is tied to its superior while that is itself an air HQ on the map; corps-level ones
// stay free. The contains test must come before the lookups of the superior.
bool IsFixedAirHq(UnitId id) {
  const unit_s& unit = gUnits[id];
  return UnitIsAirHq(id) && unit.hq != kHqCorps && gUnits.contains(unit.hhq) && UnitIsAirHq(unit.hhq) &&
         IsUnitOnMap(unit.hhq);
}

}  // namespace

bool OrderDisband(UnitId id) {
  if (!gFrontend->ShowMessage(u"Disband Unit ?")) return false;
  if (gUnits[id].player == kSideAxis) AdjustAdminPoints(gGame.side, -1);
  DisbandUnit(id);
  return true;
}

bool OrderRelocation(UnitId id) {
  if (!gFrontend->ShowMessage(u"Relocate Unit ?")) return false;
  // The refuge is looked for before anything changes: with no city found the order answers false
  // and the unit stays as it was.
  const Hex refuge = FindRetreatCity(id);
  if (refuge.x < 1) return false;
  MoveUnitToHex(id, refuge);
  DisplaceUnit(id, 0);
  DisplaceUnit(id, 0);
  LeaderKilledCheck(id);
  // The relocated HQ can move no further, neither by ordinary nor by strategic movement.
  gUnits[id].cur = gUnits[id].curStrat = 0;
  RebuildHexStacks();
  return true;
}

// Counts intact and damaged elements alike in slots that hold a type, one truck for each. The
// price is one point for each full 500 trucks plus one: 499 trucks cost 1 point, 500 cost 2 and
// 1200 cost 3.
MotorizationCost MotorizationCostOf(UnitId id) {
  int trucks = 0;
  for (const elementSlot_s& slot : gUnits[id].sqd) {
    if (slot.u > 0) trucks += slot.num + slot.dam;
  }
  return {trucks, std::max(1, trucks / kTrucksPerAdminPoint + 1)};
}

// Points, trucks and consent are all checked before the first change, so every false return leaves
// the unit and the pools untouched.
bool MotorizeUnit(UnitId id) {
  const auto [trucks, adminPoints] = MotorizationCostOf(id);
  if (adminPoints > gGame.adminPoints[gGame.side]) {
    ShowTimedMessage(u"%d Admin points are required to motorize this unit", adminPoints);
    return false;
  }
  // A change of 0 leaves the pool as it is and is used here to read its size.
  if (trucks > AdjustType108Pool(gGame.side, 0) || !CheckMotorizationVehicles(id, trucks)) {
    ShowTimedMessage(u"There are not enough available trucks to carry this unit");
    return false;
  }
  if (!gFrontend->ShowMessage(Format(u"Motorize Unit? ~ ~ Cost - %d AP, %d trucks ", adminPoints, trucks))) {
    return false;
  }

  unit_s& unit = gUnits[id];
  const bool retained = gFrontend->ShowMessage(u"Retain motorization on following turns ?");
  unit.motorized = retained ? kMotorizedMultiTurn : kMotorizedOneTurn;
  BaseMovementAllowance(id);
  // A unit with 5 points left goes on with 15. One that has used all its points stays at 0, and
  // its allowance is not tripled either.
  if (unit.cur != 0) unit.move *= kMotorizedSpeedFactor;
  unit.cur *= kMotorizedSpeedFactor;
  AdjustAdminPoints(gGame.side, -adminPoints);
  GiveMotorizationVehicles(id, trucks);
  // Taking back an earlier move would return the points and the trucks, and the unit would keep its trucks.
  gUndoAllowed = false;
  return true;
}

void DemotorizeUnit(UnitId id) {
  ShowTimedMessage(u"Unit will demotorize during the next supply phase");
  // This is the same state as motorization without retention, so the unit keeps its trucks until
  // the supply phase rather than losing them at once.
  gUnits[id].motorized = kMotorizedOneTurn;
}

// Only units on the map that are not HQs qualify, and not when frozen or when a withdrawal or
// transfer is scheduled.
bool CanOfferMerge(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.hq <= kHqNone && unit.x > 0 && unit.frozen == 0 && unit.withdrawTurn <= 0 && unit.withTurn[0] <= 0;
}

// The unit must share a hex with its HQ, since it leaves the map to serve there. Outside the
// editor it also needs more than 1 move point.
bool CanConvertToSupportRole(UnitId id) {
  const unit_s& unit = gUnits[id];
  return IsMultiRole(unit) && unit.x > 0 && unit.frozen == 0 && unit.loaded == kLoadedNone &&
         (unit.move > 1 || gEditorActive) && unit.hex() == gUnits.get(unit.hhq).hex();
}

// The unit will appear in its HQ's hex, so that HQ must be on the map, not loaded, and have room
// in its stack. A move of -1, left by a conversion to support role, bars the way back outside the
// editor.
bool CanConvertToCombatRole(UnitId id) {
  const unit_s& unit = gUnits[id];
  const unit_s& hq = gUnits.get(unit.hhq);
  return IsMultiRole(unit) && unit.x < 1 && hq.x > 0 && hq.loaded == kLoadedNone && (unit.move >= 0 || gEditorActive) &&
         ListSideUnitsInHex(hq.hex(), gGame.side) < kStackingLimit;
}

bool ConvertUnitToSupportRole(UnitId id) {
  unit_s& unit = gUnits[id];
  if (unit.loaded != kLoadedNone) {
    ShowTimedMessage(kLoadedRefusal);
    return false;
  }
  if (!gFrontend->ShowMessage(u"Convert Unit to Support Role ?")) return false;

  // Attached units on the map go to this unit's own HQ, because it can no longer hold them in
  // support role. Each loses half of its preparation.
  for (UnitId attached : UnitsUnder(id)) {
    if (!IsUnitOnMap(attached)) continue;
    gUnits[attached].comPrep /= 2;
    Reassign(attached, unit.hhq);
  }
  unit.x = unit.y = 0;
  if (gEditorActive) {
    unit.hqChange = 0;
    unit.move = unit.cur;
  } else {
    unit.cur = 0;
    // The value -1, and not 0, marks the unit as already converted: CanConvertToCombatRole and
    // CheckHqChangeAllowed both test for a negative move.
    unit.move = -1;
  }
  if (ToeOf(unit).divideMultiRole != 0) ConvertUnit(id);
  RebuildHexStacks();
  return true;
}

UnitId ConvertUnitToCombatRole(UnitId id) {
  const unit_s& hq = gUnits.get(gUnits[id].hhq);
  if (hq.loaded != kLoadedNone || hq.hq == kHqNavalTaskForce) {
    ShowTimedMessage(kLoadedRefusal);
    return 0;
  }
  if (!gFrontend->ShowMessage(u"Convert Unit to Combat Role ?")) return 0;

  if (gUnits[id].subTo > 0) {
    // Recombining can answer another id, that of the whole unit, so everything below must use the
    // new id. A failure ends the order with 0.
    id = RecombineSubUnits(id);
    if (id < 1) return 0;
  } else {
    gUnits[id].x = hq.x;
    gUnits[id].y = hq.y;
  }
  unit_s& unit = gUnits[id];
  // A single point of each kind is left. As CanConvertToSupportRole asks for more than 1, the unit
  // cannot go straight back.
  if (!gEditorActive) unit.move = unit.cur = unit.curStrat = 1;
  // If the unit was attached to a combat unit and not to an HQ, it now moves up to the HQ of that
  // unit.
  if (const unit_s& holder = gUnits.get(unit.hhq); holder.hq <= kHqNone) Reassign(id, holder.hhq);
  RebuildHexStacks();
  return id;
}

bool IsEligibleForAssault(UnitId hq) {
  const unit_s& unit = gUnits[hq];
  return unit.theaterBox < 1 && IsPlayingSide(unit.player) &&
         unit.hq == (unit.player == kSideAxis ? kHqArmy : kHqArmyGroup);
}

void ToggleAssaultHq(UnitId hq) {
  const Side side = gUnits[hq].player;
  if (!IsPlayingSide(side)) return;
  // Removal comes first, so an HQ that already has the status is never charged again or held to
  // the limit.
  if (IsAssaultHq(hq, side)) return RemoveAssaultStatus(hq, side);
  GrantAssaultStatus(hq, side);
}

bool IsHqChangeOffered(UnitId id) {
  const unit_s& unit = gUnits[id];
  // This holds in the editor too: frozen and naval units are not offered a change there either.
  if (unit.frozen != 0 || ToeOf(unit).type == kToeTypeNaval) return false;
  return gEditorActive || (unit.hqChange == 0 && !IsFixedAirHq(id) && !IsTooImmobileToReassign(id));
}

bool CheckHqChangeAllowed(UnitId id) {
  if (gEditorActive) return true;
  const unit_s& unit = gUnits[id];
  if (unit.theaterBox > 0) {
    ShowMessageAndWait(u"units in theater box may not change HQs");
  } else if (IsTooImmobileToReassign(id)) {
    // The tests run in order and only the first that applies is reported. The last also catches a
    // unit off the map with a negative move, as one converted to support role this turn has.
    ShowMessageAndWait(u"immobile or frozen units ~ may not change HQs");
  } else if (unit.hqChange != 0 || (unit.move < 0 && unit.x < 1)) {
    ShowMessageAndWait(u"units may only be reassigned once per turn");
  } else {
    return true;
  }
  return false;
}

}  // namespace qv
