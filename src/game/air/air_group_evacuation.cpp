// What becomes of the air groups of an airfield that is overrun.
#include <algorithm>

#include "engine/random.h"
#include "engine/scoped_value.h"
#include "game/ai/enemy_distance.h"
#include "game/air/air_group_changes.h"
#include "game/air/air_group_queries.h"
#include "game/air/aog/membership.h"
#include "game/air/performance.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/supply_draws.h"

namespace qv {
namespace {

constexpr std::int8_t kNoLoadout = -1;
constexpr int kRangeMilesPerHex = 20;  // out and back
constexpr int kMostGroupsAtRefuge = 19;
constexpr int kUnsafeDistance = 6;
constexpr int kReformDelay = 4;
constexpr int kFitPilotCaughtPercent = 8;
constexpr int kWoundedPilotCaughtPercent = 16;
constexpr int kMostRollForKilled = 80;

// How many of the aircraft that have a pilot the base can fuel.
int FuelAircraft(AirGroupId id) {
  // With 20 ready aircraft, 15 pilots and 300 fuel at 30 each, 15 are crewed but 10 can fly. More
  // fuel is drawn just when the stock cannot serve all the crewed ones.
  const airGroup_s& group = gAirGroups[id];
  const unit_s& base = gUnits[group.base];
  const int crewed = std::min<int>(group.ready, group.pilotNum);
  const int fuelEach = AirGroupSortieFuel(id);
  if (base.fuel < fuelEach * crewed) DrawFuelForUnit(group.base);
  // A sortie that needs no fuel lets every crewed aircraft go and avoids a division by zero.
  return fuelEach > 0 ? std::min(crewed, base.fuel / fuelEach) : crewed;
}

bool IsSafeWithRoom(UnitId base) {
  // A base with 19 groups still qualifies, so the newcomer may be the twentieth. The enemy must be
  // at least 7 away.
  return CountAirGroupsAtBase(base, kCountEachGroupOnce) <= kMostGroupsAtRefuge &&
         UnitEnemyDistance(base, kUnsafeDistance + 1) > kUnsafeDistance;
}

template <class Bases>
UnitId NearestRefugeAmong(const Bases& candidates, AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  UnitId refuge = 0;
  // A range of 200 miles gives a reach of 10 hexes.
  int reach = AirGroupRange(id) / kRangeMilesPerHex;
  for (UnitId base : candidates) {
    if (gUnits[base].hq != kHqAirBase || gUnits[base].player != group.player) continue;
    if (base == group.base || !IsUnitOnMap(base)) continue;
    const int distance = DistanceUnitToUnit(group.base, base);
    if (distance > reach || !IsSafeWithRoom(base)) continue;
    refuge = base;
    // Later candidates must be strictly nearer, so the first of several equally near bases wins.
    reach = distance - 1;
  }
  return refuge;
}

// The bases of the group's own command come first.
UnitId FindRefuge(AirGroupId id) {
  const UnitId hq = GetAirGroupHq(id);
  const UnitId own = hq > 0 ? NearestRefugeAmong(UnitsUnder(hq), id) : 0;
  return own > 0 ? own : NearestRefugeAmong(CountedUnitIds(), id);
}

struct PlaneToll {
  int flown = 0;
  int lost = 0;
};

// Keeps ready planes in record order up to the number given and writes off the rest. With 12
// ready, 4 damaged and 10 allowed, 10 fly and 6 are lost.
PlaneToll AbandonAllBut(AirGroupId id, int readyPlanes) {
  PlaneToll toll;
  for (PlaneId planeId : CountedPlaneIds()) {
    const plane_s& plane = gPlanes[planeId];
    if (plane.group != id || !IsPlaneInUse(plane)) continue;
    if (plane.state == kPlaneReady && toll.flown < readyPlanes) {
      ++toll.flown;
    } else {
      CountAircraftLoss(gAirGroups[id].airType, gAirGroups[id].player, AircraftLossCause::OnGround);
      FreePlaneRecord(planeId);
      ++toll.lost;
    }
  }
  gAirGroups[id].damaged = 0;
  gAirGroups[id].reserve = 0;
  return toll;
}

// Pilots who are neither ready nor wounded are not caught.
bool IsCaught(const pilot_s& pilot) {
  if (pilot.status == kPilotReady) return RandomBelow(100) < kFitPilotCaughtPercent;
  return pilot.status == kPilotWounded && RandomBelow(100) < kWoundedPilotCaughtPercent;
}

// Only the fate of a historical pilot stays on record.
void LosePilot(pilot_s& pilot) {
  pilot.status = kPilotNone;
  // Rolls of 0 to 80 mean killed, 81 to 99 captured.
  if (pilot.historical) pilot.status = RandomBelow(100) <= kMostRollForKilled ? kPilotKilled : kPilotCaptured;
  CountPilotKilled(pilot.player);
}

}  // namespace

// Each early return leaves the group at its old base with its planes untouched; on a neutral
// city's base it is merely delayed by a turn. Fuel and refuge must be settled before the base
// changes, because both are worked out from the old one.
void RelocateAirGroup(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  if (gCities.get(gUnits[group.base].atCity).player == kSideNeutral) {
    group.delay = 1;
    return;
  }
  if (group.ready == 0 || group.pilotNum < 1) return;
  // Holds until the function returns, so sortie fuel and range are both worked out without a
  // loadout.
  const ScopedValue unloaded(group.curWS, kNoLoadout);
  const int flyable = FuelAircraft(id);
  const UnitId refuge = flyable > 0 ? FindRefuge(id) : 0;
  if (refuge == 0) return;

  group.base = static_cast<std::int16_t>(refuge);
  group.transferTo = 0;
  const PlaneToll toll = AbandonAllBut(id, flyable);
  // The ready count still holds its old figure here, as the step before resets just the damaged
  // and reserve counts.
  RecountAirGroupPlanes(id);
  AddGameEvent(LogCategory::Debug, u"Realocating %dx %s of %s air group to %s %s air base. %d planes lost", toll.flown,
               gAircraft[group.airType].name, group.name, gUnits[refuge].name, ToeOf(refuge).suffix, toll.lost);
}

void DestroyAirGroupPlanes(AirGroupId id) {
  // Allowing no ready planes writes off every plane in use.
  AbandonAllBut(id, 0);
  for (pilot_s& pilot : gPilots) {
    if (pilot.group != id) continue;
    // Each pilot leaves the group, caught or not, which is why the pilot count below can be set to
    // 0.
    pilot.group = 0;
    if (IsCaught(pilot)) LosePilot(pilot);
  }
  airGroup_s& group = gAirGroups[id];
  group.prim = 0;
  group.ready = 0;
  group.base = 0;
  group.transferTo = 0;
  group.pilotNum = 0;
  group.theaterBox = kBoxMap;
  group.delay = kReformDelay;
}

}  // namespace qv
