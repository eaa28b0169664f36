/*
 * Sets how the air groups of one side fly or rest this turn, and sends weak ones to the reserve.
 * ManageAIAirGroupStates clears each group's percentages and night setting, then DecideGroup tries
 * its rules in order and the first that fits ends the matter. The night setting for harassment
 * biplanes is reached only when DecideGroup answers false. Results are written straight into the
 * gAirGroups records, so the clearing has to come first. For the Soviet side, old reserve groups
 * are disbanded before that loop.
 */
#include "game/ai/air/air_group_states.h"

#include <algorithm>

#include "engine/random.h"
#include "game/ai/air/air_command_lookups.h"
#include "game/ai/air/air_group_moves.h"
#include "game/ai/assists/aircraft_counts.h"
#include "game/air/air_group.h"
#include "game/air/air_group_queries.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/box_ids.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/sides.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/economy/pilot_training.h"

namespace qv {
namespace {

// Soviet reserve groups of models older than this are broken up.
constexpr int kDisbandAgeMonths = 20;
constexpr int kFirstDisbandTurn = 4;

int AircraftTypeOf(const airGroup_s& group) { return gAircraft.get(group.airType).type; }

bool FliesRecon(const airGroup_s& group) {
  const int type = AircraftTypeOf(group);
  return type == kAircraftPatrol || type == kAircraftRecon;
}

// Stricter than the test in ManageAIAirGroupStates: the group must also not be detached, and its
// base must stand on the map.
bool IsAvailable(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  return group.delay <= 0 && group.theaterBox == kBoxMap && group.detachedFrom == 0 && IsUnitOnMap(group.base);
}

// A group without an AOG gets 0, which keeps it out of the "commanded" rules that send groups to
// the reserve.
int GroupsOfItsAirDiv(const airGroup_s& group) {
  const airDiv_c* div = gAirDivs.Find(group.airDivIndex);
  return div ? div->CountAirGroups(/*subtree=*/true) : 0;
}

int NewPilotSkillOf(const airGroup_s& group) {
  return NewPilotSkillForDate(group.nat, gGame.year, gGame.month, group.guards);
}

// Soviet fighter-bombers of some groups fly as bombers from 1943 on, except those of the air defence.
void MaybeFlyAsBomber(AirGroupId id, bool chosen) {
  airGroup_s& group = gAirGroups[id];
  if (!chosen || AircraftTypeOf(group) != kAircraftFighterBomber || group.mission == kAirMissionBomber) return;
  if (gGame.year < 1943 || AirGroupNameContains(id, "PVO")) return;
  group.mission = kAirMissionBomber;
}

void DisbandOldSovietReserveGroups() {
  if (gGame.turn < kFirstDisbandTurn || gGame.year == 1941) return;
  for (AirGroupId id : AirGroupIds()) {
    airGroup_s& group = gAirGroups[id];
    if (group.player != kSideSoviet || group.nat <= 0 || group.theaterBox != kBoxSovietReserve) continue;
    if (MonthsSinceAirTypeIntro(group.airType) <= kDisbandAgeMonths) continue;
    // Its pilots go back to the pool in the measure of their skill against that of a new pilot.
    const int skill = std::max(1, NewPilotSkillOf(group));
    // With experience 30 against a new pilot's 50 this is 60 percent, so 40 pilots put 24 in the
    // pool. Experience above the new pilot's level returns all of them, not more. The floor of 1
    // on skill prevents a division by zero.
    const int percent = group.exp * 100 / skill;
    int pilots = group.flying + group.ready + group.reserve + group.damaged;
    if (percent < 100) pilots = pilots * percent / 100;
    gGame.pilotPool[group.nat] = static_cast<std::int16_t>(gGame.pilotPool[group.nat] + pilots);
    gAircraftPools[group.nat][group.airType] += group.ready + group.reserve + group.damaged;
    // Emptied before the disbanding because these aircraft are already in the pool.
    group.ready = group.reserve = group.damaged = 0;
    DisbandAirGroup(id);
  }
}

// The decision for one available group of the Soviet side: the reserve, rest, or neither.
bool DecideSovietGroup(AirGroupId id, int skill, int ratio) {
  airGroup_s& group = gAirGroups[id];
  const bool computer = gGame.IsComputerRun(kSideSoviet);
  const bool half = IsAirGroupHalfStrength(id);
  const bool bulk = IsAirGroupBulkOfAirDiv(id);
  const bool commanded = GroupsOfItsAirDiv(group) >= 1;
  // Weakness is judged against the side's own standard: with skill 50 and ratio 6, morale 40 and
  // 12 ready make 52, below 56, so the group goes. One that forms the bulk of its AOG stays,
  // however weak.
  if (computer && !bulk && commanded && (half || group.morale + group.ready < skill + ratio)) {
    SendAIAirGroupToReserve(id);
    MaybeFlyAsBomber(id, id % 2 == 1);
    return true;
  }
  // The limit is drawn anew for each group between 25 and 49, so morale under 25 is sure to rest
  // and 49 or more is sure to pass.
  if (computer && group.morale < RandomBelow(25) + 25) {
    RestAIAirGroup(id);
    MaybeFlyAsBomber(id, id % 4 == 1);
    return true;
  }
  if (!half && group.morale + group.ready >= 60) return false;
  // A group above half strength gets here only with a sum below 60. On a side not run by the
  // computer, a group under half strength also rests while it has more than 3 aircraft ready.
  if (!half || (!computer && group.ready > 3)) {
    RestAIAirGroup(id);
    return true;
  }
  // Only groups under half strength are left. On a computer-run side the first rule has already
  // taken those that fit here, so this serves the other case.
  if (commanded && !bulk) {
    SendAIAirGroupToReserve(id);
    return true;
  }
  return false;
}

bool DecideAxisGroup(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  const bool commanded = GroupsOfItsAirDiv(group) >= 1;
  if (!DateIsBefore(1943, 8, 1) && group.exp < 45 && commanded) {
    SendAIAirGroupToReserve(id);
    return true;
  }
  const bool depleted = IsAirGroupDepleted(id);
  if (!depleted && group.morale + group.ready >= 50) return false;
  // The same split as for the Soviet side, with depletion in place of half strength and more than
  // 1 ready aircraft in place of 3.
  if (!depleted || (!gGame.IsComputerRun(kSideAxis) && group.ready > 1)) {
    RestAIAirGroup(id);
    return true;
  }
  if (commanded) {
    SendAIAirGroupToReserve(id);
    return true;
  }
  return false;
}

// Sends to the reserve or rests a group that the rules pick; whether it did.
bool DecideGroup(AirGroupId id, Side side, int skill, int ratio) {
  const airGroup_s& group = gAirGroups[id];
  const airDiv_c* div = gAirDivs.Find(group.airDivIndex);
  const bool obsolete = AircraftNameContains(group.airType, "U-2 Rcn") || AircraftNameContains(group.airType, "R-Z");
  // The priority rule applies only to a side not run by the computer and does not ask whether the
  // group is available; the rule for the two old models does.
  if ((div && div->GetAssetPriority() < 1 && !gGame.IsComputerRun(side)) || (obsolete && IsAvailable(id))) {
    SendAIAirGroupToReserve(id);
    return true;
  }
  if (!IsAvailable(id)) return false;
  if (side == kSideSoviet) return DecideSovietGroup(id, skill, ratio);
  if (side == kSideAxis && group.player == kSideAxis) return DecideAxisGroup(id);
  return false;
}

// Night harassment biplanes fly by night when nothing else was decided for them.
void SetNightHarassment(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  if (!IsAvailable(id)) return;
  if (!AircraftNameContains(group.airType, "U-2VS") && !AircraftNameContains(group.airType, "Go 145")) return;
  group.missionPct = 0;
  group.restPct = 0;
  group.nightFly = FliesRecon(group) ? kFlyDayOnly : kFlyNightOnly;
}

}  // namespace

bool IsAirGroupBulkOfAirDiv(AirGroupId group) {
  const airDiv_c* div = gAirDivs.Find(gAirGroups[group].airDivIndex);
  const int total = div ? div->CountAircraft(/*subtree=*/true) : 0;
  // Multiplied out to avoid rounding: 30 of 40 aircraft give 120 against 120 and pass, 29 give 116
  // and fail. Without an AOG the total is 0, so the group counts as the bulk.
  return AirGroupAircraftCount(group) * 4 >= total * 3;
}

bool IsAirGroupHalfStrength(AirGroupId group) {
  const int divisor = gAirGroups[group].player == kSideAxis ? 3 : 2;
  // The division rounds down: an Axis group authorised 40 aircraft has a limit of 13, so 12 is too
  // few and 13 is enough.
  return AirGroupAircraftCount(group) < GetAirGroupToeSize(group) / divisor;
}

void RestAIAirGroup(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  group.missionPct = 0;
  group.restPct = 100;
  group.morale = static_cast<std::uint8_t>(std::min(group.morale + 10, 255));
}

void ManageAIAirGroupStates(Side side) {
  if (side == kSideSoviet) DisbandOldSovietReserveGroups();
  const int reserve = gAIAirReserveAircraft;
  const int deployed = gAIAirDeployedAircraft;
  // Whole-number division comes first: 900 deployed and 400 in reserve give 2, hence 6. With fewer
  // deployed than in reserve the ratio is 0.
  const int ratio = reserve > 0 && deployed > 0 ? 3 * (deployed / reserve) : 0;
  for (AirGroupId id : AirGroupIds()) {
    airGroup_s& group = gAirGroups[id];
    if (group.player != side) continue;
    const int skill = NewPilotSkillOf(group);
    group.missionPct = 0;
    group.restPct = 0;
    group.nightFly = group.airType > 0 && FliesRecon(group) ? kFlyDayOnly : kFlyDayAndNight;
    group.upgradeAllow = 1;
    if (group.delay > 0 || group.theaterBox != kBoxMap || !AirDivStanceAllowsAI(group.airDivIndex)) continue;
    if (!DecideGroup(id, side, skill, ratio)) SetNightHarassment(id);
  }
}

}  // namespace qv
