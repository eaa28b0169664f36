#pragma once

#include "art/atlas/atlas.h"

namespace qv::art {

struct MapView {
  MapHex centre;
  int ground = kDry;
  int season = 0;  // the cell of the woods' sheets

  // Enough to fill a splash picture.
  std::vector<MapHex> Hexes() const;
  bool Shows(MapHex hex) const;
};

// A place's name as the map writes it, in the coordinates of the atlas.
struct PlaceName {
  std::string_view text;
  Point at;
  TextStyle style;
  Box box;                 // the letters with their rim and a hair of room
  bool overTrack = false;  // no side of its place is clear of the railways, so its rim hides the track under it
};

// The railway as the map draws it, and the half width of its sleepers.
Curve TrackOf(const Curve& railway);
inline constexpr double kTrackReach = 2.3;

// A river's course as the map draws it, run on into the sea where it flows into it, and the half width of its line.
Curve RiverLineOf(const Curve& course);
double RiverReach(River river);

// The outline round the houses of a place's symbol, as the map draws it, in the coordinates of the atlas.
Curve SymbolOf(const Place& place);

// The names of the places that `view` shows, each beside its place where it lies wholly within `shown` and clear of
// `keepClear`, of the names before it, of the other places' symbols, of the rivers and the sea with room to spare, of
// the railways' tracks and of the boxes of `giveWay`: below the place as a printed map writes it, else above, else to
// one side, else at a corner, else slid a little along a side, and then the same a little farther out. A name that no
// spot keeps clear of all of these gives up `giveWay` first and then the railways, and is marked `overTrack` where it
// lies on a track; one with no spot clear of the rest is left out, as a printed map leaves a name to the next sheet.
// A place below `shown` is named only on the nearest spots, beside it, or not at all. The names of suburbs come after
// all the others. No name is written in letters smaller than `leastSize`.
std::vector<PlaceName> PlaceNames(const MapView& view, Box shown, const std::vector<Curve>& keepClear,
                                  const std::vector<Box>& giveWay, double leastSize);

// The land around the centre as the game would show it, in the coordinates of the atlas: first its ground, waters,
// railways and the pale ground of its towns, then the towns' houses and the cities with those names, over whatever a
// picture lays between the two.
void PaintLand(Canvas& canvas, const MapView& view);
void PaintPlaces(Canvas& canvas, const MapView& view, const std::vector<PlaceName>& names);

}  // namespace qv::art
