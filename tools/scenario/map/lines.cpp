// Rivers, railways and roads.
#include <algorithm>
#include <cstdint>

#include "engine/hex_grid.h"
#include "game/data/hex_art.h"
#include "scenario/map/layers.h"

namespace qv {
namespace {

// One side of one hex.
struct Hexside {
  Hex hex;
  int direction = 0;

  // One bit for each direction, so the sides of a hex add up in a mask: direction 3 gives 8.
  int bit() const { return 1 << direction; }
  // The same edge from the neighbour's side, where its direction is the opposite one.
  Hexside FromBeyond() const { return {HexNeighbor(hex, direction), OppositeDirection(direction)}; }
};

// Adds a hexside as both its hexes see it.
void AddBothFaces(std::vector<Hexside>& faces, Hexside side, const Row& row) {
  // Both hexes must be land on the map, so a river cannot follow a coast, nor a route step into
  // water or over the map's edge.
  for (Hexside face : {side, side.FromBeyond()}) {
    if (!IsMapLand(face.hex)) row.Fail("it leaves the land at " + HexText(face.hex));
    faces.push_back(face);
  }
}

// Every corner of the grid is the north or the south tip of just one hex.
struct Corner {
  Hex hex;
  bool north = false;
};

// Moves to the next corner, and answers the hexside that leads there.
Hexside Advance(Corner& corner, char step, const Row& row) {
  // A copy, not a reference: corner is overwritten below while the old hex and tip are still
  // needed for the answer.
  const auto [hex, north] = corner;
  const int westward = north ? kNorthWest : kSouthWest;
  // The edge that leads straight away from a tip belongs to neither side of this hex. At a north
  // tip it is the east side of the north-west neighbour, and it ends at the south tip of the hex
  // beyond. The opposite letter would run through the hex itself, and fails below.
  if (step == (north ? 'n' : 's')) {
    const Hex flank = HexNeighbor(hex, westward);
    corner = {HexNeighbor(flank, north ? kNorthEast : kSouthEast), !north};
    return {flank, kEast};
  }
  if (step != 'e' && step != 'w') row.Fail("no hexside leads " + Quoted({&step, 1}) + " from " + HexText(hex));
  // Sideways steps follow the hex's own edge. From the north tip, 'w' takes the north-west side
  // and ends at the south tip of the north-west neighbour, so the kind of tip changes with every
  // step.
  const int direction = step == 'w' ? westward : north ? kNorthEast : kSouthEast;
  corner = {HexNeighbor(hex, direction), !north};
  return {hex, direction};
}

std::vector<Hexside> BanksOfRiver(const Row& row) {
  Corner corner{row.HexAt("from"), row.Id("tip", {"tip", {{"S", 0}, {"N", 1}}}) == 1};
  std::vector<Hexside> faces;
  // The corner carries over from letter to letter, so the hexsides join end to end.
  for (char step : row.Text("course")) AddBothFaces(faces, Advance(corner, step, row), row);
  return faces;
}

std::vector<Hexside> ExitsOfRoute(const Row& row) {
  Hex hex = row.HexAt("from");
  std::vector<Hexside> faces;
  for (char step : row.Text("steps")) {
    // Any character but a digit in range comes out negative or too large here, and the next line
    // refuses it.
    const int direction = step - '0';
    if (direction < 0 || direction >= kDirectionCount) row.Fail(Quoted({&step, 1}) + " is no direction");
    // Records the way out of this hex and the way into the next, before hex moves on.
    AddBothFaces(faces, {hex, direction}, row);
    hex = HexNeighbor(hex, direction);
  }
  return faces;
}

}  // namespace

void LoadRivers(const Content& content) {
  const NameIndex classes("river class", {{"minor", 0}, {"major", 1}, {"impassable", 2}});
  // In the order of the codes above, which index this array.
  constexpr std::uint8_t hexData_s::*kMasks[] = {&hexData_s::minorRiver, &hexData_s::majorRiver,
                                                 &hexData_s::impassableRiver};
  for (const Row& row : content.Rows("map/rivers.txt")) {
    const auto mask = kMasks[row.Id("class", classes)];
    for (Hexside bank : BanksOfRiver(row)) gHexes[bank.hex].*mask |= bank.bit();
  }
}

void LoadRailways(const Content& content) {
  const NameIndex doubleTrack("railway class", {{"secondary", 0}, {"main", 1}});
  for (const Row& row : content.Rows("map/railways.txt")) {
    const int isDouble = row.Id("class", doubleTrack);
    for (Hexside exit : ExitsOfRoute(row)) {
      // Each hex files its exit under its own owner, so a line over a frontier is split between
      // two sides. The owners must be set by now.
      gHexes[exit.hex].rail[gHexControl[exit.hex].owner] |= exit.bit();
      // One main line marks the hex; a secondary line adds 0 and never takes the mark away.
      gHexes[exit.hex].railUsable |= isDouble;
    }
  }
}

void LoadRoads(const Content& content) {
  const NameIndex classes = RoadSystems();
  for (const Row& row : content.Rows("map/roads.txt")) {
    const int roadSystem = row.Id("class", classes);
    for (Hexside exit : ExitsOfRoute(row)) {
      // A hex has one road class for all its exits: the highest code wins, whatever the order of
      // the rows.
      gHexes[exit.hex].roadSystem = std::max<int>(gHexes[exit.hex].roadSystem, roadSystem);
      gHexArt[exit.hex].roadArtIdx |= exit.bit();
    }
  }
}

}  // namespace qv
