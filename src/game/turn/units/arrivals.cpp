/*
 * Brings units into play as their delays run out. One pass over all units carries out due renames
 * and counts down the side's freezes and delays; a unit whose delay ends goes to its theater box
 * or onto the map, where it is given a leader, a superior HQ and trucks as needed. Hex stacks are
 * rebuilt after that pass because it changes coordinates. The pass also clears `unitArrived`
 * before any arrival sets it, so the counts at the end of the file cover the side's latest
 * arrivals.
 */
#include "game/turn/units/arrivals.h"

#include <algorithm>

#include "game/ai/enemy_distance.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/city/key_cities.h"
#include "game/rules/command/leader_events.h"
#include "game/rules/lifecycle/arrival.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/move/move_points.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/text/names.h"
#include "game/theatre/theater_box.h"
#include "game/turn/units/countdowns.h"
#include "game/turn/units/renames.h"
#include "game/turn/units/roster_changes.h"

namespace qv {
namespace {

// An enemy this near thaws a frozen unit at once.
constexpr int kThawingDistance = 3;

// The military districts become fronts as the war begins, a turn ahead of their patterns' date.
bool IsFirstFrontRename(const unit_s& pattern, Side side) {
  return gGame.turn == 1 && side == kSideSoviet && pattern.delay == 2 &&
         UnitNameContains(pattern.renameUnit, "Military District");
}

// The pattern is itself a unit record, whose `renameUnit` names the unit to change. The target
// must belong to the side and be on the map, or wait in a theater box with no delay left.
bool IsRenameDue(const unit_s& pattern, Side side) {
  const UnitId targetId = pattern.renameUnit;
  const unit_s& target = gUnits.get(targetId);
  if (target.player != side) return false;
  if (!IsUnitOnMap(targetId) && (target.delay > 0 || target.theaterBox < 1)) return false;
  if (gGame.turn < pattern.delay && !IsFirstFrontRename(pattern, side)) return false;
  // The editor waives the condition, but not the date tested above.
  return gEditorActive || pattern.renameCondition == kRenameOnTurn ||
         (pattern.renameCondition == kRenameWhenDepleted && TestUnitAndAttached(targetId, /*withSubUnits=*/true));
}

// German units also thaw wherever they stand once `Side1LostKeyCity` holds.
bool IsThawedEarly(UnitId id) {
  return (gUnits[id].nat == kNationGermany && Side1LostKeyCity()) ||
         NearestEnemyCombatUnitDistance(id) <= kThawingDistance;
}

bool IsThawWorthReporting(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.delay < 1 && unit.x > 0 && unit.withdraw == 0 && UnitObType(id) != kToeTypeFort && !IsSupportUnit(id);
}

void CountDownFreeze(UnitId id) {
  unit_s& unit = gUnits[id];
  if (unit.frozen > 1) {
    // An early thaw goes straight to 0 and is not reported. Only a unit that counts down through 1
    // reaches the message below.
    unit.frozen = IsThawedEarly(id) ? 0 : unit.frozen - 1;
  } else if (unit.frozen == 1) {
    unit.frozen = 0;
    if (!IsThawWorthReporting(id)) return;
    AddGameEvent(LogCategory::Arrival, u"%s %s in hex %d,%d is no longer frozen", unit.name, ToeOf(unit).suffix, unit.x,
                 unit.y);
  }
}

// Unlike a multi-role unit, which may also stand on the map by itself.
bool IsPureSupportUnit(UnitId id) { return IsSupportUnit(id) && ToeOf(id).obClass != kToeClassMultiRole; }

// Such units lose their hex coordinates in `CountDownUnit`, which sends them down the off-map path
// when their delay ends.
bool BelongsOffMap(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.theaterBox > 0 || (unit.x > 0 && unit.delay > 0 && IsPureSupportUnit(id));
}

void AppointLeaderIfVacant(UnitId id) {
  if (IsHqLevel(gUnits[id].hq) && gUnits[id].leader < 1) AppointSuccessor(id);
}

void MarkArrived(unit_s& unit) {
  unit.unitArrived = 1;
  unit.transferFromBox = 0;
}

void ArriveInBox(UnitId id) {
  unit_s& unit = gUnits[id];
  unit.atCity = 0;
  SetUnitHq(id, 0);
  MarkArrived(unit);
  AddGameEvent(LogCategory::Arrival, u"%s %s ARRIVED to '%s' %s", unit.name, ToeOf(unit).suffix,
               FormatTheaterBoxName(unit.theaterBox), UnitStrengthText(id));
  NoteBoxContentsChanged(unit.theaterBox);
}

// A valid box other than the map takes the unit in directly. Anything else is placed through its
// HQ.
void ArriveFromOffMap(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.theaterBox > kBoxMap && gTheaterBoxes.contains(unit.theaterBox)) return ArriveInBox(id);
  if (UnitIsAirHq(id) && unit.hq == kHqArmy && unit.airDivIndex < 1) gAirDivs.LinkHqByName(id);
  // `transferFromBox` is one more than the box number, with 0 for no transfer: 4 means box 3, and
  // 0 is raised to the map.
  PlaceArrivingUnit(id, std::max(unit.transferFromBox - 1, kBoxMap));
  // Placement can leave a delay on a unit that found no room, and that unit draws no trucks yet.
  if (unit.delay < 1) TakeArrivalTrucks(id);
}

void CountDownOnHex(UnitId id) {
  unit_s& unit = gUnits[id];
  // A delayed unit already on a hex copies the freeze of its superior on the map every turn,
  // overriding its own countdown. Without such a superior it gets a leader, an HQ and trucks on
  // the turn its delay ends.
  if (IsUnitOnMap(unit.hhq)) {
    unit.frozen = gUnits[unit.hhq].frozen;
  } else if (unit.delay == 0) {
    AppointLeaderIfVacant(id);
    SetUnitHq(id, FindHighCommandHq(id));
    TakeArrivalTrucks(id);
  }
}

void CountDownDelay(UnitId id) {
  unit_s& unit = gUnits[id];
  --unit.delay;
  unit.loaded = kLoadedNone;
  if (unit.x > 0) {
    CountDownOnHex(id);
  } else if (unit.delay == 0) {
    ArriveFromOffMap(id);
  }
}

void CountDownUnit(UnitId id, Side side) {
  unit_s& unit = gUnits[id];
  if (unit.player == side) unit.unitArrived = 0;
  if (unit.renameUnit > 0) {
    if (IsRenameDue(unit, side)) RenameUnitFromTemplate(id);
    // A record with a rename target is only a pattern, so it never thaws, counts down or arrives,
    // whether or not the rename was due.
    return;
  }
  // Delays in this range are markers, not turns to wait. `kDelayEastFront` itself is not counted
  // down either, but such a unit still has its freeze handled.
  if (unit.delay >= kDelayDisabled && unit.delay < kDelayEastFront) return;

  const bool isOwnUnit = unit.player == side && unit.type > 0;
  if (isOwnUnit) CountDownFreeze(id);
  // Done for both sides, unlike the countdowns.
  if (BelongsOffMap(id)) unit.x = unit.y = 0;
  if (isOwnUnit && unit.delay > 0 && unit.delay != kDelayEastFront) CountDownDelay(id);
}

bool MayEnterMap(UnitId id) {
  const unit_s& unit = gUnits[id];
  // A pure support unit that is no HQ never takes a hex of its own; `PlaceArrivingUnit` only
  // announces it.
  if (unit.hq <= kHqNone && IsPureSupportUnit(id)) return false;
  return gGame.side == kSideSoviet || IsUnitOnMap(unit.hhq) || UnitNameContainsAny(unit.hhq, {"OKW", "OKH"});
}

void EnterMap(UnitId id, BoxId fromBox) {
  ProcessUnitArrival(id, ArrivalMode::Scheduled, fromBox);
  // A unit that found no room keeps the delay that brings it back next turn.
  unit_s& unit = gUnits[id];
  unit.loaded = kLoadedNone;
  unit.frozen = 0;
  unit.thBoxLock = 0;
  unit.inSupply = 1;
  // Move points are reset only if a hex was found.
  if (unit.x > 0) ResetMovePointsForTurn(unit.player, id);
}

void AnnounceSupportUnit(UnitId id, BoxId fromBox) {
  unit_s& unit = gUnits[id];
  std::u16string line = Format(u"%s %s ARRIVED %s", unit.name, ToeOf(unit).suffix, UnitStrengthText(id));
  if (fromBox > kBoxMap) line += Format(u" from %s", FormatTheaterBoxName(fromBox));
  AddGameEvent(LogCategory::Arrival, line);
  MarkArrived(unit);
}

}  // namespace

