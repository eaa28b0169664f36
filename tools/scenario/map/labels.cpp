#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/text/unicode.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/map_region.h"
#include "game/data/map_text.h"
#include "game/data/sides.h"
#include "game/rules/hex/hex_queries.h"
#include "scenario/map/label_metrics.h"
#include "scenario/map/layers.h"

namespace qv {
namespace {

constexpr struct {
  const char* column;
  int level;
} kZooms[] = {{"20%", 1}, {"40%", 2}, {"80%", 4}, {"100%", 5}, {"120%", 6}};

constexpr double kLabelMargin = 5;       // pixels either side of a town's name that the next name keeps clear of
constexpr int kFirstLevelWithPorts = 2;  // the game draws port symbols from the 40% zoom

// The counter of a unit on the town: its top lies 3 pixels a level and 3 more above the hex's centre, and it is
// as high as given at each level. From the 80% zoom the gap between that counter and those of the row below holds
// a name, whose capitals begin about a fifth of an em below the top of its line.
constexpr int kFirstLevelWithRoomBelowCounters = 4;
constexpr int CounterPixelsAt(int level) { return std::array{0, 9, 18, 0, 28, 36, 44}[level]; }
constexpr double kCapitalsBelowLineTop = 0.217;  // of an em
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// The built-up blocks of a town's art, about its hex's centre, in hex widths either way. Farther out than 80% a
// name is wider than a hex or two and cannot keep off them.
constexpr double kTownSymbolHalf = 0.2;
constexpr int kFirstLevelClearOfSymbols = 4;

// The port symbol of tools/art, a disc in the upper right of its hex, beside a counter's corner: its radius in hex
// widths and pixels, how far it lies above the hex's centre in hex widths, and the pixels between it and the hex's
// right edge.
constexpr double kPortRadius = 0.1;
constexpr double kPortRadiusPixels = 2.6;
constexpr double kPortUp = 0.22;
constexpr double kPortInsideEdge = 0.5;

// The campaign's victory label of a city: its name, points and capture bonus on a dark plate whose bottom lies at the
// top of the town's counters, three pixels a level and three more above the hex's centre. The name and bonus are in
// FONT_HEADER, the points of a larger city in FONT_MEDIUM.
constexpr int kMostPointsOfMinorCity = 10;
constexpr int kPlateGap = 4;     // pixels between the parts
constexpr int kPlateBorder = 3;  // pixels of plate beside the text
constexpr std::u16string_view kLongestBonus = u"+6";

struct VictoryPlate {
  Hex hex;
  std::u16string name;
  int points;
};

struct Styles {
  explicit Styles(const Content& content) : metrics(content) {}

  NameIndex names{"label style"};
  LabelMetrics metrics;

