/*
 * Walks the planes of one side and moves them between ready, damaged and reserve until the counts
 * of their group meet its targets. The plane records and the counts in the group describe the same
 * planes, so a step that changes one has to change the other. Planes also leave here, from reserve
 * to the aircraft pool or from damaged by being written off. A second entry point works the other
 * way and takes one plane out of the pool for a group.
 */
#include "game/turn/economy/plane_states.h"

#include <algorithm>

#include "engine/random.h"
#include "game/air/air_group.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"
#include "game/log/game_log.h"
#include "game/save/random_streams.h"
#include "game/turn/economy/air_base_load.h"
#include "game/turn/economy/aircraft_replacements.h"

namespace qv {
namespace {

constexpr int kHeavyDamage = 50;

struct PlaneState {
  int code;
  std::uint8_t airGroup_s::*count;
  std::uint16_t airGroup_s::*target;
};

// In the order in which they take up planes.
constexpr PlaneState kStates[] = {{kPlaneReady, &airGroup_s::ready, &airGroup_s::nowReady},
                                  {kPlaneDamaged, &airGroup_s::damaged, &airGroup_s::nowDamaged},
                                  {kPlaneReserve, &airGroup_s::reserve, &airGroup_s::nowReserve}};

// Stops at zero, because an unsigned count of 0 would wrap to its highest value.
void CountDown(auto& count) {
  if (count > 0) --count;
}

void AddPilotIfShort(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  if (group.pilotNum < group.ready && group.pilotNum < AuthorisedPlanes(id) && group.replaceMode != kReplaceNone) {
    AddPilotToAirGroup(id);
  }
}

// The fuller the group, the likelier.
bool IsSpare(AirGroupId id) {
  // Two draws are compared, one bounded by the planes held and one by the planes authorised. An
  // equal draw counts as spare.
  const airGroup_s& group = gAirGroups[id];
  const int held = StreamRandom3(id, group.reserve + group.damaged + group.ready);
  return held >= StreamRandom3(id, AuthorisedPlanes(id));
}

void ReturnToPool(PlaneId id) {
  const AircraftId model = gPlanes[id].aircraft;
  airGroup_s& group = gAirGroups[gPlanes[id].group];
  if (AircraftIds().contains(model)) ++gAircraftPools[gAircraft[model].nat][model];
  // The target falls together with the count, so the group's surplus stays as it was: 5 in reserve
  // with a target of 3 become 4 and 2.
  CountDown(group.nowReserve);
  CountDown(group.reserve);
  CountDown(group.total);
  FreePlaneRecord(id);
}

void MoveTowardTargets(plane_s& plane) {
  airGroup_s& group = gAirGroups[plane.group];
  const PlaneState* from = std::ranges::find(kStates, plane.state, &PlaneState::code);
  // A plane moves only out of a state that holds more than its target. With 10 ready against 8 and
  // 2 damaged against 4, one ready plane becomes damaged, which leaves 9 and 3.
  if (from == std::end(kStates) || group.*from->target >= group.*from->count) return;
  for (const PlaneState& to : kStates) {
    if (&to == from || group.*to.target == group.*to.count) continue;
    --(group.*from->count);
    ++(group.*to.count);
    plane.state = static_cast<std::uint8_t>(to.code);
    if (to.code == kPlaneReady) {
      plane.damage = 0;
      AddPilotIfShort(plane.group);
    }
    return;
  }
}

bool IsWornOut(const plane_s& plane) {
  const aircraft_s& model = gAircraft.get(plane.aircraft);
  const int age = gGame.year - model.year;
  // Models of this year or last are exempt. Durability widens the draw: 50 gives a bound of 400 +
  // 200 = 600, and a factor of 10 at age 3 sets the threshold to 13.
  return age > 1 && StreamRandom3(plane.group, 400 + 4 * model.durab) < AircraftAttritionFactor(plane.aircraft) + age;
}

bool IsBeyondRepair(const plane_s& plane) {
  return IsWornOut(plane) || StreamRandom3(plane.group, 100) == 0 ||
         (plane.damage > kHeavyDamage && RandomBelow(100) < plane.damage);
}

void WriteOff(PlaneId id) {
  // Group and model are read while the record still describes the plane.
  const AirGroupId group = gPlanes[id].group;
  AddGameEvent(LogCategory::Debug, u"Damaged plane was written off %s", gAircraft.get(gPlanes[id].aircraft).name);
  WriteOffPlane(id);
  RecountAirGroupPlanes(group);
}

}  // namespace

void SettlePlaneStates(Side side) {
  int writtenOff = 0;
  for (PlaneId id : CountedPlaneIds()) {
    plane_s& plane = gPlanes[id];
    if (!AirGroupIds().contains(plane.group) || gAirGroups[plane.group].player != side) continue;
    if (!IsAirGroupPresent(plane.group)) continue;
    if (plane.state == kPlaneReserve && IsSpare(plane.group)) {
      ReturnToPool(id);
      // The record has just been freed, so the steps below must not touch it.
      continue;
    }
    MoveTowardTargets(plane);
    // Tested after the move, so a plane that has just become ready escapes, while one that has
    // just become damaged can be lost in the same pass.
    if (plane.state == kPlaneDamaged && IsBeyondRepair(plane)) {
      WriteOff(id);
      ++writtenOff;
    }
  }
  RebuildPlaneTable();
  UpdatePilotCount();
  AddGameEvent(LogCategory::Debug, u"%d damaged planes were written off", writtenOff);
}

bool AddPlaneToAirGroup(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  const AircraftId model = group.airType;
  std::int32_t& pool = gAircraftPools[gAircraft[model].nat][model];
  if (pool < 1 || AirGroupAircraftCount(id) >= AuthorisedPlanes(id)) return false;
  const PlaneId plane = InitPlaneRecord(model, kPlaneReady, id);
  if (plane < 0) return false;
  // A group with fewer pilots than ready planes gets a pilot from this call instead of a plane.
  // The new record is freed before the pool is charged, and the answer is false.
  if (group.pilotNum < group.ready) {
    AddPilotToAirGroup(id);
    FreePlaneRecord(plane);
    return false;
  }

  --pool;
  ++group.ready;
  ++group.total;
  // Raised with the ready count, or the next settling would see the new plane as surplus.
  ++group.nowReady;
  ++gReplacementCounts.air.turn[group.player][model];
  ++gReplacementCounts.air.total[group.player][model];
  AddPilotIfShort(id);
  return true;
}

}  // namespace qv
