/*
 * Advances the weekly counters of air groups, city factories and pilots, and refreshes which
 * leaders are available. Each pass walks a whole global table, and an entry whose counter reaches
 * zero is put to use in the same call. Leaders have no running counter: their state is worked out
 * afresh from the date. Air group records with a renameGroup are not groups in play but patterns,
 * to be applied to another group when their turn comes.
 */
#include "game/turn/units/countdowns.h"

#include "engine/saturate.h"
#include "game/air/air_group.h"
#include "game/air/aog/air_div.h"
#include "game/air/pilots.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/pilot.h"
#include "game/data/unit_codes.h"
#include "game/factory/factory.h"
#include "game/log/game_log.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/text/names.h"
#include "game/theatre/box_queries.h"
#include "game/turn/units/renames.h"
#include "game/turn/units/roster_changes.h"

namespace qv {
namespace {

// A group with a longer delay has left the war for good.
constexpr int kLongestAirGroupDelay = 990;

// A surrendered nation rules its leaders out whatever the date. A zero year or month means that
// there is no date to wait for.
bool IsAvailableToday(const leader_s& leader) {
  if (gGame.nationSurrendered.get(leader.nat)) return false;
  return leader.availYear == 0 || leader.availMonth == 0 || !DateIsBefore(leader.availYear, leader.availMonth, 1);
}

bool IsRenameDue(const airGroup_s& pattern, Side side) {
  const airGroup_s& target = gAirGroups.get(pattern.renameGroup);
  // A pattern's delay is the turn on which it falls due, not a countdown. If the target is not yet
  // in play, the pattern waits and is tried again on later calls.
  return target.player == side && gGame.turn >= pattern.delay && (IsUnitOnMap(target.base) || target.theaterBox > 0);
}

void BringInAirGroup(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  // A group that already has a theatre box arrives there, and any other goes to its side's
  // reserve. The box must be settled first, because the log line and the box update below use it.
  if (!IsAirGroupInTheaterBox(id)) group.theaterBox = ReserveBoxOf(group.player);
  gAirDivs.EnsureStabAirDiv(id);
  group.transferFromBox = group.transferToBox = 0;
  ReleaseAirGroupFromCommand(id);
  AddGameEvent(LogCategory::Arrival, u"%s (%s) ARRIVED to the %s", group.name, gAircraft.get(group.airType).name,
               FormatTheaterBoxName(group.theaterBox));
  group.groupArrived = 1;
  if (IsAirGroupInReserveBox(id)) group.thBoxLock = 0;
  NoteBoxContentsChanged(group.theaterBox);
}

void CountDownAirGroup(AirGroupId id, Side side) {
  airGroup_s& group = gAirGroups[id];
  // Stands before the side test, so it applies to waiting night fighters of both sides.
  if (group.delay > 0 && AirGroupAircraftRole(id) == kAircraftNightFighter) group.nightFly = kFlyNightOnly;
  if (group.player != side) return;
  // Last week's mark is cleared before the countdown, because BringInAirGroup may set it again
  // below.
  group.groupArrived = 0;
  if (group.upgradeDone > 0) --group.upgradeDone;
  // A delay of 1 brings the group in now. At 0 nothing is counted, so a group arrives only once.
  if (group.delay > 0 && --group.delay == 0) BringInAirGroup(id);
}

void FinishTraining(PilotId id) {
  pilot_s& pilot = gPilots[id];
  if (pilot.status == kPilotKilled || pilot.status == kPilotCaptured) return;
  pilot.status = kPilotReady;
  // A pilot trained for another role than his group's is released from it.
  if (AirGroupIds().contains(pilot.group) && AirGroupRoleClass(pilot.group) != pilot.pltType) ReleasePilot(id);
}

}  // namespace

void UpdateLeaderAvailability() {
  for (LeaderId id : LeaderIds()) {
    leader_s& leader = gLeaders[id];
    // Here delay is a state and not a count. It is set anew on each call, so a leader is hidden
    // again once his nation surrenders; kLeaderExecuted and above are never touched.
    if (leader.delay < kLeaderExecuted) leader.delay = IsAvailableToday(leader) ? 0 : kLeaderHidden;
  }
}

void CountDownAirGroups(Side side) {
  for (AirGroupId id : AirGroupIds()) {
    airGroup_s& group = gAirGroups[id];
    // Tested first, so that a disabled group is neither wiped nor counted down.
    if (group.delay == kDelayDisabled) continue;
    if (group.delay > kLongestAirGroupDelay && !gEditorActive) {
      // Wipes the record whichever side owns it. While the editor is active the record is kept and
      // handled like the others.
      group = {};
    } else if (group.renameGroup <= 0) {
      CountDownAirGroup(id, side);
    } else if (IsRenameDue(group, side)) {
      RenameAirGroupFromTemplate(id, /*quiet=*/false);
    }
  }
}

void CountDownCities(Side side) {
  for (CityId id : CityIds()) {
    city_s& city = gCities[id];
    if (city.player != side) continue;
    // Zero means that no time is running, so it stays zero. The count stops at the top of its type
    // instead of wrapping to a negative value.
    if (city.timeAfterPhoto > 0) city.timeAfterPhoto = Saturate<std::int16_t>(city.timeAfterPhoto + 1);
    bool building = false;
    for (std::uint8_t& delay : city.delay) {
      if (delay == 0) continue;
      --delay;
      // Also set for a delay that has just reached 0, so the rebuild below runs in the week a
      // factory is finished, and once per city however many are being built.
      building = true;
    }
    if (building) RebuildCityFactories(id);
  }
}

void CountDownPilots(Side side) {
  for (PilotId id : CountedPilotIds()) {
    pilot_s& pilot = gPilots[id];
    if (pilot.player == side && pilot.delay > 0 && --pilot.delay == 0) FinishTraining(id);
  }
}

}  // namespace qv
