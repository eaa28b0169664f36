#include "art/atlas/map_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "art/content.h"
#include "art/tiles/terrain.h"

namespace qv::art {
namespace {

constexpr int kColumnsAround = 13;
constexpr int kRowsAbove = 7;
constexpr int kRowsBelow = 11;

int VariantOf(MapHex hex, int count) { return Dice("variant", hex.x * 1000 + hex.y).Below(count); }

// Paints each tile once, however often it is laid.
class TileBox {
 public:
  void Lay(Canvas& canvas, MapHex hex, std::string_view family, int variant, int cell) {
    auto tile = tiles_.find({family, variant});
    if (tile == tiles_.end()) {
      tile =
          tiles_.emplace(std::pair{family, variant}, Tile([&](Canvas& c) { PaintTerrain(c, family, variant, cell); }))
              .first;
    }
    canvas.Draw(tile->second, hex.Centre() - tile->second.Bounds().Centre());
  }

 private:
  std::map<std::pair<std::string_view, int>, Canvas> tiles_;
};

void PaintCoasts(Canvas& canvas, MapHex hex, int ground) {
  const Atlas& atlas = TheAtlas();
  for (int direction = 0; direction < kDirections; ++direction) {
    if (atlas.IsLand(hex.Neighbour(direction))) continue;
    const int bays = atlas.IsLand(hex.Neighbour(direction + 5)) + 2 * atlas.IsLand(hex.Neighbour(direction + 1));
    canvas.At(hex.Neighbour(direction).Centre(), 1,
              [&] { PaintCoast(canvas, direction, 1 + bays + 4 * VariantOf(hex, 3), ground); });
  }
}

void PaintGround(Canvas& canvas, const MapView& view) {
  const Atlas& atlas = TheAtlas();
  TileBox tiles;
  for (const MapHex hex : view.Hexes()) {
    const bool land = atlas.IsLand(hex);
    tiles.Lay(canvas, hex, land ? "CLEAR" : "WATER", land ? VariantOf(hex, kTerrainVariants) : 0, view.ground);
  }
  for (const MapHex hex : view.Hexes()) {
    if (atlas.IsLand(hex)) PaintCoasts(canvas, hex, view.ground);
  }
  for (const std::string_view family : {"SWAMP", "ROUGH", "WOODS", "FOREST", "MOUNTAIN"}) {
    const int cell = family == "WOODS" || family == "FOREST" ? view.season : view.ground;
    for (const MapHex hex : view.Hexes()) {
      if (atlas.TerrainOf(hex) == family) tiles.Lay(canvas, hex, family, VariantOf(hex, kTerrainVariants), cell);
    }
  }
}

// Chaikin's corner cutting.
Curve Rounded(const Curve& curve) {
  Curve rounded = {curve.front()};
  for (size_t i = 1; i < curve.size(); ++i) {
    for (const double share : {0.25, 0.75}) rounded.push_back(Between(curve[i - 1], curve[i], share));
  }
  rounded.push_back(curve.back());
  return rounded;
}

bool Near(const MapView& view, Point point) {
  return Length(point - view.centre.Centre()) < 2 * kColumnsAround * kHexPitch;
}

// The tracks of the railways that run through the view.
std::vector<Curve> TracksIn(const MapView& view) {
  std::vector<Curve> tracks;
  for (const Curve& railway : TheAtlas().railways) {
    if (std::ranges::any_of(railway, [&](Point point) { return Near(view, point); }))
      tracks.push_back(TrackOf(railway));
  }
  return tracks;
}

// How much wider than its water the shores of a strait are drawn.
constexpr double kShoreWidth = 2.2;

// A river as the map draws it: its water, and the stretch between its first and last corners, where it has banks.
struct RiverLine {
  River river;
  Curve banks;
  Curve water;
};

// The rivers that run through the view.
std::vector<RiverLine> RiversIn(const MapView& view) {
  std::vector<RiverLine> rivers;
  for (const auto& [river, course] : TheAtlas().rivers) {
    if (std::ranges::any_of(course, [&](Point point) { return Near(view, point); }))
      rivers.push_back({river, Rounded(Rounded(course)), RiverLineOf(course)});
  }
  return rivers;
}

void PaintLines(Canvas& canvas, const MapView& view) {
  for (const MapHex hex : view.Hexes()) {
    for (const int side : {0, 1, 2})
      canvas.Line(hex.Centre() + FirstCorner(side), hex.Centre() + FirstCorner(side + 1));
  }
  canvas.Stroke(Tone("grid"), 1, Ends::Square);
  for (const auto& [river, banks, water] : RiversIn(view)) {
    // A strait or a long lake is the sea's water between shores, as the map draws it.
    if (river == River::Impassable) {
      canvas.Polyline(banks)
          .Stroke(Tone("shore"), 2 * RiverReach(river) + kShoreWidth, Ends::Square)
          .Polyline(water)
          .Stroke(Tone("lake"), 2 * RiverReach(river));
    } else {
      canvas.Polyline(water).Stroke(Tone("river"), 2 * RiverReach(river));
    }
  }
  for (const Curve& track : TracksIn(view)) {
    canvas.Polyline(track)
        .Stroke(Tone("rail"), 1.3)
        .Polyline(track)
        .StrokeDashed(Tone("rail"), 2 * kTrackReach, {0.9, 9});
  }
}

// Its name would run into that of a larger neighbour.
bool IsSuburb(const Place& place) {
  return std::ranges::any_of(TheAtlas().places, [&](const Place& other) {
    return other.thousands > place.thousands && other.hex.y == place.hex.y && std::abs(other.hex.x - place.hex.x) <= 1;
  });
}

constexpr std::array<std::string_view, 3> kCityKinds = {"city", "urban", "heavy urban"};

// How densely built a city is, or the number of kinds for a town.
int DensityOf(const Place& place) {
  return static_cast<int>(std::ranges::find(kCityKinds, place.kind) - kCityKinds.begin());
}

bool IsCity(const Place& place) { return DensityOf(place) < std::ssize(kCityKinds); }

int TownSizeOf(const Place& place) { return place.thousands > 15 ? 2 : 1; }

// How far a name's box reaches beyond its letters: their rim and a hair of room.
constexpr double kNameRoom = 2.5;
// How much farther still a name keeps off the rivers and the sea, so that its letters stand clear of the water's edge.
constexpr double kWaterRoom = 2.5;
// How much nearer its own town's houses a name stands than any other's.
constexpr double kPlainlyNearer = 5;

// The ways of writing a place's name, the usual one first, in letters no smaller than `least`: below, above, to either
// side and at the corners, then below, above and beside slid a little along that side, and then all of these again in
// rings farther out, where the nearer ones are taken.
constexpr int kNameRings = 3;
constexpr int kSpotsInRing = 16;
constexpr double kRingStep = 10;

std::vector<PlaceName> NameSpots(Canvas& measure, const Place& place, double least) {
  const bool city = IsCity(place);
  const double usual = city ? 15 : 10.5;
  const double size = std::max(usual, least);
  const Face face = city ? Face::Bold : Face::Medium;
  std::vector<PlaceName> names;
  for (int ring = 0; ring < kNameRings; ++ring) {
    // Larger letters stand as far from the houses as the usual ones.
    const double below = (city ? 29 : 19) + (size - usual) * kCapitalHeight / 2 + ring * kRingStep;
    const double aside = (city ? 30 : 14) + ring * kRingStep;
    const std::array<std::pair<Point, Align>, kSpotsInRing> spots = {{
        {{0, below}, Align::Centre},
        {{0, -below}, Align::Centre},
        {{aside, 0}, Align::Left},
        {{-aside, 0}, Align::Right},
        {{aside * 0.8, below * 0.7}, Align::Left},
        {{-aside * 0.8, below * 0.7}, Align::Right},
        {{aside * 0.8, -below * 0.7}, Align::Left},
        {{-aside * 0.8, -below * 0.7}, Align::Right},
        // The same slid along their side of the town, where a railway or a river runs close past its middle.
        {{-aside * 0.5, below}, Align::Left},
        {{aside * 0.5, below}, Align::Right},
        {{-aside * 0.5, -below}, Align::Left},
        {{aside * 0.5, -below}, Align::Right},
        {{aside, below * 0.35}, Align::Left},
        {{-aside, below * 0.35}, Align::Right},
        {{aside, -below * 0.35}, Align::Left},
        {{-aside, -below * 0.35}, Align::Right},
    }};
    for (const auto& [offset, align] : spots) {
      PlaceName name{place.name, place.hex.Centre() + offset, {size, face, align}, {}};
      // Cairo leaves out the letters that lie far off its picture, so the name is measured in the middle of that one.
      const Point middle = measure.Bounds().Centre();
      const Box letters = measure.Text(name.text, middle, name.style).PathBounds();
      measure.DropPath();
      name.box =
          Box{letters.x - middle.x + name.at.x, letters.y - middle.y + name.at.y, letters.width, letters.height}.Inset(
              -kNameRoom);
      names.push_back(name);
    }
  }
  return names;
}

bool Holds(Box outer, Box inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() && inner.Bottom() <= outer.Bottom();
}

Box BoundsOf(const Curve& curve) {
  const auto [left, right] = std::ranges::minmax(curve, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(curve, {}, &Point::y);
  return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

// The shortest way across the gap between the two, or 0 where they meet.
double Gap(Box a, Box b) {
  return std::hypot(std::max({0.0, a.x - b.Right(), b.x - a.Right()}),
                    std::max({0.0, a.y - b.Bottom(), b.y - a.Bottom()}));
}

}  // namespace

Curve TrackOf(const Curve& railway) { return Rounded(Rounded(railway)); }

Curve RiverLineOf(const Curve& course) {
  Curve line = Rounded(Rounded(course));
  if (course.size() < 2) return line;
  // Where a river's last hexside points at the sea, the shore there is a bay, and the river runs on through it into
  // the sea, as the map's mouths do, instead of stopping short on dry land.
  const auto mouth = [](Point end, Point before) -> std::optional<Point> {
    if (TheAtlas().IsLand(HexAt(end + (end - before)))) return std::nullopt;
    return end + Unit(end - before) * kRiverMouth;
  };
  if (const auto out = mouth(course.front(), course[1])) line.insert(line.begin(), *out);
  if (const auto out = mouth(course.back(), course[course.size() - 2])) line.push_back(*out);
  return line;
}

double RiverReach(River river) {
  constexpr std::array kWidths = {2.2, 5.0, 8.0};
  return kWidths[static_cast<size_t>(river)] / 2;
}

Curve SymbolOf(const Place& place) {
  Curve outline = IsCity(place) ? CityOutline(DensityOf(place)) : TownOutline(TownSizeOf(place));
  for (Point& point : outline) point = point + place.hex.Centre();
  return outline;
}

namespace {

// The outlines of the sea's hexes in the view: a name written there would lie on the water or across the shore.
std::vector<Curve> SeaIn(const MapView& view) {
  std::vector<Curve> sea;
  for (const MapHex hex : view.Hexes()) {
    if (TheAtlas().IsLand(hex)) continue;
    Curve outline;
    for (int corner = 0; corner < kDirections; ++corner) outline.push_back(hex.Centre() + FirstCorner(corner));
    sea.push_back(outline);
  }
  return sea;
}

// The order in which a name gives up what it keeps clear of where no spot is clear of them all: first the boxes it
// gives way to, on the usual ring before a farther one, and only then, everywhere, the railways. The waters and the
// other places it never gives up. Each stage keeps from the most to the least of the wishes, on each ring in turn.
struct Stage {
  int most;
  int least;
};
constexpr std::array<Stage, 2> kGivingUp = {{{4, 3}, {2, 2}}};

}  // namespace

std::vector<PlaceName> PlaceNames(const MapView& view, Box shown, const std::vector<Curve>& keepClear,
                                  const std::vector<Box>& giveWay, double leastSize) {
  Canvas measure(600, 100);
  const std::vector<Curve> tracks = TracksIn(view);
  const std::vector<RiverLine> rivers = RiversIn(view);
  const std::vector<Curve> sea = SeaIn(view);
  std::vector<std::pair<const Place*, Curve>> symbols;
  std::vector<std::pair<const Place*, Box>> houses;
  for (const Place& place : TheAtlas().places) {
    if (!view.Shows(place.hex)) continue;
    symbols.emplace_back(&place, SymbolOf(place));
    houses.emplace_back(&place, BoundsOf(symbols.back().second));
  }
  std::vector<PlaceName> names;
  const auto name = [&](const Place& place) {
    using Test = std::function<bool(const PlaceName&)>;
    const auto clearOfMarks = [&](const PlaceName& name) {
      // Names keep a line apart, one above the other as one beside the other, or they read as one name, or each as
      // the other's.
      const auto meetsName = [&](const PlaceName& other) {
        return Meet(other.box.Inset(-std::max(other.style.size, name.style.size)), name.box);
      };
      const auto meetsArea = [&](const Curve& area) { return Meet(area, name.box); };
      // A name that is not plainly nearer its own town's houses than any other's may read as that town's.
      const double own = Gap(std::ranges::find(houses, &place, &std::pair<const Place*, Box>::first)->second, name.box);
      const auto nearer = [&](const auto& other) {
        return other.first != &place && Gap(other.second, name.box) < own + kPlainlyNearer;
      };
      return Holds(shown, name.box) && std::ranges::none_of(names, meetsName) &&
             std::ranges::none_of(keepClear, meetsArea) && std::ranges::none_of(houses, nearer);
    };
    const Test clearOfOtherPlaces = [&](const PlaceName& name) {
      const auto meetsSymbol = [&](const auto& symbol) {
        return symbol.first != &place && Meet(symbol.second, name.box);
      };
      return std::ranges::none_of(symbols, meetsSymbol);
    };
    const Test clearOfWater = [&](const PlaceName& name) {
      const auto meetsRiver = [&](const RiverLine& river) {
        return Crosses(river.water, name.box.Inset(-RiverReach(river.river) - kWaterRoom));
      };
      const Box reach = name.box.Inset(-kWaterRoom);
      return std::ranges::none_of(rivers, meetsRiver) &&
             std::ranges::none_of(sea, [&](const Curve& hex) { return Meet(hex, reach); });
    };
    const Test clearOfTracks = [&](const PlaceName& name) {
      const auto meetsTrack = [&](const Curve& track) { return Crosses(track, name.box.Inset(-kTrackReach)); };
      return std::ranges::none_of(tracks, meetsTrack);
    };
    const Test clearOfGiveWay = [&](const PlaceName& name) {
      return std::ranges::none_of(giveWay, [&](Box box) { return Meet(box, name.box); });
    };
    // What a name keeps clear of where it can, the most wanted first.
    const std::array wishes = {clearOfOtherPlaces, clearOfWater, clearOfTracks, clearOfGiveWay};
    const std::vector<PlaceName> spots = NameSpots(measure, place, leastSize);
    const auto fits = [&](const PlaceName& name, int kept) {
      return clearOfMarks(name) &&
             std::all_of(wishes.begin(), wishes.begin() + kept, [&](const Test& wish) { return wish(name); });
    };
    // A place that lies where the names end, in the dark band, is named beside it or not at all: a name farther out
    // would stand over empty ground.
    const int rings = place.hex.Centre().y > shown.Bottom() ? 1 : kNameRings;
    for (const Stage stage : kGivingUp) {
      for (int ring = 0; ring < rings; ++ring) {
        for (int kept = stage.most; kept >= stage.least; --kept) {
          const auto begin = spots.begin() + static_cast<std::ptrdiff_t>(ring * kSpotsInRing);
          const auto end = begin + kSpotsInRing;
          const auto spot = std::find_if(begin, end, [&](const PlaceName& name) { return fits(name, kept); });
          if (spot == end) continue;
          PlaceName& chosen = names.emplace_back(*spot);
          chosen.overTrack = !clearOfTracks(chosen);
          return;
        }
      }
    }
  };
  // A suburb's name comes after all the others, where room is left for it beside its larger neighbour's.
  // Only a town whose houses the picture shows is named: one past its edge would leave its name over empty ground.
  const auto inPicture = [&](const Place& place) {
    const Point at = place.hex.Centre();
    return view.Shows(place.hex) && at.x >= shown.x && at.x <= shown.Right() && at.y >= shown.y;
  };
  for (const bool suburbs : {false, true}) {
    for (const Place& place : TheAtlas().places) {
      if (inPicture(place) && IsSuburb(place) == suburbs) name(place);
    }
  }
  return names;
}

std::vector<MapHex> MapView::Hexes() const {
  std::vector<MapHex> hexes;
  for (int y = centre.y - kRowsAbove; y <= centre.y + kRowsBelow; ++y) {
    for (int x = centre.x - kColumnsAround; x <= centre.x + kColumnsAround; ++x) hexes.push_back({x, y});
  }
  return hexes;
}

bool MapView::Shows(MapHex hex) const {
  return std::abs(hex.x - centre.x) <= kColumnsAround && hex.y >= centre.y - kRowsAbove &&
         hex.y <= centre.y + kRowsBelow;
}

void PaintLand(Canvas& canvas, const MapView& view) {
  PaintGround(canvas, view);
  PaintLines(canvas, view);
  // A town's pale ground is the land's: whatever lies over the land lies over it too, and the houses stand on top.
  for (const Place& place : TheAtlas().places) {
    if (view.Shows(place.hex) && !IsCity(place)) {
      canvas.At(place.hex.Centre(), 1, [&] { PaintTownGlow(canvas, TownSizeOf(place)); });
    }
  }
}

void PaintPlaces(Canvas& canvas, const MapView& view, const std::vector<PlaceName>& names) {
  const Colour rim = Faded(Tone("symbol.paper"), 0.8);
  for (const Place& place : TheAtlas().places) {
    if (!view.Shows(place.hex)) continue;
    // A town's houses wear a thin rim of the names' paper, which keeps them clear on whatever lies over its ground.
    canvas.At(place.hex.Centre(), 1, [&] {
      IsCity(place) ? PaintCity(canvas, DensityOf(place), VariantOf(place.hex, kTerrainVariants), view.ground)
                    : PaintTownHouses(canvas, TownSizeOf(place), Rim{rim, 1});
    });
  }
  for (const PlaceName& name : names) {
    // A name that no side keeps off the railways wears a rim as wide as its room, hiding the track under it.
    canvas.Text(name.text, name.at, name.style)
        .FillOutlined(Tone("counter.ink"), rim, name.overTrack ? kNameRoom : 1.4);
  }
}

}  // namespace qv::art
