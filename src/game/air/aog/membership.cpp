/*
 * Moves air groups between AOGs, the map and the theatre boxes. A membership is stored twice, as
 * the group's airDivIndex and in the AOG's list of groups, so a move has to deal with both.
 * AssignAirGroup takes the group out of its old AOG, adds it to the new one and brings it onto the
 * map if it was in a box. MoveAirGroupToTheaterBox goes the other way, and must leave the AOG's
 * list before the stand-down zeroes the index that leads to it.
 */
#include "game/air/aog/membership.h"

#include <algorithm>
#include <limits>

#include "game/air/aog/air_div.h"
#include "game/air/aog/assignments.h"
#include "game/air/directive.h"
#include "game/air/directive_groups.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/pools.h"
#include "game/orders/box_transfer.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"
#include "game/turn/economy/pilot_training.h"

namespace qv {

namespace {

// The mileage of a group that has just been placed, and flies no more this turn.
constexpr int kAllMileageUsed = std::numeric_limits<std::int32_t>::max();

void NoteBoxChanged(BoxId id) {
  if (thBox_s* box = FindTheaterBox(id)) box->ResetSettings();
}

void LeaveTheaterBox(AirGroupId group) {
  gAirGroups[group].theaterBox = kBoxMap;
  RebuildAirGroupPlanes(group, /*inPlay=*/true);
}

// With no base to go to, the group stays in its box: it would otherwise be nowhere.
void BringOntoMap(AirGroupId id, const airDiv_c& div) {
  airGroup_s& group = gAirGroups[id];
  // With bases, the group goes to the first of them and its mileage is used up. Without any, a
  // group whose own base is on the map stays there and keeps its mileage.
  if (!div.bases.empty()) {
    group.traveled = kAllMileageUsed;
    group.base = static_cast<std::int16_t>(*div.bases.begin());
  } else if (!IsUnitOnMap(group.base)) {
    return;
  }
  LeaveTheaterBox(id);
}

// Puts a detached lower AOG under `holder` if that outranks it.
void AttachUnder(airDiv_c& div, AirDivId holder) {
  const airDiv_c* higher = gAirDivs.Find(holder);
  // An AOG that has a parent keeps it, and one of equal rank is never taken as the parent.
  if (div.parent < 1 && higher && higher->LevelRank() > div.LevelRank()) div.SetParent(holder);
}

void TakeOffDirectives(AirGroupId group) {
  for (DirectiveId directive : IdRange(1, gAirTask.size())) {
    if (std::ranges::count(gAirTask[directive].groups, group) == 0) continue;
    UnassignGroupFromAirDirective(directive, group, /*refresh=*/false);
  }
  // Mileage is stored in the assignment records and not in the directive's slots, so it is removed
  // separately.
  RemoveGroupMileage(group);
}

void ResumeTrainedMission(airGroup_s& fighterBombers) {
  if (fighterBombers.trainedAs != kTrainedAsBomber) fighterBombers.trainedAs = kTrainedAsFighter;
  fighterBombers.mission = fighterBombers.trainedAs == kTrainedAsBomber ? kAirMissionBomber : kAirMissionFighter;
}

void LeaveMapForBox(AirGroupId id, BoxId box) {
  airGroup_s& group = gAirGroups[id];
  group.delay = static_cast<std::int16_t>(AirGroupBoxTransferTurns(kBoxMap, box));
  StandDownForTransfer(id);
  // Boxes are stored here with 1 added, so that 0 can mean no transfer: box 3 is stored as 4.
  group.transferFromBox = kBoxMap + 1;
  group.transferToBox = static_cast<std::uint8_t>(box + 1);
  group.theaterBox = static_cast<std::int16_t>(box);
}

}  // namespace

bool airDiv_c::CanAcceptAirGroup(AirGroupId id) const {
  const airGroup_s& group = gAirGroups[id];
  if (delay > 0 || group.player != player || (group.nat != nat && !gEditorActive)) return false;
  if (std::ranges::count(groups, id) > 0) return false;
  // An empty set of profiles accepts any aircraft.
  if (!allowedProfiles.empty() && !allowedProfiles.contains(gAircraft.get(group.airType).airProfile)) return false;
  // Reaching the limit exactly is allowed: with 18 points used of 20, a group costing 2 is
  // accepted and one costing 3 is not.
  return CommandPointsUsed() + AirGroupCommandPointCost(id) <= CommandPointLimit();
}

bool airDiv_c::ContainsAirGroup(AirGroupId group) const {
  return std::ranges::count(groups, group) > 0 ||
         std::ranges::any_of(children, [=](AirDivId child) { return gAirDivs.divs[child].ContainsAirGroup(group); });
}

void airDiv_c::RemoveAirGroup(AirGroupId group) { std::erase(groups, group); }

void airDiv_c::ShiftGroupIds(AirGroupId threshold, int shift) {
  // The records that drop out of the table: those pushed past its end, or the deleted one.
  const auto dropsOut = [=](AirGroupId group) {
    return shift > 0 ? group >= std::max(threshold, kAirGroupSlots - shift) : group == threshold;
  };
  // Dropping comes before shifting, since the test uses the old ids. With 100 slots, threshold 40
  // and shift 2, ids 98 and 99 go and 40 to 97 become 42 to 99. With shift -1, id 40 goes and 41
  // becomes 40.
  std::erase_if(groups, dropsOut);
  for (AirGroupId& group : groups) {
    if (group >= threshold) group += shift;
  }
}

void airDivList_c::AssignAirGroup(AirGroupId id, AirDivId target, bool dropEmptied) {
  airDiv_c* const div = Find(target);
  if (!div || !AirGroupIds().contains(id)) return;
  airGroup_s& group = gAirGroups[id];

  AirDivId holder = 0;
  if (airDiv_c* old = Find(group.airDivIndex)) {
    // An army-level AOG may itself become the new parent; for a lower one its own parent is
    // proposed, so that the target ends up beside it.
    holder = old->level == kAirDivArmyLevel ? group.airDivIndex : old->parent;
    old->RemoveAirGroup(id);
    old->Recompute();
    if (dropEmptied) old->DropIfEmpty();
  }
  group.airDivIndex = target;
  // A group that the target already lists is not added twice, and its HQ is then left alone.
  if (std::ranges::count(div->groups, id) == 0) {
    group.airHQ = div->GetHq();
    div->groups.push_back(id);
  }
  AttachUnder(*div, holder);
  // In the editor a group may belong to an AOG and still stay in its box.
  if (!gEditorActive && group.theaterBox > 0) BringOntoMap(id, *div);
  div->Recompute();
}

void SetAirGroupAirDiv(AirGroupId group, AirDivId div) {
  if (gAirDivs.IsValid(div)) {
    gAirDivs.AssignAirGroup(group, div, /*dropEmptied=*/false);
  } else {
    gAirGroups[group].airDivIndex = 0;
  }
}

void DetachAirGroup(AirGroupId group, AirDivId id) {
  gAirGroups[group].airDivIndex = 0;
  airDiv_c* const div = gAirDivs.Find(id);
  if (!div) return;
  div->RemoveAirGroup(group);
  div->DropIfEmpty();
  div->Recompute();
}

// The index is passed by value, so DetachAirGroup can zero the group's link first and still find
// the AOG.
void RemoveAirGroupFromAirDiv(AirGroupId group) { DetachAirGroup(group, gAirGroups[group].airDivIndex); }

void ReassignAirGroups(std::span<const AirGroupId> groups, AirDivId target) {
  if (!gAirDivs.IsValid(target)) return;
  std::set<AirDivId> holders;
  for (AirGroupId group : groups) {
    // The old AOG is noted before the move overwrites it. The set holds each one once and in id
    // order, which decides which of them is tried first as the parent.
    holders.insert(gAirGroups[group].airDivIndex);
    gAirDivs.AssignAirGroup(group, target, /*dropEmptied=*/true);
  }
  for (AirDivId holder : holders) AttachUnder(gAirDivs.divs[target], holder);
  RefreshAirDivMapData();
}

void DisbandAirGroup(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  if (IsAirGroupInTheaterBox(id) || (group.transferFromBox > 0 && group.theaterBox > 0)) {
    NoteBoxChanged(group.theaterBox);
    LeaveTheaterBox(id);
  }
  // The steps from here on read the record's AOG, aircraft type and counts, so it is zeroed last.
  RemoveAirGroupFromAirDiv(id);
  TakeOffDirectives(id);
  DetachPilotsFromGroup(id);
  if (gAircraft.contains(group.airType)) {
    // The aircraft return to the pool of the nation that the type belongs to, which need not be
    // the group's.
    gAircraftPools[gAircraft[group.airType].nat][group.airType] += group.ready + group.reserve + group.damaged;
  }
  ClearAirGroupPlanes(id);
  group = {};
}

void StandDownForTransfer(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  group.upgradeAllow = 0;
  // A fighter-bomber group goes back to the mission it was trained for; without bomber training it
  // counts as a fighter group.
  if (AirGroupAircraftRole(id) == kAircraftFighterBomber) ResumeTrainedMission(group);
  group.airDivIndex = group.airHQ = group.base = group.airTask = 0;
}

void MoveAirGroupToTheaterBox(AirGroupId group, BoxId box) {
  UpdateAirGroupPilotAverages(group);
  if (airDiv_c* div = gAirDivs.Find(gAirGroups[group].airDivIndex)) {
    div->RemoveAirGroup(group);
    div->Recompute();
    RefreshAirDivMapData();
  }
  // A group that is already in a box keeps its box and its transfer fields as they are.
  if (gAirGroups[group].theaterBox < 1) LeaveMapForBox(group, box);
  NoteBoxChanged(box);
}

void SendAirGroupToReserve(AirGroupId group) {
  MoveAirGroupToTheaterBox(group, gAirGroups[group].player == kSideSoviet ? kBoxSovietReserve : kBoxAxisReserve);
}

}  // namespace qv
