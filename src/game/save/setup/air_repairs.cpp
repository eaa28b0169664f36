/*
 * Puts the duty settings of the air groups back to standard values and makes the groups and their
 * pilots agree with each other. Duty depends on whether a group is in an active box or not, and on
 * whether its aircraft are scouts. For the pilots, the counts held by the groups are compared with
 * the pilot records first, and then each pilot is checked against his group.
 */
#include "game/save/setup/air_repairs.h"

#include <vector>

#include "game/air/air_group.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/pilot.h"
#include "game/log/game_log.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"
#include "game/turn/economy/pilot_training.h"

namespace qv {
namespace {

constexpr int kDelayInNationalReserve = 1;
constexpr int kAirMissionNavalPatrol = 15;
constexpr int kUsualMissionPercent = 80;
constexpr int kNavalMissionPercent = 70;
constexpr int kFullTimeTraining = 100;

int AircraftRole(const airGroup_s& group) { return gAircraft.get(group.airType).type; }

bool FliesScouts(const airGroup_s& group) {
  return AircraftRole(group) == kAircraftPatrol || AircraftRole(group) == kAircraftRecon;
}

void ResetDutyInBox(airGroup_s& group) {
  group.upgradeAllow = 1;
  group.trainPct = 0;
  group.restPct = 0;
  group.nightFly = FliesScouts(group) ? kFlyDayOnly : kFlyDayAndNight;
}

void ResetDutyOnMap(airGroup_s& group) {
  // Worked out before trainPct is cleared at the end, because a group in training does not count
  // as flying by night.
  const bool fliesByNight = group.delay <= kDelayInNationalReserve && group.restPct == 0 && group.trainPct == 0 &&
                            !FliesScouts(group) && group.nightFly == kFlyNightOnly;
  // A naval group goes on patrol at 70 percent unless it flies by night; the others keep their
  // mission and get 80.
  if (group.navalOnly == 0 || fliesByNight) {
    group.missionPct = kUsualMissionPercent;
  } else {
    group.mission = kAirMissionNavalPatrol;
    group.missionPct = kNavalMissionPercent;
  }
  // Partial training, such as 40 percent, is dropped, while a group in full-time training stays in
  // it.
  if (group.trainPct < kFullTimeTraining) group.trainPct = 0;
}

void CorrectPilotCounts() {
  std::vector<int> readyPilots(kAirGroupSlots);
  for (const PilotId id : PilotIds()) {
    const pilot_s& pilot = gPilots[id];
    // The range check guards the index into the counts, since a pilot record may name a group that
    // does not exist.
    if (pilot.status == kPilotReady && gAirGroups.contains(pilot.group)) ++readyPilots[pilot.group];
  }
  for (const AirGroupId id : AirGroupIds()) {
    airGroup_s& group = gAirGroups[id];
    if (group.airType < 1 || group.pilotNum == readyPilots[id]) continue;
    // Only groups in the national reserve, or those with no delay whose base is on the map, are
    // corrected. The others keep their number even if it differs.
    if (group.delay != kDelayInNationalReserve && !(group.delay < 1 && IsUnitOnMap(group.base))) continue;
    AddGameEvent(LogCategory::Debug, u"Air group (%d) pilot number mismatch. Group num %d . Pilot num %d. Fixed.", id,
                 group.pilotNum, readyPilots[id]);
    group.pilotNum = readyPilots[id];
  }
}

bool IsInUse(const airGroup_s& group) { return group.nat > 0 && group.airType > 0; }

void RepairPilot(pilot_s& pilot) {
  if (pilot.status != kPilotNone) {
    // Sets the pilot free if his group has no nation or no aircraft. A historical pilot still to
    // come skips this and keeps his group.
    if (!IsInUse(gAirGroups.get(pilot.group))) pilot.group = 0;
  } else if (pilot.historical == 0 || pilot.delay == 0) {
    return;  // a free record, not a historical pilot who is still to come
  }
  if (!AirGroupIds().contains(pilot.group)) return;

  airGroup_s& group = gAirGroups[pilot.group];
  // A fighter-bomber group trained as bombers stays so; any other training becomes that of
  // fighters. This comes before the check for use, so it also reaches groups that are not yet in
  // use.
  if (AircraftRole(group) == kAircraftFighterBomber && group.trainedAs != kTrainedAsBomber) {
    group.trainedAs = kTrainedAsFighter;
  }
  if (!IsInUse(group)) return;
  // A role class of 0 leaves the pilot's type unchanged.
  if (const int role = AirGroupRoleClass(pilot.group)) pilot.pltType = role;
}

}  // namespace

void ResetAirGroupTurnStates() {
  for (const AirGroupId id : AirGroupIds()) {
    airGroup_s& group = gAirGroups[id];
    if (group.nat < 1) continue;
    if (IsAirGroupInActiveBox(id)) {
      ResetDutyInBox(group);
    } else {
      ResetDutyOnMap(group);
    }
  }
}

void RefreshAirGroupPilotAverages() {
  for (const AirGroupId id : AirGroupIds()) {
    if (IsAirGroupPresent(id)) UpdateAirGroupPilotAverages(id);
  }
}

void RepairAirGroupPilots() {
  CorrectPilotCounts();
  for (const PilotId id : PilotIds()) RepairPilot(gPilots[id]);
}

}  // namespace qv
