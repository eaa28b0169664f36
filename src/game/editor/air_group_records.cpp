/*
 * Edits air group records in place and keeps the pilots and air operational groups that refer to
 * them in step. A pilot names its group in its own record, so the pilot queries scan the whole
 * pilot table, and moving a group means rewriting its pilots too. Cut and copy only set marks held
 * by the caller; the record changes on paste. Another part evens out pilot experience towards the
 * group's value.
 */
#include "game/editor/air_group_records.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "game/air/aog/membership.h"
#include "game/air/pilots.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/pilot.h"
#include "game/data/renumber.h"
#include "game/data/unit_codes.h"

namespace qv {

namespace {

// Ordinary ready pilots beyond this number are neither adjusted nor counted in the average.
constexpr int kMostBalancedPilots = 1024;

bool Valid(AirGroupId group) { return group >= 1 && gAirGroups.contains(group); }

bool IsPilotOf(const pilot_s& pilot, AirGroupId group) { return pilot.group == group; }

template <class Test>
int CountIds(IdRange ids, Test test) {
  int count = 0;
  for (const int id : ids) count += test(id) ? 1 : 0;
  return count;
}

}  // namespace

bool IsFreeAirGroupSlot(AirGroupId group) {
  const airGroup_s& record = gAirGroups.get(group);
  const std::string_view name = record.name.view();
  return record.type == 0 && (name.empty() || name == " ");
}

// An invalid target leaves both marks set, so the user can paste elsewhere. A copy mark is dealt
// with before a cut mark, and a copy takes no pilots along.
AirGroupId PasteAirGroup(AirGroupId target, AirGroupMarks& marks) {
  if (!Valid(target)) return 0;
  if (marks.copy != 0) {
    if (Valid(marks.copy)) gAirGroups[target] = gAirGroups[marks.copy];
    marks.copy = 0;
    return 0;
  }
  if (marks.cut == 0) return 0;
  // The mark is used up even when the checks below reject the move.
  const AirGroupId source = std::exchange(marks.cut, 0);
  // Pasting onto the cut slot itself must stop here, or the last step would zero the record just
  // written.
  if (!Valid(source) || source == target) return 0;
  for (PilotId id : PilotIds()) {
    if (IsPilotOf(gPilots[id], source)) gPilots[id].group = static_cast<int16_t>(target);
  }
  gAirGroups[target] = gAirGroups[source];
  gAirGroups[source] = {};
  return source;
}

bool InsertAirGroupSlot(AirGroupId group) {
  // When nothing was moved the slot still holds its old record, so it must not be zeroed.
  if (!InsertRecordRenumber(RecordKind::AirGroup, group)) return false;
  gAirGroups[group] = {};
  return true;
}

bool DeleteAirGroupSlot(AirGroupId group) { return DeleteRecordRenumber(RecordKind::AirGroup, group); }

void ClearAirGroupSlot(AirGroupId group) {
  if (!gAirGroups.contains(group)) return;
  // The links to the operational group and the pilots are undone first, while the record still
  // holds its data.
  RemoveAirGroupFromAirDiv(group);
  DetachPilotsFromGroup(group);
  gAirGroups[group] = {};
}

// Unlike clearing, this keeps the record's other fields and does not touch its pilots.
void DisableAirGroup(AirGroupId group) {
  if (!gAirGroups.contains(group)) return;
  airGroup_s& record = gAirGroups[group];
  record.base = 0;
  record.transferTo = 0;
  record.delay = kDelayDisabled;
  record.theaterBox = 0;
  record.thBoxLock = 0;
  SetAirGroupAirDiv(group, 0);
}

void StepNightMissions(AirGroupId group) {
  airGroup_s& record = gAirGroups[group];
  // The setting runs 0, 1, 2 and back to 0; for recon and patrol models the step is then
  // overwritten.
  record.nightFly = static_cast<uint8_t>((record.nightFly + 1) % 3);
  const int role = gAircraft.get(record.airType).type;
  if (role == kAircraftRecon || role == kAircraftPatrol) record.nightFly = kFlyDayOnly;
}

AirGroupId FirstRenameRecordOf(AirGroupId base) {
  // Records that rename nothing may hold 0 here, so a search for 0 could match an ordinary group.
  if (base < 1) return 0;
  for (AirGroupId id : AirGroupIds()) {
    if (gAirGroups[id].renameGroup == base) return id;
  }
  return 0;
}

AircraftId DisplayedAircraft(AirGroupId group) {
  const airGroup_s& record = gAirGroups.get(group);
  if (record.renameGroup > 0 && record.airType < 1) return gAirGroups.get(record.renameGroup).airType;
  return record.airType;
}

int CountReadyPilots(AirGroupId group) {
  return CountIds(PilotIds(),
                  [group](PilotId id) { return IsPilotOf(gPilots[id], group) && gPilots[id].status == kPilotReady; });
}

int CountGroupPlanes(AirGroupId group) {
  return CountIds(PlaneIds(), [group](PlaneId id) {
    const plane_s& plane = gPlanes[id];
    return plane.group == group &&
           (plane.state == kPlaneDamaged || plane.state == kPlaneReserve || plane.state == kPlaneReady);
  });
}

std::vector<PilotId> ListedPilots(AirGroupId group) {
  std::vector<PilotId> out;
  // Two passes over the table put the historical pilots first while keeping id order within each
  // part.
  for (const int historical : {1, 0}) {
    for (PilotId id : PilotIds()) {
      const pilot_s& pilot = gPilots[id];
      if (pilot.historical != historical || !IsPilotOf(pilot, group)) continue;
      if (pilot.status != kPilotNone || pilot.delay > 0) out.push_back(id);
    }
  }
  return out;
}

int CountActivePilots(AirGroupId group) {
  return CountIds(PilotIds(), [group](PilotId id) { return IsPilotOf(gPilots[id], group) && gPilots[id].status > 0; });
}

// The group is taken from the caller, not from the pilot, so it must be the one the pilot belongs
// to.
void DeletePilot(PilotId pilot, AirGroupId group) {
  if (!gPilots.contains(pilot)) return;
  std::memset(static_cast<void*>(&gPilots[pilot]), 0, sizeof(pilot_s));
  if (gAirGroups.contains(group)) --gAirGroups[group].pilotNum;
}

void SetPilotDelay(PilotId pilot, int delay) {
  if (delay < 0 || delay >= 255) return;
  pilot_s& record = gPilots[pilot];
  record.delay = static_cast<uint8_t>(delay);
  // A pilot with a delay of 3 gets no status, yet ListedPilots still shows him because of the
  // delay.
  record.status = delay == 0 ? kPilotReady : kPilotNone;
}

void BalancePilotExperience(AirGroupId group) {
  const airGroup_s& record = gAirGroups[group];
  const int target = record.exp;
  int count = 0;
  int sum = 0;
  std::vector<PilotId> adjustable;
  for (PilotId id : PilotIds()) {
    const pilot_s& pilot = gPilots[id];
    if (!IsPilotOf(pilot, group)) continue;
    // Historical pilots who are present open the running count and sum with their experience
    // unchanged; those still delayed are left out.
    if (pilot.historical == 1 && pilot.delay == 0) {
      ++count;
      sum += pilot.exp;
    } else if (pilot.historical == 0 && pilot.status == kPilotReady &&
               static_cast<int>(adjustable.size()) < kMostBalancedPilots) {
      adjustable.push_back(id);
    }
  }
  // A group of 12 pilots gives a step of 2, one of 3 gives 1, and one of 40 is held at 6.
  const int every = std::clamp(record.pilotNum / 5, 1, 6);
  const int last = static_cast<int>(adjustable.size()) - 1;
  for (int j = 0; j <= last; ++j) {
    pilot_s& pilot = gPilots[adjustable[j]];
    if ((j > 0 && j % every == 0) || j == last) {
      // The value that brings the average so far to the target: with a target of 70 and 4 pilots
      // totalling 270, the fifth gets 5 * 70 - 270 = 80. What the limits cut off stays in the sum,
      // so the next adjusted pilot takes it up.
      pilot.exp = static_cast<uint8_t>(std::clamp((count + 1) * target - sum, 25, 99));
    }
    ++count;
    sum += pilot.exp;
  }
}

}  // namespace qv
