/*
 * Hands out, frees and repairs the records in gPlanes. A record counts as used only once it has
 * both a group and a state, so a slot from FindPlaneSlot must be filled before the next search,
 * which would otherwise return it again. Freeing leaves gPlaneCount where it is; UpdatePlaneCount
 * lowers it and sends the search back to the front.
 */
#include "game/air/planes.h"

#include "game/air/pilots.h"
#include "game/air/record_slots.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/pilot.h"
#include "game/save/random_streams.h"

namespace qv {

int gPlaneCount = 1;

namespace {

constexpr plane_s kNoPlane = {.pilot = -1, .pilotLink = -1, .group = -1};

// Where the search for a free record goes on.
PlaneId gNextPlane = 1;

void MakeFactoryFresh(plane_s& plane, AircraftId model) {
  plane.aircraft = static_cast<std::int16_t>(model);
  plane.fuel = gAircraft.get(model).endurance;
  plane.flightTime = 0;
  plane.performanceLoss.clear();
}

}  // namespace

bool IsPlaneInUse(const plane_s& plane) { return plane.state != kPlaneFree && plane.group > 0; }

PlaneId FindPlaneSlot(AircraftId model) {
  const PlaneId id = NextFreeSlot(gPlanes, gNextPlane, IsPlaneInUse);
  if (id == 0) return -1;
  FreePlaneRecord(id);
  MakeFactoryFresh(gPlanes[id], model);
  gPlaneCount = std::max(gPlaneCount, id + 1);
  return id;
}

PlaneId InitPlaneRecord(AircraftId model, int state, AirGroupId group) {
  const PlaneId id = FindPlaneSlot(model);
  if (id < 0) return id;
  plane_s& plane = gPlanes[id];
  // The group goes in before any damage is drawn, because DrawPlaneDamage passes it to the random
  // stream.
  plane.group = static_cast<std::int16_t>(group);
  plane.state = static_cast<std::uint8_t>(state);
  if (state == kPlaneDamaged) DrawPlaneDamage(plane);
  return id;
}

void DrawPlaneDamage(plane_s& plane) {
  plane.damage = static_cast<std::uint8_t>(1 + StreamRandom3(plane.group, gAircraft.get(plane.aircraft).durab / 2));
}

void FreePlaneRecord(PlaneId id) {
  const PilotId pilot = gPlanes[id].pilot;
  // Only a pilot who names this plane in return is grounded, so a stale link cannot unseat one who
  // now has another plane.
  if (PilotIds().contains(pilot) && gPilots[pilot].plane == id) gPilots[pilot].plane = -1;
  gPlanes[id] = kNoPlane;
}

void UpdatePlaneCount() {
  gPlaneCount = CountSlots(gPlanes, IsPlaneInUse);
  gNextPlane = 1;
}

void RebuildPlaneTable() {
  for (PlaneId id : PlaneIds()) {
    plane_s& plane = gPlanes[id];
    if (plane.state == kPlaneFree && plane.group <= 0) continue;
    const AircraftId model = gAirGroups.get(plane.group).airType;
    if (!IsPlaneInUse(plane) || !AircraftIds().contains(model)) {
      FreePlaneRecord(id);
    } else if (plane.aircraft != model) {
      MakeFactoryFresh(plane, model);
    }
  }
  UpdatePlaneCount();
}

void CompactPlaneRecords() {
  const SlotMoves moved = PackSlots(gPlanes, IsPlaneInUse);
  // With slots 1, 3 and 4 in use, a pilot of plane 4 now points to 3; links to free slots become
  // -1.
  for (PilotId id : CountedPilotIds()) gPilots[id].plane = moved(gPilots[id].plane);
  UpdatePlaneCount();
}

}  // namespace qv
