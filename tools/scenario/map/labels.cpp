#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>

#include "engine/text/unicode.h"
#include "game/data/city.h"
#include "game/data/map_text.h"
#include "scenario/map/layers.h"

namespace qv {
namespace {

constexpr struct {
  const char* column;
  int level;
} kZooms[] = {{"20%", 1}, {"40%", 2}, {"80%", 4}, {"100%", 5}, {"120%", 6}};

// The fonts are not at hand here, so texts are measured by the average letter. In pixels a point:
constexpr double kLetterWidth = 0.72;
constexpr double kLineHeight = 1.6;
constexpr int kDropBelowTown = 2;  // pixels a zoom level

struct Styles {
  NameIndex names{"label style"};
  std::map<int, int> pointsOfFont{{0, 0}};
};

std::uint32_t ColourAt(const Row& row, std::string_view column) {
  const std::string& text = row.Text(column);
  std::uint32_t colour = 0;
  const char* end = std::from_chars(text.data(), text.data() + text.size(), colour, 16).ptr;
  if (text.size() != 8 || end != text.data() + text.size()) row.Fail(Quoted(text) + " is not a colour, AARRGGBB");
  return colour;
}

Styles LoadStyles(const Content& content) {
  Styles styles;
  NameIndex fonts("font");
  for (const Row& row : content.Rows("map/label_fonts.txt")) {
    fonts.Add(row.Text("name"), row.Int("id", 1), row.place());
    styles.pointsOfFont[row.Int("id")] = row.Int("points", 1);
  }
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
    const int points = styles.pointsOfFont.at(gMapTextProfiles[profile].font[zoom.level]);
    const double left = -kLetterWidth * points * std::ssize(label.mtText) / 2;
    const double top = -kLineHeight * points / 2;
    label.mtOffsetX[zoom.level] = std::lround(left * std::cos(angle) - top * std::sin(angle));
    label.mtOffsetY[zoom.level] = std::lround(left * std::sin(angle) + top * std::cos(angle));
    label.mtAngle[zoom.level] = degrees;
  }
  return label;
}

const char* StyleOfLocation(const city_s& city) {
  const int terrain = gHexes[city.hex()].terrain;
  if (city.pop < 0) return "Air Base";
  if (terrain == kTerrainHeavyUrban) return "Heavy Urban";
  if (terrain == kTerrainUrban) return "Urban";
  return terrain == kTerrainCity ? "City" : "Town";
}

}  // namespace

void LoadLabels(const Content& content) {
  const Styles styles = LoadStyles(content);
  gMapTexts.clear();
  gMapTexts.push_back({});
  for (const Row& row : content.Rows("map/labels.txt")) {
    gMapTexts.push_back(CentredLabel(FromUtf8(row.Text("text")), row.Id("style", styles.names), row.HexAt("hex"),
                                     row.IntOr("angle", 0), styles));
  }

  const SourcePlace styleFile{content.Path("map/label_styles.txt")};
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.name.empty()) continue;
    const int profile = styles.names.IdOf(StyleOfLocation(city), styleFile);
    mapText_s label = CentredLabel(ToWide(city.name), profile, city.hex(), 0, styles);
    label.mtCity = id;
    for (const auto& zoom : kZooms) label.mtOffsetY[zoom.level] = kDropBelowTown * zoom.level;
    gMapTexts.push_back(std::move(label));
  }
}

}  // namespace qv