void ProcessArrivalsAndFrozenUnits(Side side) {
  AddGameEvent(LogCategory::Arrival, u"");
  // Comes before the unit pass, so any changes it makes are in place when units arrive.
  ArriveAirDiv(side);
  for (UnitId id : UnitIds()) CountDownUnit(id, side);
  RebuildHexStacks();
  UpdateLeaderAvailability();
  CountDownAirGroups(side);
  CountDownCities(side);
  CountDownPilots(side);
}

void PlaceArrivingUnit(UnitId id, BoxId fromBox) {
  const unit_s& unit = gUnits[id];
  ForgetUnitPosition(id);
  AppointLeaderIfVacant(id);
  // The superior can be a city instead of a unit. Leaving here keeps such a value from being used
  // as a unit index below.
  if (IsCityLocation(unit.hhq)) return;
  // A construction HQ is kept as superior even when it is off the map; any other must be on it, or
  // the high command steps in.
  if (unit.hhq < 1 || (!IsUnitOnMap(unit.hhq) && gUnits[unit.hhq].hq != kHqConstruction)) {
    SetUnitHq(id, FindHighCommandHq(id));
  }
  if (MayEnterMap(id)) {
    EnterMap(id, fromBox);
  } else if (IsSupportUnit(id)) {
    AnnounceSupportUnit(id, fromBox);
  }
}