  int FontOf(const mapText_s& label, int level) const { return gMapTextProfiles[label.mtProfile].font[level]; }
  int Width(const mapText_s& label, int level) const { return metrics.Width(FontOf(label, level), label.mtText); }
  int Height(const mapText_s& label, int level) const { return metrics.LineHeight(FontOf(label, level)); }
};

std::uint32_t ColourAt(const Row& row, std::string_view column) {
  const std::string& text = row.Text(column);
  std::uint32_t colour = 0;
  const char* end = std::from_chars(text.data(), text.data() + text.size(), colour, 16).ptr;
  if (text.size() != 8 || end != text.data() + text.size()) row.Fail(Quoted(text) + " is not a colour, AARRGGBB");
  return colour;
}

Styles LoadStyles(const Content& content) {
  Styles styles(content);
  NameIndex fonts("font");
  for (const Row& row : content.Rows("map/label_fonts.txt")) fonts.Add(row.Text("name"), row.Int("id", 1), row.place());
  gMapTextProfiles.clear();
  for (const Row& row : content.Rows("map/label_styles.txt")) {
    const int id = row.Int("id", 1, kMapTextProfileSlots - 1);
    styles.names.Add(row.Text("name"), id, row.place());
    mapTextProfile_s& profile = gMapTextProfiles[id];
    profile.id = id;
    row.Store("name", profile.name);
    profile.outlineColor = ColourAt(row, "shadow");
    for (const auto& [column, level] : kZooms) {
      profile.font[level] = row.IdOr(column, fonts, 0);
      profile.color[level] = ColourAt(row, "colour");
    }
  }
  return styles;
}

// A text is drawn from its top left corner and turned about it.
mapText_s CentredLabel(std::u16string text, int profile, Hex hex, int degrees, const Styles& styles) {
  mapText_s label{.mtText = std::move(text), .mtProfile = profile, .mtHX = hex.x, .mtHY = hex.y};
  const double angle = degrees * std::numbers::pi / 180;
  for (const auto& zoom : kZooms) {
    label.mtAngle[zoom.level] = degrees;
    if (styles.FontOf(label, zoom.level) < 1) continue;
    const double left = -styles.Width(label, zoom.level) / 2.0;
    const double top = -styles.Height(label, zoom.level) / 2.0;
    label.mtOffsetX[zoom.level] = std::lround(left * std::cos(angle) - top * std::sin(angle));
    label.mtOffsetY[zoom.level] = std::lround(left * std::sin(angle) + top * std::cos(angle));
  }
  return label;
}

// Where a label lies on the map at a zoom, in pixels from the map's corner.
struct Box {
  double left, top, right, bottom;

  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

// The centre of a hex at a zoom: hexes lie ten pixels a level apart both ways, odd rows shifted by half.
std::pair<double, double> HexCentreAt(int level, Hex hex) {
  const double cell = 10.0 * level;
  return {cell * hex.x + (hex.y % 2 == 1 ? cell / 2 : 0), cell * hex.y};
}

Box BoxAt(const mapText_s& label, int level, const Styles& styles) {
  const auto [x, y] = HexCentreAt(level, {label.mtHX, label.mtHY});
  const double left = x + label.mtOffsetX[level];
  const double top = y + label.mtOffsetY[level];
  return {left - kLabelMargin, top, left + styles.Width(label, level) + kLabelMargin,
          top + styles.Height(label, level)};
}

// The square round a town's port symbol at a zoom.
Box PortBoxAt(Hex hex, int level) {
  const double cell = 10.0 * level;
  const auto [x, y] = HexCentreAt(level, hex);
  const double radius = kPortRadiusPixels + kPortRadius * cell;
  const double across = x + cell / 2 - radius - kPortInsideEdge;
  const double down = y - kPortUp * cell;
  return {across - radius, down - radius, across + radius, down + radius};
}

// The square round a town's symbol at a zoom.
Box TownSymbolBoxAt(Hex hex, int level) {
  const double half = kTownSymbolHalf * 10.0 * level;
  const auto [x, y] = HexCentreAt(level, hex);
  return {x - half, y - half, x + half, y + half};
}

// Where a victory city's label draws at a zoom.
Box PlateBoxAt(const VictoryPlate& plate, int level, const LabelMetrics& metrics) {
  const int pointsFont = plate.points > kMostPointsOfMinorCity ? FONT_MEDIUM : FONT_HEADER;
  const std::string digits = std::to_string(plate.points);
  const double width = metrics.Width(FONT_HEADER, plate.name) + metrics.Width(pointsFont, FromUtf8(digits)) +
                       metrics.Width(FONT_HEADER, kLongestBonus) + 2 * kPlateGap + 2 * kPlateBorder;
  const double height = std::max(metrics.LineHeight(FONT_HEADER), metrics.LineHeight(pointsFont));
  const auto [x, y] = HexCentreAt(level, plate.hex);
  const double bottom = y - 3 * level - 3;
  return {x - width / 2, bottom - height, x + width / 2, bottom};
}

// The places that a label may take when its own, centred under its town, is taken: beside the town to the east and
// to the west, level with the town and then on the line of its own place, then above and below the town. Level with
// the town comes first so that a name beside it is not read as that of the town in the row below.
std::vector<std::pair<int, int>> OtherPlaces(const mapText_s& label, int level, const Styles& styles) {
  const int width = styles.Width(label, level);
  const int height = styles.Height(label, level);
  const int clear = std::lround(0.45 * 10 * level);  // from the centre to beside the town's symbol
  const int line = label.mtOffsetY[level];
  return {{clear, -height / 2},   {-clear - width, -height / 2}, {clear, line},
          {-clear - width, line}, {-width / 2, -clear - height}, {-width / 2, clear}};
}

double OverlapArea(const Box& a, const Box& b) {
  const double width = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return width > 0 && height > 0 ? width * height : 0;
}

// One of the map's own labels, of a sea, a river or a land, as it lies turned at a zoom: its corners, clockwise from
// the top left one, about which the game turns it.
struct TurnedBox {
  std::array<std::pair<double, double>, 4> corners;

