/*
 * Decides what becomes of a unit that is due to arrive or has been eliminated: it enters the map,
 * waits in its side's reserve box, or leaves play. ProcessUnitArrival lets EndOrReorganize settle
 * an elimination first, then tries the unit's own arrival hex, then lets TurnAway remove units
 * without leave to enter, and last sends the unit to be rebuilt or brings it in. Entry goes
 * through EnterMap, which writes the position before it updates the hex stacks and the zone of
 * control.
 */
#include "game/rules/lifecycle/arrival.h"

#include "game/combat/record/combat_predicates.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/lifecycle/arrival_hexes.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/unit/formation.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/theatre/theater_box.h"
#include "game/turn/units/disbanding.h"
#include "game/turn/units/renames.h"

namespace qv {
namespace {

// Arrival hexes north or west of this one are ignored.
constexpr Hex kNorthWestOfArrivalArea{121, 78};
// `frozen` of the slot that a rebuilt unit has left.
constexpr int kFrozenHusk = 6;

// Of UnitSizeClass.
constexpr int kSizeClassBrigade = 4;
constexpr int kSizeClassRegiment = 5;
constexpr int kSizeClassBattalion = 6;

bool IsFormation(const unit_s& unit) { return unit.hq <= kHqNone; }
bool StaysOnThisFront(const unit_s& unit) { return IsFormation(unit) && unit.withdraw == 0; }

void DissolveWithRenames(UnitId id) {
  DissolveUnit(id);
  TransferRenameLinks(id, 0);
}

// Soviet formations only. A withdrawal turn or a unit that links to this one is enough at any
// date; the divisions named below qualify only before November 1941.
bool IsReorganized(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.nat != kNationSovietUnion || !IsFormation(unit)) return false;
  if (unit.withTurn[0] > 0 || FindUnitLinkingTo(id) > 0) return true;
  return DateIsBefore(1941, 11, 1) &&
         (UnitNameContains(id, "Rifle Division") || UnitNameContains(id, "Motorized Division") ||
          UnitNameContains(id, "Tank Division"));
}

// True when that settles the fate of the eliminated unit.
bool EndOrReorganize(UnitId id) {
  if (gGame.noUnitRebuild || gUnits[id].noUnitRebuild != 0) {
    DissolveWithRenames(id);
    return true;
  }
  // The successor is renamed even when IsReorganized then says no and the eliminated unit goes on
  // to be rebuilt.
  const UnitId successor = FindRenameLinkedUnit(id, kRenameWhenDestroyed, /*arrivedOnly=*/true);
  if (successor > 0) RenameUnitFromTemplate(successor);
  if (!IsReorganized(id)) return false;
  ReorganizeUnit(id);
  return true;
}

bool NeedsLeaveToEnter(const unit_s& unit, ArrivalMode mode) {
  return mode == ArrivalMode::Placement ||
         (mode == ArrivalMode::AfterElimination && unit.nat == kNationSovietUnion && StaysOnThisFront(unit));
}

bool IsWholeMapInPlay() {
  const MapLimits& limits = gGame.mapLimits;
  return limits.west <= 1 && limits.north == 0 && limits.east >= kMapColumns && limits.south >= kMapRows;
}

// Removes a unit that has no such leave, and tells whether it did.
bool TurnAway(UnitId id) {
  // The order of the tests matters: with only part of the map in play, every unit that gets here
  // is dissolved, before the Soviet cases are looked at.
  const unit_s& unit = gUnits[id];
  const bool minorFormation = IsFormation(unit) && unit.nat != kNationGermany && unit.nat != kNationSovietUnion;
  if (UnitObType(id) == kToeTypeFort || !IsWholeMapInPlay() || minorFormation) {
    DissolveUnit(id);
  } else if (unit.hq == kHqCorps && unit.nat == kNationSovietUnion) {
    DisbandUnit(id);
  } else if (IsFormation(unit) && unit.player == kSideSoviet) {
    DissolveWithRenames(id);
  } else {
    return false;
  }
  return true;
}

void EndJourney(UnitId id, Hex hex) {
  // Clearing ax and ay uses the arrival hex up, so a later arrival does not return to it. With the
  // empty hex that SendToBeRebuilt passes, the unit ends at (0, 0), off the map.
  unit_s& unit = gUnits[id];
  unit.x = hex.x;
  unit.y = hex.y;
  unit.delay = 0;
  unit.ax = unit.ay = 0;
  unit.loaded = kLoadedNone;
  gGame.unitStatus[id] = UnitStatus::None;
}

void EnterMap(UnitId id, Hex hex) {
  EndJourney(id, hex);
  gUnits[id].theaterBox = kBoxMap;
  RebuildHexStacks();
  UpdateHexZoc(hex);
}

void AnnounceArrival(UnitId id, BoxId box) {
  unit_s& unit = gUnits[id];
  const int men = CountUnitMen(id, false, false);
  const int guns = CountUnitGuns(id, false, false);
  const int afv = CountUnitAfv(id, false, false);
  if (const thBox_s* origin = box > kBoxMap ? FindTheaterBox(box) : nullptr) {
    AddGameEvent(LogCategory::Arrival, u"%s %s ARRIVED at %d,%d (men %d, guns %d, afv %d) from %s", unit.name,
                 ToeOf(unit).suffix, unit.x, unit.y, men, guns, afv, origin->name);
  } else {
    AddGameEvent(LogCategory::Arrival, u"%s %s ARRIVED at %d,%d (men %d, guns %d, afv %d)", unit.name,
                 ToeOf(unit).suffix, unit.x, unit.y, men, guns, afv);
  }
  unit.unitArrived = 1;
  unit.transferFromBox = unit.transferToBox = 0;
}

// Must come after EndJourney, which sets the unit status back to None and would wipe out Refit.
// Headquarters only lose their rout.
void ReportToOkh(UnitId id) {
  unit_s& unit = gUnits[id];
  unit.routed = 0;
  if (!IsFormation(unit)) return;
  SetUnitHq(id, FindHomeHq(kSideAxis));
  gGame.unitStatus[id] = UnitStatus::Refit;
  unit.fighting = 0;
}

// The old slot stays behind as the record of the destroyed unit. With none free the unit keeps its own.
UnitId MoveToFreshSlot(UnitId old) {
  // Callers must go on with the returned id, since the old one may now name the husk.
  const UnitId fresh = FindReusableUnitSlot(1);
  if (fresh == 0 || fresh == old) return old;
  CopyUnit(fresh, old);
  gUnitSupply[fresh] = {};
  TransferRenameLinks(old, fresh);
  TakeUnitOutOfPlay(old);
  gUnits[old].frozen = kFrozenHusk;
  if (gUnits[old].subTo > 0) TransferSubordination(old, fresh);
  return fresh;
}

// Battalions and smaller take 1 turn even as parts of a broken-down unit; a larger part takes 9.
// With a rebuildDelay of 2, an independent regiment waits 2 + 3 = 5 turns.
int TurnsToRebuild(UnitId id) {
  const int size = UnitSizeClass(id);
  if (size >= kSizeClassBattalion) return 1;
  if (gUnits[id].subTo > 0) return 9;
  return size == kSizeClassRegiment ? 3 : size == kSizeClassBrigade ? 5 : 9;
}

void SendToBeRebuilt(UnitId id) {
  EndJourney(id, {});
  const Side side = gUnits[id].player;
  if (side == kSideAxis) {
    if (StaysOnThisFront(gUnits[id])) id = MoveToFreshSlot(id);
    ReportToOkh(id);
  }
  // Bound only now, because MoveToFreshSlot may have changed the id.
  unit_s& unit = gUnits[id];
  unit.theaterBox = ReserveBoxOf(side);
  unit.thBoxLock = 0;
  unit.delay = gGame.rebuildDelay + TurnsToRebuild(id);
  RebuildHexStacks();
}

void BringIn(UnitId id, ArrivalMode mode, BoxId box) {
  unit_s& unit = gUnits[id];
  const bool scheduled = mode == ArrivalMode::Scheduled;
  const Hex hex = FindEntryHex(id, box);
  if (hex.x < 1) {
    TakeUnitOutOfPlay(id);
    // This delay is what makes a scheduled unit try again next turn; a Placement that finds no hex
    // is given none.
    if (scheduled) unit.delay = 1;
    return;
  }
  EnterMap(id, hex);
  if (unit.player == kSideAxis) ReportToOkh(id);
  if (scheduled && unit.player == gGame.side) AnnounceArrival(id, box);
}

}  // namespace

