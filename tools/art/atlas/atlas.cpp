/*
 * The map's terrain, places, rivers and railways are read from content tables into one Atlas,
 * which TheAtlas builds on first use and then shares. Table rows become hexes, and strings of
 * steps become curves in map coordinates. Lookups then answer by hex or by name.
 */
#include "art/atlas/atlas.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

#include "art/content.h"

namespace qv::art {
namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// For "12,34" the first stoi stops at the comma, and the second starts just after it.
MapHex ParseHex(const std::string& text) { return {std::stoi(text), std::stoi(text.substr(text.find(',') + 1))}; }

// A river runs from corner to corner, and the corners are north and south tips of hexes by turns.
Curve RiverCourse(MapHex from, bool northTip, const std::string& steps) {
  const Point tip = FirstCorner(5);
  Curve course = {from.Centre() + (northTip ? tip : -tip)};
  for (const char step : steps) {
    const double down = northTip ? 1 : -1;
    const Point slant{(step == 'e' ? 1 : -1) * kHexPitch / 2.0, down * kHexPitch / 3};
    // From a north tip the slanted sides lead down and the upright one up, away from the hex; from
    // a south tip it is the reverse. Each step therefore flips northTip. Two steps "ee" go down a
    // third of the pitch and up again, ending one pitch to the east.
    course.push_back(course.back() + (step == 'e' || step == 'w' ? slant : tip * down));
    northTip = !northTip;
  }
  return course;
}

Curve TrackCourse(MapHex hex, const std::string& steps) {
  Curve course = {hex.Centre()};
  for (const char step : steps) {
    hex = hex.Neighbour(step - '0');
    course.push_back(hex.Centre());
  }
  return course;
}

Atlas ReadAtlas() {
  Atlas atlas{.terrain = ReadContentLines("map/terrain.txt")};
  for (const auto& row : ReadTable("map/places.txt")) {
    // Airfields are left out before the fourth cell is read, so their rows may lack it.
    if (row.at(2) != "airfield") atlas.places.push_back({row[0], ParseHex(row[1]), row[2], std::stoi(row.at(3))});
  }
  for (const auto& row : ReadTable("map/rivers.txt")) {
    const River river = row.at(1) == "minor" ? River::Minor : row[1] == "major" ? River::Major : River::Impassable;
    atlas.rivers.push_back({river, RiverCourse(ParseHex(row.at(2)), row.at(3) == "N", row.at(4))});
  }
  for (const auto& row : ReadTable("map/railways.txt"))
    atlas.railways.push_back(TrackCourse(ParseHex(row.at(2)), row.at(3)));
  return atlas;
}

}  // namespace

MapHex MapHex::Neighbour(int direction) const { return HexAt(Centre() + SideMiddle(direction) * 2); }

MapHex HexAt(Point point) {
  // The row must be known first, as the x of a hex's centre is worked out for that row.
  const int row = static_cast<int>(std::lround(point.y / kHexPitch));
  return {static_cast<int>(std::lround((point.x - MapHex{0, row}.Centre().x) / kHexPitch)), row};
}

std::string_view Atlas::TerrainOf(MapHex hex) const {
  constexpr std::string_view kLetters = ".~rMswFtbad=X";
  constexpr std::array kFamilies = {"CLEAR",  "WATER",  "ROUGH", "MOUNTAIN", "SWAMP", "WOODS",     "FOREST",
                                    "TUNDRA", "BOCAGE", "SAND",  "DESERT",   "FERRY", "IMPASSABLE"};
  if (hex.x < 0 || hex.y < 0 || hex.x >= Columns() || hex.y >= Rows()) return "WATER";
  // A letter's position picks the family: 'M' is at 3, so MOUNTAIN. Both lists must keep the same
  // order. An unknown letter or a short terrain line throws.
  return kFamilies.at(kLetters.find(terrain[hex.y].at(hex.x)));
}

bool Atlas::IsLand(MapHex hex) const { return TerrainOf(hex) != "WATER" && TerrainOf(hex) != "FERRY"; }

const Place& Atlas::PlaceNamed(std::string_view name) const {
  const auto place = std::ranges::find(places, name, &Place::name);
  if (place == places.end()) throw std::runtime_error("the map has no place called " + std::string(name));
  return *place;
}

const Atlas& TheAtlas() {
  static const Atlas atlas = ReadAtlas();
  return atlas;
}

std::vector<std::vector<std::string>> ReadTable(std::string_view file) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : ReadContentLines(file)) {
    std::istringstream cells(line);
    rows.emplace_back();
    for (std::string cell; std::getline(cells, cell, '|');) rows.back().push_back(Trimmed(cell));
  }
  // The first row holds the headings. An empty cell between bars is kept as "", but a bar at the
  // end of the line adds none.
  if (!rows.empty()) rows.erase(rows.begin());
  return rows;
}

}  // namespace qv::art
