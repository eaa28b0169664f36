// Keeps an air group's counts and its plane and pilot records in step.
#include <algorithm>
#include <vector>

#include "game/air/air_group.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"

namespace qv {
namespace {

// A group that is further than this from arriving has no records yet.
constexpr int kLongestDelayWithRecords = 2;
// From this damage on, a plane is not worth taking back into the pool.
constexpr int kScrapDamage = 20;

// The group's count of the planes in each state, from kPlaneDamaged on.
constexpr Array<std::uint8_t airGroup_s::*, 10, kPlaneDamaged> kCountOfState = {
    {&airGroup_s::damaged, &airGroup_s::reserve, &airGroup_s::moving, &airGroup_s::maint, &airGroup_s::fueling,
     &airGroup_s::ready, &airGroup_s::assigned, &airGroup_s::takeoff, &airGroup_s::flying, &airGroup_s::landing}};

// The records that name one group.
struct Roster {
  std::vector<PlaneId> planes;
  std::vector<PilotId> pilots;
};

// Scans both tables up to their counts, so ids come out rising. The pilots include dead ones and
// those still to come, which is why later steps filter with IsReady.
Roster RosterOf(AirGroupId group) {
  Roster roster;
  for (PlaneId id : CountedPlaneIds()) {
    if (gPlanes[id].group == group && IsPlaneInUse(gPlanes[id])) roster.planes.push_back(id);
  }
  for (PilotId id : CountedPilotIds()) {
    if (gPilots[id].group == group && IsPilotOnRecord(gPilots[id])) roster.pilots.push_back(id);
  }
  return roster;
}

// By group, from one pass over each table.
Vector<Roster> AllRosters() {
  Vector<Roster> rosters(kAirGroupSlots);
  for (PlaneId id : CountedPlaneIds()) {
    const plane_s& plane = gPlanes[id];
    if (IsPlaneInUse(plane) && AirGroupIds().contains(plane.group)) rosters[plane.group].planes.push_back(id);
  }
  for (PilotId id : CountedPilotIds()) {
    const pilot_s& pilot = gPilots[id];
    if (IsPilotOnRecord(pilot) && AirGroupIds().contains(pilot.group)) rosters[pilot.group].pilots.push_back(id);
  }
  return rosters;
}

bool IsOutsideBoxes(const airGroup_s& group) {
  return group.airType > 0 && group.theaterBox <= 0 && group.renameGroup <= 0;
}

// Stricter than Build, which also makes records for a delay of 1 or 2; a recount passes such
// groups over.
bool IsCountedFromRecords(const airGroup_s& group) { return IsOutsideBoxes(group) && group.delay < 1; }

bool IsReady(PilotId pilot) { return gPilots[pilot].status == kPilotReady; }

void ZeroPlaneCounts(airGroup_s& group) {
  for (const auto count : kCountOfState) group.*count = 0;
  group.total = 0;
}

// Counts are bytes: without the clamp, taking one from 0 would give 255 and adding one to 255
// would give 0.
void Adjust(std::uint8_t& count, int change) { count = static_cast<std::uint8_t>(std::clamp(count + change, 0, 255)); }

void CountPlane(airGroup_s& group, int state, int change) {
  if (!kCountOfState.contains(state)) return;
  Adjust(group.*kCountOfState[state], change);
  Adjust(group.total, change);
}

// The ready planes are manned first.
void SeatPilots(Roster& roster) {
  for (PlaneId plane : roster.planes) gPlanes[plane].pilot = -1;
  // Puts planes from kPlaneReady on before the rest and keeps the id order within both parts. With
  // plane 4 damaged and 7 and 9 ready, the order becomes 7, 9, 4, so two ready pilots get 7 and 9
  // and plane 4 stays empty.
  std::ranges::stable_partition(roster.planes, [](PlaneId plane) { return gPlanes[plane].state >= kPlaneReady; });
  auto seat = roster.planes.begin();
  for (PilotId pilot : roster.pilots) {
    gPilots[pilot].plane = -1;
    if (!IsReady(pilot) || seat == roster.planes.end()) continue;
    gPilots[pilot].plane = *seat;
    gPlanes[*seat++].pilot = pilot;
  }
}

void Recount(airGroup_s& group, Roster roster) {
  ZeroPlaneCounts(group);
  for (PlaneId plane : roster.planes) CountPlane(group, gPlanes[plane].state, 1);
  group.pilotNum = static_cast<std::int16_t>(std::ranges::count_if(roster.pilots, IsReady));
  SeatPilots(roster);
}

// Leaves only the historical pilots on the roster.
void Dissolve(Roster& roster) {
  // Freeing the planes also clears the plane links of the pilots who stay. The group's aircraft
  // counts are left alone, as Build works from them.
  for (PlaneId plane : roster.planes) FreePlaneRecord(plane);
  roster.planes.clear();
  for (PilotId pilot : roster.pilots) {
    if (!gPilots[pilot].historical) gPilots[pilot] = {};
  }
  std::erase_if(roster.pilots, [](PilotId pilot) { return !gPilots[pilot].historical; });
}

// Only the ready, reserve and damaged counts become records; planes counted in other states are
// not rebuilt, and the Recount in Build drops them from the total. When the table is full,
// building stops short and the counts shrink to match.
void BuildPlanes(AirGroupId id, Roster& roster) {
  const airGroup_s& group = gAirGroups[id];
  for (int state : {kPlaneReady, kPlaneReserve, kPlaneDamaged}) {
    for (int i = 0; i < group.*kCountOfState[state]; ++i) {
      const PlaneId plane = InitPlaneRecord(group.airType, state, id);
      if (plane < 0) return;
      roster.planes.push_back(plane);
    }
  }
}

int CountVacancies(const Roster& roster) {
  return static_cast<int>(std::ssize(roster.planes) - std::ranges::count_if(roster.pilots, IsReady));
}

// The list starts with the most experienced, so they are recalled first. Each joins the roster at
// once so that the next vacancy count sees him.
void RecallHistoricalPilots(AirGroupId id, Roster& roster) {
  for (PilotId pilot : ListFreePilots(id)) {
    if (!gPilots[pilot].historical || CountVacancies(roster) < 1) continue;
    EnrolPilot(pilot, id);
    roster.pilots.push_back(pilot);
  }
}

// One pilot for each plane, so chosen that the whole crew has the group's experience.
void FillVacancies(AirGroupId id, Roster& roster) {
  // At experience 60, ten planes call for 600 points; two ready historical pilots with 80 and 70
  // leave 450 for the eight new ones. When the veterans alone exceed the sum, the newcomers get 0.
  int experience = gAirGroups[id].exp * static_cast<int>(roster.planes.size());
  for (PilotId pilot : roster.pilots) {
    if (IsReady(pilot)) experience -= gPilots[pilot].exp;
  }
  for (PilotId pilot : RaisePilots(id, CountVacancies(roster), std::max(experience, 0))) roster.pilots.push_back(pilot);
}

// The roster has been dissolved.
void Build(AirGroupId id, Roster roster, bool inPlay) {
  airGroup_s& group = gAirGroups[id];
  if (!IsOutsideBoxes(group) || group.delay > kLongestDelayWithRecords) {
    group.pilotNum = 0;
    return;
  }
  // The order matters: vacancies are counted against the planes, so these come first, and
  // historical pilots are recalled before new ones fill the remaining seats. Recount then links
  // pilots to planes and sets the counts from what was really built.
  BuildPlanes(id, roster);
  if (inPlay) RecallHistoricalPilots(id, roster);
  FillVacancies(id, roster);
  Recount(group, std::move(roster));
}

void SetDefaultMission(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  if (gAircraft.get(group.airType).type == kAircraftFighterBomber) {
    // A fighter-bomber group trained as bombers stays so; any other training becomes fighter, and
    // the mission follows it.
    if (group.trainedAs != kTrainedAsBomber) group.trainedAs = kTrainedAsFighter;
    group.mission = group.trainedAs == kTrainedAsBomber ? kAirMissionBomber : kAirMissionFighter;
  } else {
    group.mission = IsFighterGroup(id) ? kAirMissionFighter : kAirMissionBomber;
  }
}

void ReturnToPool(AircraftId model, int count) {
  if (AircraftIds().contains(model)) gAircraftPools[gAircraft[model].nat][model] += count;
}

}  // namespace

void WriteOffPlane(PlaneId id, AircraftLossCause cause) {
  const plane_s& plane = gPlanes[id];
  if (AirGroupIds().contains(plane.group)) {
    airGroup_s& group = gAirGroups[plane.group];
    CountPlane(group, plane.state, -1);
    CountAircraftLoss(plane.aircraft, group.player, cause);
    ++gGame.planesWrittenOff[group.player];
  }
  // Comes last because `plane` refers to the record, and the booking above still needs its group,
  // state and model.
  FreePlaneRecord(id);
}

void RebuildAirGroupPlanes(AirGroupId id, bool inPlay) {
  Roster roster = RosterOf(id);
  Dissolve(roster);
  Build(id, std::move(roster), inPlay);
}

void RecountAirGroupPlanes(AirGroupId id) {
  if (IsCountedFromRecords(gAirGroups[id])) Recount(gAirGroups[id], RosterOf(id));
}

void RecountAllAirGroupPlanes() {
  Vector<Roster> rosters = AllRosters();
  for (AirGroupId id : AirGroupIds()) {
    if (IsCountedFromRecords(gAirGroups[id])) Recount(gAirGroups[id], std::move(rosters[id]));
  }
}

void ClearAirGroupPlanes(AirGroupId id) {
  Roster roster = RosterOf(id);
  Dissolve(roster);
  for (PilotId pilot : roster.pilots) ReleasePilot(pilot);
  gAirGroups[id].pilotNum = 0;
}

void ReturnAirGroupPlanes(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  const std::vector<PlaneId> planes = RosterOf(id).planes;
  // Off the map a group may be no more than its counts.
  if (planes.empty()) ReturnToPool(group.airType, group.ready + group.reserve + group.damaged);
  for (PlaneId plane : planes) {
    // Damage of 19 sends a plane back to the pool, 20 writes it off as an operational loss; the
    // figure is heeded only in the damaged state.
    if (gPlanes[plane].state == kPlaneDamaged && gPlanes[plane].damage >= kScrapDamage) {
      WriteOffPlane(plane);
    } else {
      ReturnToPool(gPlanes[plane].aircraft, 1);
      FreePlaneRecord(plane);
    }
  }
  // Planes returned to the pool do not lower the counts themselves, so these are settled here,
  // once WriteOffPlane has worked on them.
  ZeroPlaneCounts(group);
}

void InitializeAllAirGroups() {
  // AllRosters scans only up to these two counts, so they must be right first.
  UpdatePlaneCount();
  UpdatePilotCount();
  Vector<Roster> rosters = AllRosters();
  // Dissolving all groups before building the first frees their records for reuse. It includes
  // groups without a model, which get nothing new below.
  for (Roster& roster : rosters) Dissolve(roster);
  for (AirGroupId id : AirGroupIds()) {
    if (gAirGroups[id].airType < 1) continue;
    SetDefaultMission(id);
    Build(id, std::move(rosters[id]), false);
  }
}

}  // namespace qv
