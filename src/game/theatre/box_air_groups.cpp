/*
 * Runs a side's air groups that stay in theatre boxes. SettleTheaterBoxAirGroups first turns their
 * plane and pilot records into bare counts and a mean experience, for both sides. MaintainGroup
 * then upgrades, trains, repairs and refills each group of the side. The groups share the aircraft
 * and pilot pools and draw on them in turn, so what one takes is missing for those after it.
 */
#include <algorithm>
#include <map>
#include <utility>

#include "engine/saturate.h"
#include "game/air/air_group.h"
#include "game/air/air_group_queries.h"
#include "game/air/aog/membership.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"
#include "game/log/game_log.h"
#include "game/rules/date_windows.h"
#include "game/rules/opposed_roll.h"
#include "game/save/random_streams.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/box_turn.h"
#include "game/theatre/theater_box.h"
#include "game/turn/economy/pilot_training.h"

// In a box an air group has no plane or pilot records, only its counts and its experience.

namespace qv {
namespace {

constexpr int kAmplePool = 100;
constexpr int kMostPlanes = 255;  // the counts are bytes

int PlanesOf(const airGroup_s& group) { return group.flying + group.ready + group.reserve + group.damaged; }

std::int32_t& PoolOf(AircraftId model) { return gAircraftPools[gAircraft[model].nat][model]; }

// Sends the pilots without a plane, or the planes without a pilot, back to the pools.
void MatchPilots(airGroup_s& group) {
  // With 10 planes and 14 pilots, 4 pilots go back to the pool and 10 stay. A nation without a
  // pilot pool just loses them.
  const int planes = PlanesOf(group);
  if (planes < group.pilotNum) {
    if (gGame.pilotPool.contains(group.nat)) {
      gGame.pilotPool[group.nat] = Saturate<std::int16_t>(gGame.pilotPool[group.nat] + group.pilotNum - planes);
    }
    group.pilotNum = static_cast<std::int16_t>(planes);
  } else if (group.pilotNum > 0 && gAircraft.contains(group.airType)) {
    int surplus = planes - group.pilotNum;
    // The worst planes leave first. A surplus of 4 with 1 damaged, 2 in reserve and 8 ready takes
    // 1, 2 and 1. Flying planes are not touched.
    for (std::uint8_t* count : {&group.damaged, &group.reserve, &group.ready}) {
      const int leaving = std::min<int>(surplus, *count);
      *count -= leaving;
      surplus -= leaving;
      gAircraftPools[group.nat][group.airType] += leaving;
    }
  }
}

void MatchBoxAirGroupPilots() {
  for (AirGroupId id : AirGroupIds()) {
    if (IsAirGroupInTheaterBox(id)) MatchPilots(gAirGroups[id]);
  }
}

void DissolvePlaneRecords() {
  for (plane_s& plane : gPlanes) {
    if (plane.group <= 0 || gAirGroups.get(plane.group).pilotNum <= 0 || !IsAirGroupInTheaterBox(plane.group)) continue;
    // The pilot's link must be cut while the plane still names its pilot. It matters for
    // historical pilots, whose records outlive this step.
    if (gPilots.contains(plane.pilot)) gPilots[plane.pilot].plane = -1;
    plane.pilot = plane.group = -1;
    plane.state = kPlaneFree;
  }
}

// The groups keep the mean experience of their ready pilots. The historical ones wait for another group.
void DissolvePilotRecords() {
  struct Crew {
    int pilots = 0;
    int experience = 0;
  };
  std::map<AirGroupId, Crew> crews;
  for (pilot_s& pilot : gPilots) {
    if (pilot.group <= 0 || gAirGroups.get(pilot.group).theaterBox <= kBoxMap) continue;
    if (pilot.historical) {
      pilot.group = 0;
      continue;
    }
    // Pilots who are not ready are erased as well, but do not count towards the mean.
    if (pilot.status == kPilotReady) {
      Crew& crew = crews[pilot.group];
      ++crew.pilots;
      crew.experience += pilot.exp;
    }
    pilot = {};
  }
  // Only groups with at least one ready pilot have an entry, so the divisor is never 0 and the
  // other groups keep their old experience. Pilots of 60, 70 and 75 give 68.
  for (const auto& [id, crew] : crews) gAirGroups[id].exp = static_cast<std::uint8_t>(crew.experience / crew.pilots);
}

// Blends a new pilot into the group's experience. One who is not from the pool is half trained.
void AddAirGroupPilot(airGroup_s& group, bool fromPool) {
  // The group's experience is weighted by its planes or its `pilotNum`, whichever is larger.
  const int others = PlanesOf(group) < group.pilotNum ? group.pilotNum++ : PlanesOf(group);
  const int skill = NewPilotSkillForDate(group.nat, gGame.year, gGame.month, group.guards) / (fromPool ? 1 : 2);
  const int pilots = others + 1;
  // Nine others at 60 and a newcomer of 50 sum to 590; with 0 to 14 added at random and divided by
  // 10, that gives 59 or 60.
  group.exp = Saturate<std::uint8_t>((RandomBelow(pilots * 3 / 2) + group.exp * others + skill) / pilots);
}

bool IsWorthUpgrading(AircraftId from, AircraftId to) {
  const aircraft_s& model = gAircraft[to];
  return IsInDateWindow(model.year, model.month, model.lastYear, model.lastMonth) && PoolOf(to) > PoolOf(from) &&
         PoolOf(to) >= kAmplePool;
}

void Upgrade(airGroup_s& group, const thBox_s& box) {
  const AircraftId successor = FindAircraftUpgrade(group.airType);
  if (successor <= 0 || RandomFromOne(100) < 10 || !IsWorthUpgrading(group.airType, successor)) return;

  // The old planes go back to their pool and the group is left to BringToSize, which refills it
  // with the new model in the same run. `pilotNum` keeps the number of ready planes, so it must be
  // set before they are zeroed.
  PoolOf(group.airType) += group.reserve + group.damaged + group.ready;
  group.pilotNum = group.ready;
  group.reserve = group.damaged = group.ready = 0;
  // Has to precede the change of `airType`, since it names the old model.
  AddGameEvent(LogCategory::Upgrade, u"%s: %s air group upgraded planes from %s to %s", box.name, group.name,
               gAircraft[group.airType].name, gAircraft[successor].name);
  group.airType = static_cast<std::int16_t>(successor);
}

void TrainAndRepair(AirGroupId id, bool training) {
  airGroup_s& group = gAirGroups[id];
  // Taken once, so morale won during the repairs does not change the later rolls.
  const int morale = group.morale;
  const int skill = training ? 2 * group.exp : group.exp;
  if (training) GainAirGroupExperience(id, std::max(1, skill / 10));

  for (int tries = group.damaged; tries > 0 && group.damaged > 0; --tries) {
    // The random number must exceed `relib`, so a higher value means fewer repairs: at 30, only 31
    // to 99 pass. The roll on skill comes on top, and each plane damaged at the start gets one
    // try.
    if (gAircraft[group.airType].relib >= RandomBelow(100) || !RollsBelow(100, skill)) continue;
    --group.damaged;
    ++group.ready;
    if (RollsBelow(morale, training ? 100 : 75)) group.morale = Saturate<std::uint8_t>(group.morale + 1);
    GainAirGroupExperience(id, 1);
  }
}

// A group fills up to between half and all of its size, to four fifths when it trains, and further if planes abound.
bool WantsReplacement(AirGroupId id, int size, bool training) {
  const airGroup_s& group = gAirGroups[id];
  const int held = group.ready + group.damaged;
  const int pool = PoolOf(group.airType);
  const int margin = StreamRandom3(id, size / 2);
  // With size 40 and margin 10, the group is short below 30 planes; when training, below 32 in any
  // case. Reserve planes are not counted, because BringToSize has already activated those it
  // needs.
  const bool isShort = 2 * margin + size > 2 * held || (training && 4 * size > 5 * held);
  if (isShort && pool > 0) return true;
  return held < size && pool >= kAmplePool && RandomFromOne(2) == 1;
}

void TakeReplacement(airGroup_s& group, thBox_s& box) {
  const bool fromPool = gGame.pilotPool.get(group.nat) > 0;
  if (fromPool) --gGame.pilotPool[group.nat];
  // Must run before `ready` grows, since it counts the present planes as the other pilots.
  AddAirGroupPilot(group, fromPool);

  const AircraftId model = group.airType;
  ++gReplacementCounts.air.turn[group.player][model];
  ++gReplacementCounts.air.total[group.player][model];
  ++group.ready;
  --PoolOf(model);
  ++box.aircraftReceived[model];
}

void ShedExcess(airGroup_s& group, int size) {
  std::int32_t& returns = gAircraftReturns[gAircraft[group.airType].nat][group.airType];
  // The whole reserve goes as soon as the total is above size, then the ready planes beyond it.
  // Damaged ones stay, so the total may still exceed the size.
  if (PlanesOf(group) > size) returns += std::exchange(group.reserve, 0);
  if (group.ready > size) returns += std::exchange(group.ready, size) - size;
}

void BringToSize(AirGroupId id, thBox_s& box, bool training) {
  airGroup_s& group = gAirGroups[id];
  const int size = std::min(GetAirGroupToeSize(id), kMostPlanes);
  // Size 40 with 30 ready, 4 damaged and 10 in reserve activates 6. A group above its size gives a
  // negative number, which is held at 0.
  const int activated = std::clamp<int>(size - group.ready - group.damaged, 0, group.reserve);
  group.reserve -= activated;
  group.ready += activated;
  while (WantsReplacement(id, size, training)) TakeReplacement(group, box);
  ShedExcess(group, size);
}

void MaintainGroup(AirGroupId id, bool inReserve) {
  airGroup_s& group = gAirGroups[id];
  thBox_s& box = gTheaterBoxes[group.theaterBox];
  const bool training = inReserve || box.airIntensity == 0;

  // Only groups in a reserve box that a human player runs keep their own setting.
  if (!inReserve || gGame.IsComputerRun(group.player)) group.upgradeAllow = 1;
  Upgrade(group, box);
  TrainAndRepair(id, training);
  BringToSize(id, box, training);
  if (group.pilotNum > 0) ClearAirGroupPlanes(id);
  SetAirGroupHq(id, 0);
}

bool ServesInBoxOf(Side side, AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  // The box test guards the index into `gTheaterBoxes`, and the last test lets MaintainGroup look
  // up the model freely.
  return group.player == side && IsAirGroupInTheaterBox(id) && gTheaterBoxes[group.theaterBox].player == side &&
         gAircraft.contains(group.airType);
}

}  // namespace

void SettleTheaterBoxAirGroups() {
  MatchBoxAirGroupPilots();
  DissolvePlaneRecords();
  DissolvePilotRecords();
  for (AirGroupId id : AirGroupIds()) {
    // Must come last, because the steps above still need the pilot counts. At 0, MatchPilots
    // leaves the planes alone the next time.
    if (IsAirGroupInTheaterBox(id)) gAirGroups[id].pilotNum = 0;
  }
}

void RunTheaterBoxAirGroups(Side side) {
  SettleTheaterBoxAirGroups();
  // Groups outside the reserve box go first and so have first call on the pools.
  for (const bool inReserve : {false, true}) {
    for (AirGroupId id : AirGroupIds()) {
      if (ServesInBoxOf(side, id) && IsAirGroupInReserveBox(id) == inReserve) MaintainGroup(id, inReserve);
    }
  }
}

}  // namespace qv
