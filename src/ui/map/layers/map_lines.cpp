/*
 * Draws the lines and circles that explain the selection: air ranges, sources of supply, chains of
 * command, landings and the directive on show. The public functions that depend on toggles or the
 * map mode test those first and return without drawing if they do not fit, then leave the work to
 * the helpers. The helpers turn hexes into screen points through the MapPainter and draw at once,
 * so no result is kept between calls. DrawStrike does more than draw: it may recentre the map and
 * ask for a redraw.
 */
#include "ui/map/layers/map_lines.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "game/air/air_group.h"
#include "game/air/aog/selection.h"
#include "game/air/directive.h"
#include "game/air/flight.h"
#include "game/air/missions.h"
#include "game/air/performance.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/supply_records.h"
#include "game/orders/map_queries.h"
#include "game/rules/hex/hex_lines.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "ui/air/directive_editor.h"
#include "ui/map/layers/map_painter.h"
#include "ui/map/map_focus.h"
#include "ui/state/map_view.h"
#include "ui/widgets/outline.h"

namespace qv {
namespace {

constexpr Color kFighterRangeColor = 0x9912E4A6;
constexpr Color kRangeColor = 0x99C412E4;
constexpr Color kStrikeColor = 0xFFEE0000;
constexpr Color kEnemyFlightColor = 0xFF0000EE;

// Where the lines of supply and command start, and, a little aside, where those that lead upwards end.
Point LinePoint(const MapPainter& map, Hex hex) { return Shifted(map.Corner(hex), map.cell / 2); }
// The shift grows with the zoom: 3 pixels at 4000, and none below 1334, where the integer division
// gives 0.
Point UpwardLinePoint(const MapPainter& map, Hex hex) { return Shifted(LinePoint(map, hex), -3 * MapZoom() / 4000); }

void DrawFlightLine(const MapPainter& map, Hex from, Hex to, Color color) {
  const int dx = MapZoom() / 350;
  const int dy = MapZoom() / 250;
  map.Line(Shifted(map.Marker(from), dx, dy), Shifted(map.Marker(to), dx, dy), color);
}

// Integer division drops the rest, so a range of 125 counts as 12 hexes.
int RangeInHexes(AirGroupId group) { return AirGroupRange(group) / 10; }

// A fighter's radius of action is a quarter of its range, that of the others a third.
void DrawRadiusOfAction(const MapPainter& map, Hex base, int range, bool fighter, Color color) {
  // Multiplying first keeps fractions of a hex. With a range of 24 and a cell of 60 pixels a
  // fighter gets 24 * 60 / 4 = 360 pixels, or 6 hexes, and other groups get 480, or 8 hexes. The
  // vertical radius for 360 is then 415.
  const int radius = range * map.cell / (fighter ? 4 : 3);
  // The rows of the map lie as far apart as its columns, which stretches a circle.
  DrawRangeCircle(map, map.Centre(base), radius, static_cast<int>(radius * 10 / 8.66), color);
}

// If transportStack lists anything, its marked groups alone count, and with none marked the result
// is empty and no circle appears. The groups stationed at the base are taken only when that stack
// is empty.
std::vector<AirGroupId> GroupsInQuestion(UnitId base) {
  const hexUnitList_s& chosen = gGame.transportStack;
  std::vector<AirGroupId> groups;
  for (int place = 0; place < chosen.Size(); ++place) {
    if (chosen.flags[place]) groups.push_back(chosen.ids[place]);
  }
  if (chosen.Size() > 0) return groups;
  for (const AirGroupId id : AirGroupIds()) {
    if (gAirGroups[id].base == base) groups.push_back(id);
  }
  return groups;
}

void DrawRangesOfSelectedBase(const MapPainter& map) {
  const hexUnitList_s& selection = gGame.selectedStack;
  const UnitId base = selection.ids[0];
  if (gGame.mapMode == MapMode::AirTransport || gUnits.get(base).hq != kHqAirBase || !selection.flags[0]) return;
  int longest = 0;
  int longestFighter = 0;
  for (const AirGroupId group : GroupsInQuestion(base)) {
    longest = std::max(longest, RangeInHexes(group));
    if (IsFighterGroup(group)) longestFighter = std::max(longestFighter, RangeInHexes(group));
  }
  // The longest range takes in the fighters too, so a base with nothing but fighters of range 24
  // gets both circles, at 6 and at 8 hexes.
  if (longestFighter > 0) DrawRadiusOfAction(map, selection.Position(), longestFighter, true, kFighterRangeColor);
  if (longest > 0) DrawRadiusOfAction(map, selection.Position(), longest, false, kRangeColor);
}

void DrawRangesOfChosenGroups(const MapPainter& map) {
  const AirDirectiveEditState& edit = gAirDirectiveEdit;
  std::set<UnitId> circled;
  for (const AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    // A chosen group takes precedence over a chosen aircraft type, which matches all groups that
    // fly it.
    const bool chosen = edit.chosenGroup > 0 ? id == edit.chosenGroup : group.airType == edit.chosenAircraft;
    if (!chosen || group.player != gGame.side || group.nat == 0) continue;
    // The set lets a base be circled once. Where several groups of one base match, the first in
    // the order of AirGroupIds decides the radius.
    if (gUnits.get(group.base).hqChain < 1 || !IsUnitOnMap(group.base) || !circled.insert(group.base).second) continue;
    DrawRadiusOfAction(map, GetUnitHex(group.base), RangeInHexes(id), IsFighterGroup(id), kRangeColor);
  }
}

bool IsOwnCity(CityId city) { return city > 0 && gCities.get(city).player == gGame.side; }

// Links a depot to the own city that sent it the most freight, if that was more than
// kNegligibleFreight. The comparison is strict, so among equal amounts the first slot wins: 3, 8,
// 8 from own cities picks slot 1.
void DrawDepotLink(const MapPainter& map, CityId depot) {
  constexpr int kNegligibleFreight = 3;
  const supplyCity_s& links = gCitySupply[depot];
  int best = -1;
  for (int link = 0, most = kNegligibleFreight; link < kDepotSlots; ++link) {
    if (links.linkAmount[link] <= most || !IsOwnCity(links.linkId[link])) continue;
    most = links.linkAmount[link];
    best = link;
  }
  if (best < 0) return;
  const Hex source = gCities[links.linkId[best]].hex();
  const bool bySea = links.linkBySea[best] == 1;
  // A land link from a source west of the map's limit is left out, while a sea link is drawn
  // wherever it starts.
  if (!bySea && source.x < gGame.mapLimits.west) return;
  map.Line(LinePoint(map, source), UpwardLinePoint(map, gCities[depot].hex()), bySea ? 0xAA0000FF : 0xAAFFFFFF);
}

// The first marked HQ, or else the last marked unit.
UnitId UnitWhoseLinksShow() {
  const hexUnitList_s& selection = gGame.selectedStack;
  UnitId last = 0;
  for (int place = 0; place < selection.Size(); ++place) {
    if (!selection.flags[place]) continue;
    last = selection.ids[place];
    // An air base does not end the search as another HQ does, but it is still the answer if no
    // marked unit follows it. With nothing marked the answer stays 0.
    if (gUnits.get(last).hq != kHqNone && gUnits.get(last).hq != kHqAirBase) break;
  }
  return last;
}

void DrawCommandLines(const MapPainter& map, UnitId hq) {
  const Hex home = gUnits[hq].hex();
  // Leaves out air bases, units without a place on the map, and those in the HQ's own hex, where
  // the line would have no length. The same test serves the subordinates and the higher HQ.
  const auto standsApart = [home](const unit_s& unit) {
    return unit.hq != kHqAirBase && unit.x > 0 && unit.hex() != home;
  };
  for (const UnitId id : UnitsUnder(hq)) {
    const unit_s& unit = gUnits[id];
    if (!standsApart(unit) || !IsUnitOnMap(id)) continue;
    // Subordinate HQs and plain units get different colours; a value of kHqNone or less marks a
    // plain unit.
    map.Line(LinePoint(map, home), LinePoint(map, unit.hex()), unit.hq <= kHqNone ? 0x99008CFF : 0x9900FFFF);
  }
  if (const unit_s& higher = gUnits.get(gUnits[hq].hhq); standsApart(higher)) {
    map.Line(LinePoint(map, home), UpwardLinePoint(map, higher.hex()), 0x99FF8700);
  }
}

void DrawLandingLines(const MapPainter& map, const unit_s& taskForce) {
  constexpr int kWidth = 3;
  const Point beach = LinePoint(map, {taskForce.atx, taskForce.aty});
  map.Line(LinePoint(map, taskForce.hex()), beach, 0x88CC0000, kWidth);
  // This second line leads to the same end point from the hex in awx and awy, and is left out
  // while awx is not positive.
  if (taskForce.awx > 0) map.Line(LinePoint(map, {taskForce.awx, taskForce.awy}), beach, 0x88CC2445, kWidth);
}

void DrawDoubleRing(const MapPainter& map, Hex hex, Color color) {
  map.Ring(map.Centre(hex), 4, color);
  map.Ring(map.Centre(hex), 3, color);
}

void DrawEnemyPatrols(const MapPainter& map) {
  for (const airFlight_s& flight : gAirMissionFlights) {
    // A record without an air group ends the list, so flights must be stored without gaps to be
    // seen here.
    if (flight.airGroup == 0) break;
    const bool underWay = flight.target.x > 0 && !flight.done && flight.origin != flight.target;
    if (!underWay || flight.mission != kDirectiveNavalPatrol || gAirGroups[flight.airGroup].player == gGame.side)
      continue;
    DrawDoubleRing(map, flight.origin, kEnemyFlightColor);
    DrawFlightLine(map, flight.origin, flight.target, kEnemyFlightColor);
  }
}

void DrawStrike(const MapPainter& map, const airTask_s& directive) {
  if (!map.view.Contains(directive.strikeHex)) {
    // What this frame has drawn already belongs to the old view.
    CenterMapOnHex(directive.strikeHex);
    // The rest of this frame is still drawn, and the redraw then shows the strike from the new
    // centre. Once the strike hex is in view this branch is passed over, so no further redraw is
    // asked for.
    gRedrawPending = true;
  }
  DrawDoubleRing(map, directive.strikeHex, kStrikeColor);
  if (directive.showFlights) DrawEnemyPatrols(map);
  if (directive.strikeHex != directive.target) DrawFlightLine(map, directive.target, directive.strikeHex, kStrikeColor);
}

void DrawOutwardRoute(const MapPainter& map, const airTask_s& directive) {
  // Without a stored path the route is one straight line from the staging hex to the target.
  if (directive.pathLength < 1) return DrawFlightLine(map, directive.stagingHex, directive.target, kStrikeColor);
  // A waypoint is looked up in two steps: waypoints holds indices into path, and the path entry
  // holds the hex.
  const auto waypoint = [&directive](int number) { return directive.path.get(directive.waypoints[number]).hex; };
  for (int leg = 0; leg < kDirectiveTargetWaypoint; ++leg)
    DrawFlightLine(map, waypoint(leg), waypoint(leg + 1), kStrikeColor);
}

}  // namespace

void DrawRangeCircle(const MapPainter& map, Point centre, int radiusX, int radiusY, Color color) {
  DrawEllipse(centre, radiusX, radiusY, color, map.clip);
}

void DrawAirRangeCircles(const MapPainter& map) {
  if (!gSelectionOverlayToggle || CurrentAirDiv() != 0) return;
  const bool groupsChosen = gAirDirectiveEdit.chosenAircraft > 0 || gAirDirectiveEdit.chosenGroup > 0;
  // In air planning the chosen groups or aircraft type replace the circles of the selected base;
  // in other modes the choice is ignored.
  if (gGame.mapMode == MapMode::AirPlanning && groupsChosen) return DrawRangesOfChosenGroups(map);
  DrawRangesOfSelectedBase(map);
}

void DrawSupplyLinks(const MapPainter& map) {
  if (!gSupplyNetworkToggle) return;
  for (const CityId id : CityIds()) {
    const int kind = gCities[id].depot;
    // The test relies on the order of the depot constants: a new kind placed between these two
    // would get links as well.
    if (kind >= kDepotRailyard && kind <= kDepotExportPort && IsOwnCity(id)) DrawDepotLink(map, id);
  }
  for (const UnitId id : CounterDrawList()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != gGame.side || IsHqLevel(unit.hq) || IsSupportUnit(id)) continue;
    const CityId source = UnitSupplySourceCity(id);
    if (IsOwnCity(source))
      map.Line(LinePoint(map, unit.hex()), UpwardLinePoint(map, gCities[source].hex()), 0xAAFF0000);
  }
}

