/*
 * Flies the paradrops that are waiting for the side to move. ExecutePendingDrops picks the units
 * over several passes, and Drop sends each one through ExecuteAirTransport, the same path as a
 * planned airlift, by filling the selection and transport stacks in gGame. The link between a unit
 * and its aircraft is the passenger field of the air groups. It must be set before the stacks are
 * filled, and for a computer-run side GatherTransports does that just beforehand.
 */
#include "game/air/airborne_drops.h"

#include "engine/random.h"
#include "engine/scoped_value.h"
#include "game/air/transport.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/frontend.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kDropPasses = 5;
constexpr int kSearchRing = 25;  // hexes
constexpr int kFarthestTransportBase = 125;

bool IsWaitingToJump(const unit_s& unit) {
  return unit.player == gGame.side && unit.jump != 0 && unit.ptx > 0 && unit.pty > 0 &&
         ToeOf(unit).type == kToeTypeParachute;
}

bool IsFreeTransportGroup(const airGroup_s& group) {
  // The base must be a valid unit because GatherTransports measures the distance from it.
  return group.player == gGame.side && group.passenger < 1 && group.delay < 1 && UnitIds().contains(group.base) &&
         gAircraft.get(group.airType).type == kAircraftTransport;
}

// The computer does not book its aircraft when it orders the drop.
void GatherTransports(UnitId unit) {
  const UnitId airfield = HexAirBaseUnit(GetUnitHex(unit));
  const int load = UnitLoadCost(unit);
  int capacity = 0;
  // Widens the search from 25 to 125 hexes in steps of 25, so nearer groups are booked first.
  // Those already booked are no longer free and are not counted twice.
  for (int reach = kSearchRing; reach <= kFarthestTransportBase; reach += kSearchRing) {
    for (AirGroupId id : AirGroupIds()) {
      airGroup_s& group = gAirGroups[id];
      if (!IsFreeTransportGroup(group)) continue;
      const int distance = DistanceUnitToUnit(group.base, unit);
      if (distance > reach) continue;
      // Groups from beyond the first ring are moved to the airfield in the unit's hex, if it has
      // one, and stay based there.
      if (distance > kSearchRing && airfield > 0) group.base = static_cast<std::int16_t>(airfield);
      group.passenger = static_cast<std::int16_t>(unit);
      capacity += group.ready * gAircraft[group.airType].maxLoad / kPoundsPerLoad;
      // Stops once the capacity exceeds the load. If the rings run out first, the groups found so
      // far stay booked and the drop goes ahead.
      if (capacity > load) return;
    }
  }
}

void Drop(UnitId id) {
  unit_s& unit = gUnits[id];
  if (gGame.IsComputerRun(gGame.side)) GatherTransports(id);

  const Hex origin = GetUnitHex(id);
  // Keeps its own copy of the target, as the unit's fields are cleared below.
  const hexUnitList_s flight{.x = origin.x, .y = origin.y, .target = {unit.ptx, unit.pty}};
  const ScopedValue order(gGame.selectedStack, flight);
  const ScopedValue plan(gGame.transportStack, flight);
  gGame.selectedStack.Add(id, true);
  for (AirGroupId group : AirGroupIds()) {
    if (gAirGroups[group].passenger == id) gGame.transportStack.Add(group, true);
  }
  gGame.mapMode = MapMode::AirTransport;
  ExecuteAirTransport(flight.target, id);

  // Frees the groups for other work; a group with a passenger is not taken by
  // IsFreeTransportGroup.
  for (airGroup_s& group : gAirGroups) {
    if (group.passenger == id) group.passenger = 0;
  }
  // Without this, a later pass would drop the unit again.
  unit.jump = 0;
  unit.ptx = 0;
  unit.pty = 0;
}

}  // namespace

bool ExecutePendingDrops() {
  bool dropped = false;
  for (int pass = 0; pass < kDropPasses; ++pass) {
    for (UnitId id : CountedUnitIds()) {
      // The chance to go rises with each pass: 1 in 4, 2 in 4, 3 in 4, then certain. No waiting
      // unit is therefore left to the end by bad luck.
      if (!IsWaitingToJump(gUnits[id]) || RandomBelow(kDropPasses - 1) > pass) continue;
      if (!dropped) {
        gFrontend->InvalidateWindow(kWindowTopBar);
        gFrontend->InvalidateWindow(kWindowMap);
      }
      Drop(id);
      dropped = true;
    }
  }
  return dropped;
}

}  // namespace qv
