/*
 * Carries out the player's orders by writing to the group's record in gAirGroups, and answers
 * whether some of them are open to it. The orders do not ask those questions again:
 * RetrainAirGroup, for one, switches any group it is given. A box transfer is a pair of entries at
 * the same position in withTurn and withDest, and the two must stay in step.
 */
#include "game/orders/air_group_orders.h"

#include <algorithm>

#include "engine/scoped_value.h"
#include "game/air/aog/membership.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/unit.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/fronts/east_front.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kAirSizeTransport = 4;
constexpr int kRetrainingTurns = 8;

void TrainAs(airGroup_s& group, bool bomber) {
  group.trainedAs = bomber ? kTrainedAsBomber : kTrainedAsFighter;
  group.mission = bomber ? kAirMissionBomber : kAirMissionFighter;
}

bool IsBoxTransfer(const airGroup_s& group, int entry) {
  const int destination = group.withDest[entry];
  // The same schedule also holds disbanding and removal, marked by special destinations, and these
  // do not count as moves.
  return group.withTurn[entry] > 0 && destination != kDestinationDisband && destination != kDestinationRemove;
}

bool SharesScope(AirGroupId first, AirGroupId second, LoadoutScope scope) {
  switch (scope) {
    case LoadoutScope::Directive: return gAirGroups[first].airTask == gAirGroups[second].airTask;
    case LoadoutScope::Hq: return GetAirGroupHq(first) == GetAirGroupHq(second);
    case LoadoutScope::AirBase: return gAirGroups[first].base == gAirGroups[second].base;
    // The whole air force sets no further limit; CopyLoadout has already matched side and model.
    case LoadoutScope::AirForce: break;
  }
  return true;
}

}  // namespace

bool IsTransportGroup(AirGroupId group) { return gAirGroups[group].type == kAirSizeTransport; }

void SetAirGroupMissionSetting(AirGroupId id, AirDutyClass duty) {
  airGroup_s& group = gAirGroups[id];
  group.trainPct = 0;
  if (duty == kDutyRest) group.restPct = 100;
  // A duty outside the flying range stops here and leaves the hours of flight as they were.
  if (duty < kDutyDayAndNight || duty > kDutyDayOnly) return;
  group.restPct = 0;
  // The setting is the duty's distance from kDutyDayAndNight, which itself gives 0. A group that
  // can fly by day alone gets that, whatever was chosen.
  group.nightFly = FliesByDayOnly(id) ? kFlyDayOnly : duty - kDutyDayAndNight;
}

void ToggleAirGroupMission(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  group.mission = group.mission == kAirMissionBomber ? kAirMissionFighter : kAirMissionBomber;
}

void RetrainAirGroup(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  group.base = 0;
  group.transferTo = 0;
  group.delay = kRetrainingTurns;
  TrainAs(group, group.trainedAs == kTrainedAsFighter);
}

bool HasScheduledBoxTransfer(AirGroupId group) {
  for (int entry = 0; entry < kTransferSlots; ++entry) {
    if (IsBoxTransfer(gAirGroups[group], entry)) return true;
  }
  return false;
}

void ClearAirGroupTransfers(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  // Drops moves from the front until the first entry is empty, a disbanding or a removal. With a
  // move for turn 5 and a disbanding for turn 9, the disbanding ends up first. Both arrays shift
  // together and take a 0 at the end, so the loop must run out.
  while (IsBoxTransfer(group, 0)) {
    for (auto* schedule : {&group.withTurn, &group.withDest}) {
      *std::shift_left(schedule->begin(), schedule->end(), 1) = 0;
    }
  }
}

bool CanSendAirGroupToReserve(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  return group.traveled == 0 && group.groupArrived == 0 && IsAirGroupPresent(id) && IsHexTraced(GetUnitHex(group.base));
}

void SendAirGroupWest(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  group.delay = 1;
  group.upgradeAllow = 0;
  SetAirGroupHq(id, FindUnitOfNationByName(kNationGermany, "Luftflotte Reich", /*exactOnly=*/false));
  AdjustAdminPoints(kSideAxis, -1);
  AdjustFrontMoraleByAirGroup(id, /*raise=*/false);
  // The training stays the same; the call puts the mission back in line with it in case the player
  // had toggled it.
  if (AirGroupAircraftRole(id) == kAircraftFighterBomber) TrainAs(group, group.trainedAs == kTrainedAsBomber);
  RebuildAirGroupPlanes(id, /*inPlay=*/true);
}

bool IsOnIsolatedBase(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  return group.delay < 1 && IsUnitOnMap(group.base) && !IsHexTraced(GetUnitHex(group.base));
}

void DisbandAirGroupAndRenames(AirGroupId group) {
  DisbandAirGroup(group);
  for (AirGroupId id : AirGroupIds()) {
    // Reads the ids of waiting renames after the disbanding and empties their records, so that
    // none is left pointing at a group that is gone.
    if (gAirGroups[id].renameGroup == group) gAirGroups[id] = {};
  }
}

void AddTrainedPilots(AirGroupId id, int count) {
  airGroup_s& group = gAirGroups[id];
  // Holds the group to trained pilots for the length of this call; its own replacement mode comes
  // back on every way out, the early return included.
  const ScopedValue<std::uint8_t> trainedOnly(group.replaceMode, kReplaceTrainedPilots);
  const int authorised = GetAirGroupToeSize(id);
  for (int added = 0; added < count && group.pilotNum < authorised; ++added) {
    if (AddPilotToAirGroup(id) < 1) return;
  }
}

void CopyLoadout(AirGroupId from, LoadoutScope scope) {
  const airGroup_s& source = gAirGroups[from];
  if (!IsUnitOnMap(source.base)) return;
  for (AirGroupId id : AirGroupIds()) {
    airGroup_s& group = gAirGroups[id];
    // Groups still under delay have not arrived and keep their load-out. The source group passes
    // too, and merely copies its own.
    if (group.airType != source.airType || group.player != source.player || group.delay > 0) continue;
    if (SharesScope(from, id, scope)) group.curWS = source.curWS;
  }
}

}  // namespace qv
