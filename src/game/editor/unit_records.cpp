/*
 * Manages unit records as numbered slots: opening, deleting, clearing, copying and moving them,
 * along with the editor's checks on withdrawal schedules and motorization. A unit's status lies
 * outside its record, in gGame.unitStatus under the same number, so copies and clears handle both.
 * The tag index is derived from the units' own fields and is rebuilt after a slot is copied or
 * cleared. Moving a unit also redirects the links that other units, air groups, leaders, cities
 * and air directives hold to its number.
 */
#include "game/editor/unit_records.h"

#include <algorithm>

#include "game/air/directive.h"
#include "game/air/doctrine.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/leader.h"
#include "game/data/object_code.h"
#include "game/data/renumber.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/events/tags.h"
#include "game/theatre/theater_box.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {

namespace {

void ClearStatus(UnitId unit) { gGame.unitStatus[unit] = UnitStatus::None; }

// The tags' member lists follow the units' own tag fields.
void RebuildUnitTags() { RebuildTagIndex(kObjectUnit); }

// Every stored reference to `from` names `to` instead.
void RepointUnitReferences(UnitId from, UnitId to) {
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.hhq == from) SetUnitHq(id, to);
    if (unit.subTo == from) unit.subTo = static_cast<int16_t>(to);
  }
  for (AirGroupId id : IdRange(1, kAirGroupSlots)) {
    airGroup_s& group = gAirGroups[id];
    if (group.base == from) {
      group.base = static_cast<int16_t>(to);
      // A transfer still pending is dropped along with the change of base.
      group.transferTo = 0;
    }
    if (group.prim == from) group.prim = static_cast<int16_t>(to);
  }
  for (LeaderId id : LeaderIds()) {
    if (gLeaders[id].unit == from) gLeaders[id].unit = static_cast<int16_t>(to);
  }
  for (CityId id : CityIds()) {
    if (gCities[id].abUnit == from) gCities[id].abUnit = static_cast<int16_t>(to);
  }
  for (int id : IdRange(1, gAirTask.size())) {
    airTask_s& directive = gAirTask[id];
    if (directive.airHq == from) directive.airHq = to;
    // Target ids are read as unit numbers only in ground support directives and below
    // kCityLocationBase, so an equal number with another meaning is not redirected.
    if (directive.type == kDirectiveGroundSupport && directive.targetId == from && from < kCityLocationBase) {
      directive.targetId = to;
    }
    if (directive.stagingBase == from) directive.stagingBase = to;
  }
  for (int id : IdRange(1, gAirDocs.size())) {
    if (gAirDocs[id].owner == from) gAirDocs[id].owner = to;
  }
}

}  // namespace

bool InsertUnitSlot(UnitId unit) { return InsertUnitSlots(unit, 1) == 1; }

int InsertUnitSlots(UnitId unit, int count) {
  // The clearing below stops at the end of the table: with 5 slots opened at kUnitSlots - 2, only
  // 2 are cleared.
  const int opened = InsertRecordsRenumber(RecordKind::Unit, unit, count);
  // Each insert clears the slot at `unit`, which the next one moves up: every opened slot ends cleared.
  for (UnitId id : IdRange(unit, unit + std::min(opened, kUnitSlots - unit))) {
    ClearUnit(id);
    ClearStatus(id);
  }
  return opened;
}

bool DeleteUnitSlot(UnitId unit) { return DeleteRecordRenumber(RecordKind::Unit, unit); }

void ClearUnitSlot(UnitId unit) {
  ClearUnit(unit);
  ClearStatus(unit);
  RebuildUnitTags();
}

// Takes the unit out of play but keeps its record, unlike ClearUnitSlot. The delay value is a
// marker and not a real turn, which is why CheckScheduleTurn refuses bounded turns from it
// upwards.
void DisableUnit(UnitId unit) {
  unit_s& record = gUnits[unit];
  record.delay = kDelayDisabled;
  record.atCity = 0;
  SetUnitHq(unit, 0);
  record.theaterBox = 0;
  record.thBoxLock = 0;
  record.x = 0;
  record.y = 0;
}

void CopyUnitToSlot(UnitId to, UnitId from) {
  gGame.unitStatus[to] = gGame.unitStatus[from];
  CopyUnit(to, from);
  RebuildUnitTags();
}