void DrawHqLines(const MapPainter& map) {
  if (!gSelectionOverlayToggle || gMultiHexSelection || gUnits.get(gGame.selectedStack.ids[0]).theaterBox > 0) return;
  // A directive with a type takes over the map in air planning, so the command lines give way to
  // it.
  if (gGame.mapMode == MapMode::AirPlanning && gAirTask.get(gSelectedAirDirective).type != kDirectiveNone) return;
  const UnitId id = UnitWhoseLinksShow();
  const unit_s& unit = gUnits.get(id);
  if (unit.x < 1 || unit.hq == kHqAirBase) return;
  DrawCommandLines(map, id);
  if (unit.hq == kHqNavalTaskForce && unit.atx > 0 && gGame.mapMode == MapMode::Amphibious) DrawLandingLines(map, unit);
}

void DrawAirDirectivePath(const MapPainter& map) {
  if (gGame.mapMode != MapMode::AirExecution || gGame.logisticsRunning || gSelectedAirDirective < 1) return;
  const airTask_s& directive = gAirTask.get(gSelectedAirDirective);
  if (directive.strikeHex.x < 1) return;
  // A positive level shows the strike, 0 the route to the target, and a negative one neither.
  const int detail = AirExecutionDetailLevel(gSelectedAirDirective);
  if (detail > 0) DrawStrike(map, directive);
  if (detail == 0) DrawOutwardRoute(map, directive);
}