  Box Bounds() const {
    Box bounds{corners[0].first, corners[0].second, corners[0].first, corners[0].second};
    for (const auto& [x, y] : corners) {
      bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x),
                std::max(bounds.bottom, y)};
    }
    return bounds;
  }

  // Whether it meets an upright box: it does unless the box's own axes or those of this one part their shadows.
  bool Meets(const Box& box) const {
    if (!Bounds().Overlaps(box)) return false;
    const std::array<std::pair<double, double>, 4> upright{
        {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
    for (int edge = 0; edge < 2; ++edge) {
      const double ax = corners[edge + 1].second - corners[edge].second;
      const double ay = corners[edge].first - corners[edge + 1].first;
      const auto shadow = [ax, ay](const auto& points) {
        std::pair<double, double> range{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
        for (const auto& [x, y] : points) {
          range = {std::min(range.first, ax * x + ay * y), std::max(range.second, ax * x + ay * y)};
        }
        return range;
      };
      const auto [lowA, highA] = shadow(corners);
      const auto [lowB, highB] = shadow(upright);
      if (highA <= lowB || highB <= lowA) return false;
    }
    return true;
  }
};

TurnedBox TurnedBoxAt(const mapText_s& label, int level, const Styles& styles) {
  const auto [x, y] = HexCentreAt(level, {label.mtHX, label.mtHY});
  const double angle = label.mtAngle[level] * std::numbers::pi / 180;
  const double along = styles.Width(label, level);
  const double across = styles.Height(label, level);
  const double left = x + label.mtOffsetX[level];
  const double top = y + label.mtOffsetY[level];
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return {{{{left, top},
            {left + along * c, top + along * s},
            {left + along * c - across * s, top + along * s + across * c},
            {left - across * s, top + across * c}}}};
}

// A label of the map's own that would cross a town's name or a victory label at a zoom slides along its own line, so
// that a river's stays on its river, to the nearest place clear of them within a fifth of its length. One that finds
// none stays centred on its hex.
void KeepMapLabelsOffTownNames(std::vector<mapText_s>& mapLabels, const std::vector<mapText_s>& towns,
                               const std::vector<VictoryPlate>& plates, const Styles& styles) {
  for (const auto& [column, level] : kZooms) {
    std::vector<Box> names;
    for (const mapText_s& town : towns) {
      if (styles.FontOf(town, level) > 0) names.push_back(BoxAt(town, level, styles));
    }
    for (const VictoryPlate& plate : plates) names.push_back(PlateBoxAt(plate, level, styles.metrics));
    const auto crosses = [&](const mapText_s& label) {
      const TurnedBox turned = TurnedBoxAt(label, level, styles);
      return std::ranges::any_of(names, [&turned](const Box& name) { return turned.Meets(name); });
    };
    for (mapText_s& label : mapLabels) {
      if (styles.FontOf(label, level) < 1 || !crosses(label)) continue;
      const double angle = label.mtAngle[level] * std::numbers::pi / 180;
      const std::pair centred{label.mtOffsetX[level], label.mtOffsetY[level]};
      const int farthest = styles.Width(label, level) / 5;
      bool clear = false;
      for (int distance = 1; distance <= farthest && !clear; ++distance) {
        for (const int slide : {distance, -distance}) {
          label.mtOffsetX[level] = centred.first + static_cast<int>(std::lround(slide * std::cos(angle)));
          label.mtOffsetY[level] = centred.second + static_cast<int>(std::lround(slide * std::sin(angle)));
          if ((clear = !crosses(label))) break;
        }
      }
      if (!clear) std::tie(label.mtOffsetX[level], label.mtOffsetY[level]) = centred;
    }
  }
}

// A larger place's label comes first, and a smaller one that would run into a label already placed at a zoom, into
// a port symbol or into a victory city's label, moves beside its town, to the first place that is free or else to the
// one that it shares least. A name moved aside also keeps off the symbols of other towns, lest it be read as theirs.
void KeepTownLabelsApart(std::vector<mapText_s>& labels, const Styles& styles, const std::set<CityId>& ports,
                         const std::vector<VictoryPlate>& plates) {
  std::ranges::stable_sort(labels, [](const mapText_s& a, const mapText_s& b) {
    if (a.mtProfile != b.mtProfile) return a.mtProfile < b.mtProfile;
    return gCities[a.mtCity].pop > gCities[b.mtCity].pop;
  });
  for (const auto& [column, level] : kZooms) {
    std::vector<Box> placed;
    if (level >= kFirstLevelWithPorts) {
      for (const CityId city : ports) placed.push_back(PortBoxAt(gCities[city].hex(), level));
    }
    for (const VictoryPlate& plate : plates) placed.push_back(PlateBoxAt(plate, level, styles.metrics));
    std::vector<Box> symbols;
    for (const mapText_s& label : labels) {
      if (level >= kFirstLevelClearOfSymbols && gCities[label.mtCity].pop >= 0) {
        symbols.push_back(TownSymbolBoxAt({label.mtHX, label.mtHY}, level));
      }
    }
    const auto sharedWith = [](const Box& box, const std::vector<Box>& boxes) {
      double area = 0;
      for (const Box& other : boxes) area += OverlapArea(box, other);
      return area;
    };
    for (mapText_s& label : labels) {
      if (gMapTextProfiles[label.mtProfile].font[level] < 1) continue;
      const auto shared = [&](const Box& box) { return sharedWith(box, placed); };
      Box box = BoxAt(label, level, styles);
      double least = shared(box);
      std::pair<int, int> best{label.mtOffsetX[level], label.mtOffsetY[level]};
      for (const auto& offsets : OtherPlaces(label, level, styles)) {
        if (least == 0) break;
        mapText_s moved = label;
        std::tie(moved.mtOffsetX[level], moved.mtOffsetY[level]) = offsets;
        const Box other = BoxAt(moved, level, styles);
        if (const double area = shared(other) + sharedWith(other, symbols); area < least) {
          least = area;
          best = offsets;
          box = other;
        }
      }
      std::tie(label.mtOffsetX[level], label.mtOffsetY[level]) = best;
      placed.push_back(box);
    }
  }
  std::ranges::stable_sort(labels, {}, &mapText_s::mtCity);
}

// The victory cities of the campaigns, whose labels the map shares with the names of the towns.
std::vector<VictoryPlate> CampaignVictoryPlates(const Content& content) {
  std::vector<VictoryPlate> plates;
  for (const Row& scenario : content.Rows("scenarios/scenarios.txt")) {
    if (scenario.Text("kind") != "campaign") continue;
    for (const Row& row : content.Rows("scenarios/" + scenario.Text("folder") + "/victory_cities.txt")) {
      for (const std::string& name : row.List("places")) {
        const city_s& city = gCities[content.places.IdOf(name, row.place())];
        plates.push_back({city.hex(), ToWide(city.name), row.Int("points")});
      }
    }
  }
  return plates;
}

// Whatever a scenario's limits, the map lays a dark shade over the land of theatre boxes and over neutral land, but
// for a lighter one over land that is neutral through and through.
bool IsLandDarkenedOutOfPlay(Hex hex) {
  if (gMapRegions.get(gHexes.get(hex).region).theaterBox > 0) return true;
  const bool neutral = HexController(hex) == kSideAlliedControl && HexOwner(hex) == kSideAlliedControl;
  return !IsPlayingSide(HexOwner(hex)) && !neutral;
}

// A country's name on land that the map darkens as out of play takes the light style made for that shade.
void LightenNamesOfLandsOutOfPlay(std::vector<mapText_s>& labels, const Styles& styles, const SourcePlace& file) {
  const int country = styles.names.IdOf("Country", file);
  const int shaded = styles.names.IdOf("Shaded Country", file);
  // The labels were laid out in the fonts of their style.
  if (gMapTextProfiles[country].font != gMapTextProfiles[shaded].font) {
    file.Fail("\"Shaded Country\" needs the fonts of \"Country\"");
  }
  for (mapText_s& label : labels) {
    if (label.mtProfile == country && IsLandDarkenedOutOfPlay({label.mtHX, label.mtHY})) label.mtProfile = shaded;
  }
}

const char* StyleOfLocation(const city_s& city) {
  const int terrain = gHexes[city.hex()].terrain;
  if (city.pop < 0) return "Air Base";
  if (terrain == kTerrainHeavyUrban) return "Heavy Urban";
  if (terrain == kTerrainUrban) return "Urban";
  return terrain == kTerrainCity ? "City" : "Town";
}

}  // namespace

int TownNameDrop(int level, int points) {
  if (level < kFirstLevelWithRoomBelowCounters) return 2 * level;
  const int counterBottom = CounterPixelsAt(level) - 3 * level - 3;
  return counterBottom + 1 - static_cast<int>(std::lround(kCapitalsBelowLineTop * points * kPixelsPerPoint));
}

void LoadLabels(const Content& content) {
  const Styles styles = LoadStyles(content);
  std::vector<mapText_s> mapLabels;
  for (const Row& row : content.Rows("map/labels.txt")) {
    mapLabels.push_back(CentredLabel(FromUtf8(row.Text("text")), row.Id("style", styles.names), row.HexAt("hex"),
                                     row.IntOr("angle", 0), styles));
  }

  const SourcePlace styleFile{content.Path("map/label_styles.txt")};
  LightenNamesOfLandsOutOfPlay(mapLabels, styles, styleFile);
  std::vector<mapText_s> towns;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.name.empty()) continue;
    const int profile = styles.names.IdOf(StyleOfLocation(city), styleFile);
    mapText_s label = CentredLabel(ToWide(city.name), profile, city.hex(), 0, styles);
    label.mtCity = id;
    for (const auto& zoom : kZooms) {
      const int font = styles.FontOf(label, zoom.level);
      label.mtOffsetY[zoom.level] = TownNameDrop(zoom.level, font > 0 ? styles.metrics.Points(font) : 0);
    }
    towns.push_back(std::move(label));
  }
  std::set<CityId> ports;
  for (const Town& town : content.towns) {
    if (town.port > 0) ports.insert(town.city);
  }
  const std::vector<VictoryPlate> plates = CampaignVictoryPlates(content);
  KeepTownLabelsApart(towns, styles, ports, plates);
  KeepMapLabelsOffTownNames(mapLabels, towns, plates, styles);

  gMapTexts.clear();
  gMapTexts.push_back({});
  for (mapText_s& label : mapLabels) gMapTexts.push_back(std::move(label));
  for (mapText_s& label : towns) gMapTexts.push_back(std::move(label));
}

}  // namespace qv
