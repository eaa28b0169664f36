// As much of content/map as the pictures of it need. The scenario builder has the full reader, but it stands on the
// game's libraries, and the art would be drawn again whenever a rule changed.
#pragma once

#include <string>
#include <vector>

#include "art/tiles/tile.h"
#include "art/tiles/waters.h"

namespace qv::art {

struct MapHex {
  int x = 0;
  int y = 0;

  // In the pixels of unscaled tiles, as are all the points of the atlas.
  Point Centre() const { return {kHexPitch * (x + (y % 2 ? 0.5 : 0)), 1.0 * kHexPitch * y}; }
  MapHex Neighbour(int direction) const;
};

// Takes the hexes for squares, which is wrong only near their tips.
MapHex HexAt(Point point);

struct Place {
  std::string name;
  MapHex hex;
  std::string kind;  // "town", "city", "urban" or "heavy urban"
  int thousands = 0;
};

struct Watercourse {
  River river;
  Curve course;
};

struct Atlas {
  std::vector<std::string> terrain;
  std::vector<Place> places;
  std::vector<Watercourse> rivers;
  std::vector<Curve> railways;

  int Columns() const { return static_cast<int>(terrain.front().size()); }
  int Rows() const { return static_cast<int>(terrain.size()); }
  // The name of the hex's tile family; "WATER" beyond the map.
  std::string_view TerrainOf(MapHex hex) const;
  bool IsLand(MapHex hex) const;
  const Place& PlaceNamed(std::string_view name) const;
};

const Atlas& TheAtlas();

// The rows of a table whose columns are parted by '|', less its heading.
std::vector<std::vector<std::string>> ReadTable(std::string_view file);

}  // namespace qv::art
