/*
 * Does the shared work of taking air groups apart and noting changes in the roster. StripAirGroup
 * detaches the pilots, frees the plane records and, if asked, credits the planes worth keeping to
 * their nation's returns by model.
 */
#include "game/turn/units/roster_changes.h"

#include "engine/text/format.h"
#include "game/air/aog/membership.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"
#include "game/rules/unit/unit_counts.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

constexpr int kScrapDamage = 20;

// A damaged plane is kept at 19 and scrapped at 20.
bool IsWorthSalvaging(const plane_s& plane) {
  return plane.state == kPlaneReady || plane.state == kPlaneReserve ||
         (plane.state == kPlaneDamaged && plane.damage < kScrapDamage);
}

}  // namespace

std::u16string UnitStrengthText(UnitId unit) {
  return Format(u"(men %d, guns %d, afv %d)", CountUnitMen(unit, false, true), CountUnitGuns(unit, false, true),
                CountUnitAfv(unit, false, true));
}

void NoteBoxContentsChanged(BoxId id) {
  if (thBox_s* box = FindTheaterBox(id)) box->ResetSettings();
}

int StripAirGroup(AirGroupId id, bool salvage) {
  const airGroup_s& group = gAirGroups[id];
  int salvaged = 0;
  // The returns and the answer grow only here, so without salvage, or for an unknown model, planes
  // are freed but not counted.
  const auto sendBack = [&](AircraftId model, int count) {
    if (!salvage || !AircraftIds().contains(model)) return;
    gAircraftReturns[group.nat][model] += count;
    salvaged += count;
  };

  DetachPilotsFromGroup(id);
  bool hasRecords = false;
  for (PlaneId plane : CountedPlaneIds()) {
    if (gPlanes[plane].group != id) continue;
    // Records take precedence over the group's counts: using both would send the same planes back
    // twice.
    hasRecords = true;
    if (IsWorthSalvaging(gPlanes[plane])) sendBack(gPlanes[plane].aircraft, 1);
    FreePlaneRecord(plane);
  }
  // In a theatre box a group may be no more than its counts.
  if (!hasRecords) sendBack(group.airType, group.ready + group.reserve + group.damaged);
  return salvaged;
}

void ReleaseAirGroupFromCommand(AirGroupId group) {
  RemoveAirGroupFromAirDiv(group);
  SetAirGroupHq(group, 0);
}

}  // namespace qv