void MoveUnitToSlot(UnitId to, UnitId from) {
  // The source is cleared last, once its links and contents have moved. That step also rebuilds
  // the tags, which covers the copy. The two slots must differ, or the final step would wipe the
  // unit.
  RepointUnitReferences(from, to);
  gGame.unitStatus[to] = gGame.unitStatus[from];
  CopyUnit(to, from);
  ClearUnitSlot(from);
}

UnitId FirstRenameEntryOf(UnitId base) {
  for (UnitId id : UnitIds()) {
    if (gUnits[id].renameUnit == base) return id;
  }
  return 0;
}

UnitId NextHqUnitAfter(UnitId unit) {
  for (UnitId id : IdRange(unit + 1, kUnitSlots)) {
    if (IsHqLevel(gUnits[id].hq)) return id;
  }
  // With no headquarters further on, the answer is the last slot, so a caller cannot take the
  // result to be a headquarters.
  return kUnitSlots - 1;
}

WithdrawalTurnCheck CheckScheduleTurn(const int16_t* turns, int entry, int turn, bool bounded) {
  if (turn == 0) return WithdrawalTurnCheck::Clear;
  if (bounded && (turn < 0 || turn >= kDelayDisabled)) return WithdrawalTurnCheck::Refused;
  // Turns must rise from entry to entry, and 0 marks an empty one. With 5, 0, 12, 0 stored, entry
  // 1 accepts 8 but refuses 5 and 12. An empty entry before this one does not stand in the way.
  if (entry < kTransferSlots - 1 && turns[entry + 1] != 0 && turn >= turns[entry + 1]) {
    return WithdrawalTurnCheck::Refused;
  }
  if (entry == 0 || turns[entry - 1] < turn) return WithdrawalTurnCheck::AskDestination;
  return WithdrawalTurnCheck::Refused;
}

bool ScheduleDestinationFits(const int16_t* destinations, int side, int entry, int destination) {
  // Tested ahead of the range check, so these two codes need not be theater box numbers, and they
  // may repeat the previous entry.
  if (destination == kDestinationDisband || destination == kDestinationRemove) return true;
  if (destination < 0 || destination >= gTheaterBoxes.size()) return false;
  const bool ownSide = destination == 0 || gTheaterBoxes[destination].player == side;
  // Box 0 is open to both sides. A destination equal to the previous entry's is refused, as the
  // unit would already be there.
  return ownSide && (entry == 0 || destination != destinations[entry - 1]);
}

WithdrawalTurnCheck CheckWithdrawalTurn(UnitId unit, int entry, int turn) {
  return CheckScheduleTurn(gUnits[unit].withTurn.data(), entry, turn, true);
}

bool WithdrawalDestinationFits(UnitId unit, int entry, int destination) {
  const unit_s& record = gUnits[unit];
  return ScheduleDestinationFits(record.withDest.data(), record.player, entry, destination);
}

void SetEditorMotorization(UnitId unit, int value) {
  unit_s& record = gUnits[unit];
  value = std::clamp(value, kMotorizedNone, kMotorizedMultiTurn);
  // A rename entry cannot hold a motorization that lasts a limited number of turns, so such values
  // become the permanent one.
  if (record.renameUnit >= 1 && value >= kMotorizedOneTurn) value = kMotorizedPermanent;
  record.motorized = static_cast<int16_t>(value);
  if (record.hq > 0) {
    for (UnitId id : CountedUnitIds()) {
      unit_s& support = gUnits[id];
      // Of the units attached to the headquarters, only those with neither a map position nor a
      // delay take over its motorization. Their needs are worked out again because the value
      // changed.
      if (support.hhq != unit || support.x >= 1 || support.delay >= 1) continue;
      support.motorized = record.motorized;
      SetUnitSupplyRequirement(id);
    }
  }
  SetUnitSupplyRequirement(unit);
}

void ClearSubUnitLinks(UnitId parent) {
  for (unit_s& unit : gUnits) {
    if (unit.subTo == parent) unit.subTo = 0;
  }
}

// The element's nation alone decides; its type plays no part.
bool GroundTypeFitsRole(NationId nation, ElementId element) { return gGroundElements.get(element).nat == nation; }

}  // namespace qv