void DrawHexPairLines(const MapPainter& map) {
  for (const HexPairLine& line : HexPairLines()) {
    // An entry whose from.x is not positive holds no line.
    if (line.from.x > 0) DrawFlightLine(map, line.from, line.to, line.color);
  }
}

// Direction n runs from corner n to corner n + 1 and is tested with bit 1 << n, so the corner
// table must keep the order of the direction bits.
void DrawHexsideMarks(const MapPainter& map, Hex hex) {
  // In twelfths of a cell from the centre, clockwise from the upper end of the eastern side.
  constexpr Point kCorners[] = {{6, -4}, {6, 4}, {0, 8}, {-6, 4}, {-6, -4}, {0, -8}};
  const hexData_s& data = gHexes.get(hex);
  const Point centre = map.Centre(hex);
  const auto corner = [&](int index) {
    // The remainder closes the outline: direction 5 runs from corner 5 back to corner 0. With a
    // cell of 60 pixels corner 0 lies 30 right of the centre and 20 above it.
    const Point offset = kCorners[index % kDirectionCount];
    return Shifted(centre, offset.x * map.cell / 12, offset.y * map.cell / 12);
  };
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    const int bit = 1 << direction;
    const Point from = corner(direction);
    const Point to = corner(direction + 1);
    if (data.minorRiver & bit) map.Line(from, to, 0x88FF00FF, 2);
    if (data.majorRiver & bit) map.Line(from, to, 0x8800FF00, 4);
    if (data.impassableRiver & bit) map.Line(from, to, 0x880000FF, 4);
    // The rails of both sides are merged. The line ends at the middle of the hexside, so it meets
    // the half that the neighbouring hex draws if its record has the rail too.
    if ((data.rail[kSideAxis] | data.rail[kSideSoviet]) & bit) {
      map.Line(centre, {(from.x + to.x) / 2, (from.y + to.y) / 2}, 0x88FF0000, 4);
    }
  }
}

}  // namespace qv
