// A directive's flight path and target area, and the aircraft that reach them.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <vector>

#include "game/air/aog/assignments.h"
#include "game/air/directive.h"
#include "game/air/directive_groups.h"
#include "game/air/performance.h"
#include "game/data/air_group.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kLastWaypoint = kDirectiveWaypoints - 1;

using Route = std::array<Hex, kDirectiveWaypoints>;

// Twice the area between the line and the hex, which grows with the hex's distance from the line.
int Deviation(Hex from, Hex to, Hex hex) {
  // Both vectors start at `from`, and their cross product gives the area. For a line of (4, 0) and
  // a hex at (2, 1) it is |4 * 1 - 0 * 2| = 4; a hex on the line gives 0.
  const GridDelta line = HexGridDelta(GridLayout::HexRows, from, to);
  const GridDelta point = HexGridDelta(GridLayout::HexRows, from, hex);
  return std::abs(line.x * point.y - line.y * point.x);
}

// Continues the hexes as straight as can be to `to`.
void ExtendLine(std::vector<Hex>& hexes, Hex to) {
  // Fixed for the whole leg, so that each step is measured against the same line and small errors
  // do not add up.
  const Hex from = hexes.back();
  while (hexes.back() != to) {
    const auto worseness = [&](const Hexside& step) {
      // Pairs compare by the steps left first, and the deviation only settles ties. The line thus
      // stays a shortest one and, among those, keeps close to the straight.
      return std::pair(MapHexSteps(step.to, to), Deviation(from, to, step.to));
    };
    hexes.push_back(std::ranges::min(Hexsides(hexes.back()), {}, worseness).to);
  }
}

bool FitsInPath(const Route& route) {
  // Starts at 1 for the base's own hex; after that each step adds one. A target 149 hexes away
  // needs 1 + 298 = 299 and fits, while one at 150 needs 301 and does not.
  int length = 1;
  for (int leg = 0; leg < kLastWaypoint; ++leg) {
    if (!IsPlayableCell(route[leg]) || !IsPlayableCell(route[leg + 1])) return false;
    length += MapHexSteps(route[leg], route[leg + 1]);
  }
  return length <= kDirectivePathHexes;
}

// The route must have passed FitsInPath, since nothing here stops writes beyond the 300 places of
// the path.
void LayPath(airTask_s& directive, const Route& route) {
  std::vector<Hex> hexes{route.front()};
  for (int waypoint = 0; waypoint < kDirectiveWaypoints; ++waypoint) {
    // The first waypoint is already in the list, so it adds no hex and gets index 0. Each later
    // one gets the index of the hex its leg ends on.
    ExtendLine(hexes, route[waypoint]);
    directive.waypoints[waypoint] = static_cast<std::int16_t>(hexes.size() - 1);
  }
  // Also wipes the aircraft counts of the old path, which CountAircraftInReach adds to.
  directive.path.clear();
  directive.pathLength = 0;
  for (Hex hex : hexes) directive.path[directive.pathLength++].hex = hex;
}

// Straight out, with the waypoints evenly spaced, and back the same way.
Route DirectRoute(Hex base, Hex target) {
  std::vector<Hex> line{base};
  ExtendLine(line, target);
  Route route;
  for (int waypoint = 0; waypoint <= kDirectiveTargetWaypoint; ++waypoint) {
    // With the target 12 hexes away the line has 13 hexes, and waypoints 0 to 5 take places 0, 2,
    // 4, 7, 9 and 12. Waypoint 2 is mirrored as waypoint 8, and the target is its own mirror.
    route[waypoint] = route[kLastWaypoint - waypoint] = line[waypoint * (line.size() - 1) / kDirectiveTargetWaypoint];
  }
  return route;
}

Route RouteOf(const airTask_s& directive) {
  Route route;
  for (int waypoint = 0; waypoint < kDirectiveWaypoints; ++waypoint) {
    route[waypoint] = directive.path.get(directive.waypoints[waypoint]).hex;
  }
  return route;
}

// A route that the player has bent is kept for as long as its two ends stay.
void RefreshPath(airTask_s& directive) {
  const Route route = RouteOf(directive);
  const bool endsStay = route.front() == directive.stagingHex && route[kDirectiveTargetWaypoint] == directive.target;
  if (endsStay && FitsInPath(route)) {
    // Laid again even though the route is unchanged, so that the aircraft are counted from zero.
    LayPath(directive, route);
  } else {
    directive.ComputePath();
  }
}