void TakeArrivalTrucks(UnitId id) {
  unit_s& unit = gUnits[id];
  if (!gGame.IsCampaign() || unit.transferFromBox != 0) return;
  // The unit gets no more than the pool holds: with 50 trucks due and 30 in the pool it arrives
  // with 30, and the pool drops to 0.
  unit.truck = std::min(unit.truck, AdjustType108Pool(unit.player, 0));
  AdjustType108Pool(unit.player, -unit.truck);
}

// Finds the highest HQ on the map of the unit's own side and nation. A lower `hq` value is a
// higher level, and only a strictly higher level replaces the best so far, so the first one found
// wins a tie. If none outranks the unit, the side's home HQ is the answer.
UnitId FindHighCommandHq(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.hhq == id) return id;
  UnitId highest = 0;
  int level = unit.hq;
  for (UnitId otherId : CountedUnitIds()) {
    // Nothing outranks a high command, so the search can stop.
    if (level <= kHqHighCommand) break;
    const unit_s& other = gUnits[otherId];
    if (other.hq <= kHqNone || other.hq >= level || other.player != unit.player || other.nat != unit.nat) continue;
    if (!IsUnitOnMap(otherId)) continue;
    highest = otherId;
    level = other.hq;
  }
  return highest > 0 ? highest : FindHomeHq(unit.player);
}

void ActivateUnits(Side /*side*/) {}

int CountArrivedUnits(Side side) {
  return static_cast<int>(std::ranges::count_if(
      gUnits, [side](const unit_s& unit) { return unit.player == side && unit.unitArrived > 0; }));
}

int CountArrivedAirGroups(Side side) {
  return static_cast<int>(std::ranges::count_if(
      gAirGroups, [side](const airGroup_s& group) { return group.player == side && group.groupArrived > 0; }));
}

}  // namespace qv