void ProcessUnitArrival(UnitId id, ArrivalMode mode, BoxId box) {
  WaitForPendingFloods();
  unit_s& unit = gUnits[id];
  unit.loaded = kLoadedNone;
  const bool eliminated = mode == ArrivalMode::AfterElimination;
  if (eliminated && EndOrReorganize(id)) return;

  // Both coordinates must reach the limit: (130, 60) is ignored although its column is far enough
  // east.
  const bool hasArrivalHex = unit.ax >= kNorthWestOfArrivalArea.x && unit.ay >= kNorthWestOfArrivalArea.y;
  if (hasArrivalHex && PlaceAtArrivalHex(id)) return;
  // A unit whose usable arrival hex had no room skips the leave test and goes straight on to the
  // box or the cities.
  if (!hasArrivalHex && NeedsLeaveToEnter(unit, mode) && TurnAway(id)) return;
  if (eliminated) {
    SendToBeRebuilt(id);
  } else {
    BringIn(id, mode, box);
  }
}

bool PlaceAtArrivalHex(UnitId id) {
  WaitForPendingFloods();
  const Hex hex = FindHexNearArrivalHex(id);
  if (hex.x < 1) return false;
  gUnits[id].routed = 0;
  EnterMap(id, hex);
  AnnounceArrival(id, kBoxMap);
  return true;
}

void TransferSubordination(UnitId from, UnitId to) {
  if (from < 1) return;
  // The parts of a head point at it and are redirected first. With `from` 40 and `to` 90, units 40
  // and 41 both change from 40 to 90; unit 90 then takes over 90, itself, and 40 is cleared. A
  // unit that is no head only hands over its own value.
  if (gUnits[from].subTo == from) {
    for (UnitId id : UnitIds()) {
      if (gUnits[id].subTo == from) gUnits[id].subTo = to;
    }
  }
  gUnits[to].subTo = gUnits[from].subTo;
  gUnits[from].subTo = 0;
}

}  // namespace qv