// A base that is lost gives way to the one nearest to the target among those of the directive's groups.
void RefreshStagingBase(airTask_s& directive, const std::vector<AirGroupId>& groups) {
  // A usable base is an air base of the owner's side that is on the map.
  const auto isUsable = [&](UnitId base) {
    return gUnits.get(base).hq == kHqAirBase && gUnits[base].player == gUnits.get(directive.airHq).player &&
           IsUnitOnMap(base);
  };
  // A base that is still usable is kept, even if another would be nearer to the target.
  if (!isUsable(directive.stagingBase)) {
    std::vector<UnitId> bases;
    for (AirGroupId group : groups) {
      if (isUsable(gAirGroups[group].base)) bases.push_back(gAirGroups[group].base);
    }
    const auto distance = [&](UnitId base) { return DistanceUnitToHex(base, directive.target); };
    directive.stagingBase = bases.empty() ? 0 : std::ranges::min(bases, {}, distance);
  }
  directive.stagingHex = directive.stagingBase > 0 ? GetUnitHex(directive.stagingBase) : Hex{};
}

void ListTargetHexes(airTask_s& directive) {
  directive.targets.clear();
  directive.targetCount = 0;
  // The cap keeps the list within its 512 places: a radius of 10 gives at most 21 * 21 = 441
  // hexes.
  const int radius = std::min<int>(directive.radius, kMaxDirectiveRadius);
  const Hex centre = directive.areaCentre;
  if (!IsPlayableCell(centre)) return;
  for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
    for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
      // The area is a square in map coordinates, and hexes off the map are left out.
      if (IsHexOnMap({x, y})) directive.targets[directive.targetCount++].hex = {x, y};
    }
  }
}

// A group flies by way of the staging base.
void CountAircraftInReach(airTask_s& directive, AirGroupId group) {
  const DirectiveId id = directive.index;
  // The mission role is tried first, so a group that suits both roles counts once, as mission
  // aircraft.
  const bool onMission = AirGroupPassesAdFilter(id, group, DirectiveRole::Mission);
  if (!onMission && !AirGroupPassesAdFilter(id, group, DirectiveRole::Escort)) return;
  // With 40 aircraft ready and a participation of 60, 24 are counted.
  const int aircraft = gAirGroups[group].ready * AirGroupParticipation(id, group) / 100;
  // What remains of the combat radius after the flight to the staging base: a radius of 20 and a
  // base 5 hexes away leave 15.
  const int reach = AirGroupCombatRadius(group) - DistanceGroupToDirectiveBase(id, group);
  for (const auto points : {std::span(directive.path.data(), directive.pathLength),
                            std::span(directive.targets.data(), directive.targetCount)}) {
    for (airTaskPoint_s& point : points) {
      // Measured directly from the staging hex, not along the path, so a bend in the route does
      // not shorten the reach.
      if (MapHexSteps(directive.stagingHex, point.hex) > reach) continue;
      (onMission ? point.missionAircraft : point.escortAircraft) += aircraft;
    }
  }
}

}  // namespace

int airTask_s::ComputePath() {
  // Cleared before the checks, so a route that cannot be laid leaves an empty path, not an
  // outdated one.
  path.clear();
  waypoints.clear();
  pathLength = 0;
  if (!IsPlayableCell(stagingHex) || !IsPlayableCell(target)) return 0;
  const Route route = DirectRoute(stagingHex, target);
  if (!FitsInPath(route)) return 0;
  LayPath(*this, route);
  return std::max(MapHexSteps(stagingHex, target) - 1, 0);
}

void airTask_s::MoveWaypoint(int waypoint, Hex to) {
  // Waypoints 0, 5 and 10 are the base, the target and the return, and cannot be moved.
  if (waypoint <= 0 || waypoint >= kLastWaypoint || waypoint == kDirectiveTargetWaypoint) return;
  Route route = RouteOf(*this);
  route[waypoint] = to;
  // A route that does not fit is dropped, and the old path stays as it was.
  if (FitsInPath(route)) LayPath(*this, route);
}

void airTask_s::Refresh() {
  // Ground support has no route: it flies wherever its HQ's units fight.
  if (type == kDirectiveGroundSupport) {
    if (SupportedHq() > 0) target = areaCentre = GetUnitHex(SupportedHq());
    return;
  }
  if (index < 1 || !IsPlayableCell(target)) return;
  // The group lookup and the filter go by index, so this record must lie in gAirTask under that
  // index.
  const std::vector<AirGroupId> available = ListDirectiveAirGroups(index);
  // The order matters: the path starts at the staging hex set here, and the count at the end needs
  // that hex, the new path and the new target list.
  RefreshStagingBase(*this, available);
  RefreshPath(*this);
  ListTargetHexes(*this);
  for (AirGroupId group : available) CountAircraftInReach(*this, group);
}

}  // namespace qv
