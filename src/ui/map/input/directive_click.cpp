/*
 * Handles map presses while an air directive is edited in air planning mode.
 * AirDirectiveRouteClick sends a press to EditRoute when the directive has a path and no HQ or
 * staging base is being picked; otherwise a left press goes to PickHex. Moving a route point takes
 * two presses, and gAirDirectiveEdit.pickedRouteSlot remembers the point between them.
 */
#include "ui/map/input/directive_click.h"

#include <utility>

#include "engine/gfx/input_state.h"
#include "engine/input_pump.h"
#include "game/air/directive.h"
#include "game/data/game_record.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"
#include "ui/air/directive_editor.h"
#include "ui/map/input/map_press.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

constexpr int kLastWaypoint = kDirectiveWaypoints - 1;
// The end of an IdRange is not part of it, so neither range holds the target waypoint, and the way
// back stops short of the last waypoint.
constexpr IdRange kWayOut{0, kDirectiveTargetWaypoint};
constexpr IdRange kWayBack{kDirectiveTargetWaypoint + 1, kLastWaypoint};

Hex WaypointHex(const airTask_s& directive, int waypoint) {
  return directive.path.get(directive.waypoints[waypoint]).hex;
}

// The first of them that lies on the hex, plus 1; 0 when none does.
int FindWaypoint(const airTask_s& directive, IdRange waypoints, Hex hex) {
  for (const int waypoint : waypoints) {
    if (WaypointHex(directive, waypoint) == hex) return waypoint + 1;
  }
  return 0;
}

// A point of the way out takes its twin on the way back along, for as long as the two coincide.
void MoveRoutePoint(airTask_s& directive, int waypoint, Hex to) {
  // The twin lies as far from the end as the point lies from the start: with 11 waypoints, point 2
  // pairs with 8. The two are compared before either moves, since a move would break the match.
  const int twin = kLastWaypoint - waypoint;
  if (waypoint < kDirectiveTargetWaypoint && WaypointHex(directive, twin) == WaypointHex(directive, waypoint)) {
    directive.MoveWaypoint(twin, to);
  }
  directive.MoveWaypoint(waypoint, to);
  directive.Refresh();
}

// The slot is the waypoint plus 1, which leaves 0 for none picked. The first press picks, a left
// one on the way out and a right one on the way back. After that a left press moves the point and
// clears the slot, so slot 3 moves waypoint 2, while a right press changes nothing.
void EditRoute(airTask_s& directive, const MapPress& press) {
  int& picked = gAirDirectiveEdit.pickedRouteSlot;
  if (picked == 0) {
    picked = FindWaypoint(directive, press.left ? kWayOut : kWayBack, press.hex);
  } else if (press.left) {
    MoveRoutePoint(directive, std::exchange(picked, 0) - 1, press.hex);
  }
  // Only the first point, the staging base, is dragged.
  if (picked > 1) gInput.leftHeld = false;
}

void PickHex(airTask_s* directive, Hex hex) {
  if (directive == nullptr) return;
  if (gAirDirectiveEdit.pickingSupportedHq) {
    // The flag is cleared only on success, so a press on a hex without a base leaves the pick open
    // for another try.
    ChangeGroundSupportDirective(gSelectedAirDirective, hex);
  } else if (gAirDirectiveEdit.pickingStagingBase && SetStagingBase(*directive, hex)) {
    gAirDirectiveEdit.pickingStagingBase = false;
  }
}

}  // namespace

airTask_s* SelectedAirDirective() {
  return gSelectedAirDirective > 0 && gAirTask.contains(gSelectedAirDirective) ? &gAirTask[gSelectedAirDirective]
                                                                               : nullptr;
}

bool SetStagingBase(airTask_s& directive, Hex hex) {
  hexUnitList_s base;
  if (ListAirBaseUnitInHex(hex, gGame.side, &base) == 0) return false;
  directive.stagingBase = base.ids[0];
  directive.stagingHex = GetUnitHex(base.ids[0]);
  directive.ComputePath();
  // Which groups reach the target depends on where they set out from.
  directive.Refresh();
  return true;
}

// CancelDirectiveEditing asks this so that a right press on such a point picks it for moving
// instead of deleting the directive.
bool IsReturnRoutePoint(Hex hex) {
  const airTask_s* directive = SelectedAirDirective();
  return directive != nullptr && directive->pathLength > 0 && FindWaypoint(*directive, kWayBack, hex) != 0;
}

// True means that the press is used up, even if no waypoint or base was found on the hex; the map
// and the bar are rebuilt in that case too.
bool AirDirectiveRouteClick(const MapPress& press) {
  if (gGame.mapMode != MapMode::AirPlanning || gEditedAirDirectiveType < 1 || !press.Any()) return false;
  airTask_s* directive = SelectedAirDirective();
  const bool picking = gAirDirectiveEdit.pickingSupportedHq || gAirDirectiveEdit.pickingStagingBase;
  if (!picking && directive != nullptr && directive->pathLength > 0) {
    EditRoute(*directive, press);
  } else if (press.left && gEditedAirDirectiveHq > 0) {
    PickHex(directive, press.hex);
  } else {
    return false;
  }
  PumpMessages();
  RebuildMapAndBar();
  return true;
}

}  // namespace qv
