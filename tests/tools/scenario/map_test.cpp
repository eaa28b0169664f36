#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/hex_grid.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/clear.h"
#include "game/data/hex_art.h"
#include "game/data/map_region.h"
#include "game/data/map_text.h"
#include "scenario/map/label_metrics.h"
#include "scenario/map/layers.h"
#include "scenario/map/load_map.h"

namespace qv {
namespace {

struct Extent {
  double left, top, right, bottom;
};

// The shipped map, which none of the tests changes.
class ShippedMapTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ClearGameData();
    content = std::make_unique<Content>(QUORVANE_CONTENT);
    LoadMap(*content);
    metrics = std::make_unique<LabelMetrics>(*content);
  }
  static void TearDownTestSuite() { ClearGameData(); }

  static const city_s& Place(std::string_view name) { return gCities[content->places.IdOf(name, {})]; }

  // Where a label draws at a zoom, in pixels from its town's centre, measured in its font as the game measures it.
  static Extent ExtentAt(const mapText_s& label, int level) {
    const int font = gMapTextProfiles[label.mtProfile].font[level];
    const double left = label.mtOffsetX[level];
    const double top = label.mtOffsetY[level];
    return {left, top, left + metrics->Width(font, label.mtText), top + metrics->LineHeight(font)};
  }
  static bool HasFontAt(const mapText_s& label, int level) { return gMapTextProfiles[label.mtProfile].font[level] > 0; }

  static inline std::unique_ptr<Content> content;
  static inline std::unique_ptr<LabelMetrics> metrics;
};

std::set<std::pair<int, int>> ReachedByOwnRail(Hex start, Side side) {
  std::set<std::pair<int, int>> reached;
  for (std::vector<Hex> open{start}; !open.empty();) {
    const Hex hex = open.back();
    open.pop_back();
    if (gHexControl[hex].owner != side || !reached.emplace(hex.x, hex.y).second) continue;
    for (int direction = 0; direction < kDirectionCount; ++direction) {
      if (gHexes[hex].rail[side] >> direction & 1) open.push_back(HexNeighbor(hex, direction));
    }
  }
  return reached;
}

TEST_F(ShippedMapTest, LiesAsTheRulesExpect) {
  EXPECT_EQ(gCities[kCityBerlin].hex(), (Hex{138, 171}));
  EXPECT_EQ(gCities[kCityMoscow].hex(), (Hex{229, 122}));
  EXPECT_EQ(gCities[kCityLeningrad].hex(), (Hex{195, 102}));
  EXPECT_EQ(gHexes(251, 202).impassableRiver, 1 << kEast);
  EXPECT_EQ(gMapRegions[gHexes[gCities[kCitySevastopol].hex()].region].name, "Crimea");
  EXPECT_GE(content->towns.size() + content->airfields.size(), 1500u);

  // Where reinforcements arrive by default.
  EXPECT_EQ(gHexes(203, 225).nation, kNationRumania);
  EXPECT_EQ(gHexes(167, 208).nation, kNationHungary);
  EXPECT_EQ(gHexes(167, 204).nation, kNationSlovakia);
}

// Moscow's suburbs stand in the hexes either side of it; their names go beside their towns, not over Moscow's.
TEST_F(ShippedMapTest, SuburbsAreLabelledBesideTheirCity) {
  const auto labelOf = [](std::string_view town) {
    const CityId city = content->places.IdOf(town, {});
    for (const mapText_s& label : gMapTexts) {
      if (label.mtCity == city) return label;
    }
    ADD_FAILURE() << town;
    return mapText_s{};
  };
  const mapText_s west = labelOf("Kuntsevo");
  const mapText_s moscow = labelOf("Moscow");
  const mapText_s east = labelOf("Perovo");
  for (const int level : {2, 4, 5}) {
    // Hexes in a row lie ten pixels a level apart, and letters are at least five pixels wide at these sizes.
    const int hex = 10 * level;
    const int moscowLeft = moscow.mtOffsetX[level];
    const int moscowRight = moscowLeft + 5 * 6;
    EXPECT_LE(west.mtOffsetX[level] - hex + 5 * 8, moscowLeft) << level;
    EXPECT_GE(east.mtOffsetX[level] + hex, moscowRight) << level;
    // Each is level with its own town: its line begins above the town's centre, by less than half a hex.
    for (const mapText_s* suburb : {&west, &east}) {
      EXPECT_LT(suburb->mtOffsetY[level], 0) << level;
      EXPECT_GT(suburb->mtOffsetY[level], -hex / 2) << level;
    }
  }
}

// From the 40% zoom the game draws a port's anchor in the upper right of its hex; a port town's name keeps clear of it.
TEST_F(ShippedMapTest, PortTownsAreLabelledClearOfTheirAnchor) {
  for (const char* town : {"Pillau", "Danzig", "Memel"}) {
    const CityId city = content->places.IdOf(town, {});
    const mapText_s* label = nullptr;
    for (const mapText_s& text : gMapTexts) {
      if (text.mtCity == city) label = &text;
    }
    ASSERT_NE(label, nullptr) << town;
    for (const int level : {2, 4, 5, 6}) {
      if (!HasFontAt(*label, level)) continue;
      // The anchor's disc, with a radius of 2.6 pixels and a tenth of a hex, lies half a pixel inside the hex's
      // right edge and is centred 0.22 of a hex above its centre.
      const double hex = 10.0 * level;
      const double radius = 2.6 + 0.1 * hex;
      const double across = hex / 2 - radius - 0.5;
      const auto [left, top, right, bottom] = ExtentAt(*label, level);
      const bool clear = left >= across + radius || right <= across - radius || top >= -0.22 * hex + radius ||
                         bottom <= -0.22 * hex - radius;
      EXPECT_TRUE(clear) << town << " " << level << ": " << left << "," << top;
    }
  }
}

// From the 80% zoom a town's name lies in the gap between a counter on its town and the counters of the row below:
// the game draws a counter from 3 pixels a level and 3 more above the hex's centre, 28, 36 and 44 pixels high, and the
// capitals of a name begin a fifth of an em below the top of its line and end seven tenths of an em lower.
TEST_F(ShippedMapTest, TownNamesLieBetweenTheRowsOfCounters) {
  const struct {
    int level, points;
    double counterBottom, nextRowTop;
  } zooms[] = {{4, 8, 13, 25}, {5, 10, 18, 32}, {6, 10, 23, 39}};
  const CityId lublin = content->places.IdOf("Lublin", {});
  for (const mapText_s& label : gMapTexts) {
    if (label.mtCity != lublin) continue;
    for (const auto& zoom : zooms) {
      const double em = zoom.points * 96.0 / 72.0;
      const double capitalsTop = label.mtOffsetY[zoom.level] + 0.2 * em;
      const double baseline = capitalsTop + 0.71 * em;
      EXPECT_GE(capitalsTop, zoom.counterBottom) << zoom.level;
      EXPECT_LE(baseline, zoom.nextRowTop) << zoom.level;
    }
    return;
  }
  FAIL() << "Lublin has no label";
}

// Shlisselburg's name, which Leningrad's victory label pushes aside, stays level with its town rather than dropping
// towards Mga in the row below.
TEST_F(ShippedMapTest, ANamePushedAsideStaysNearerItsOwnTown) {
  const CityId shlisselburg = content->places.IdOf("Shlisselburg", {});
  for (const mapText_s& label : gMapTexts) {
    if (label.mtCity != shlisselburg) continue;
    for (const int level : {4, 5, 6}) {
      const double hex = 10.0 * level;
      const auto [left, top, right, bottom] = ExtentAt(label, level);
      const auto distance = [&](double x, double y) {
        return std::hypot(std::max({left - x, 0.0, x - right}), std::max({top - y, 0.0, y - bottom}));
      };
      // Mga lies in the next row, half a hex east.
      EXPECT_LT(distance(0, 0), distance(hex / 2, hex)) << level;
    }
    return;
  }
  FAIL() << "Shlisselburg has no label";
}

TEST_F(ShippedMapTest, TownNamesClearTheCampaignsVictoryLabels) {
  // Danzig's "Danzig 10 +6" lies on a plate 3 pixels wider either side than its parts and their 2 gaps of 4, all in
  // FONT_HEADER, centred on Danzig and ending 3 pixels a level and 3 more above its centre. Gotenhafen lies 15
  // pixels a level west and 10 north of Danzig.
  const double plateWidth = metrics->Width(FONT_HEADER, u"Danzig") + metrics->Width(FONT_HEADER, u"10") +
                            metrics->Width(FONT_HEADER, u"+6") + 2 * 4 + 2 * 3;
  const double plateHeight = metrics->LineHeight(FONT_HEADER);
  const CityId gotenhafen = content->places.IdOf("Gotenhafen", {});
  const mapText_s* label = nullptr;
  for (const mapText_s& text : gMapTexts) {
    if (text.mtCity == gotenhafen) label = &text;
  }
  ASSERT_NE(label, nullptr);
  for (const int level : {4, 5, 6}) {
    const double plateBottom = 10.0 * level - 3 * level - 3;
    const Extent plate{15.0 * level - plateWidth / 2, plateBottom - plateHeight, 15.0 * level + plateWidth / 2,
                       plateBottom};
    const auto [left, top, right, bottom] = ExtentAt(*label, level);
    const bool overlaps = left < plate.right && plate.left < right && top < plate.bottom && plate.top < bottom;
    EXPECT_FALSE(overlaps) << "level " << level << ": " << left << "," << top;
  }
}

// Where the names of the towns and the campaign's victory labels lie on the whole map at a zoom, in its pixels.
struct PlacedText {
  std::string what;
  Extent box;
};

// With a gap, two names on one line must keep at least that much space between them.
bool Touch(const Extent& a, const Extent& b, double gap = 0) {
  return a.left <= b.right + gap && b.left <= a.right + gap && a.top < b.bottom && b.top < a.bottom;
}

// Two names on one line closer than this read as one. At the two far zooms the towns crowd too closely for it.
constexpr double kNameGap = 8;
constexpr int kFirstLevelWithNameGap = 4;

// No two towns' names run into each other or into a victory label anywhere on the map, at any zoom, and from the 80%
// zoom two names side by side keep apart by more than a word space. A victory label is taken with its longest capture
// bonus, "+6".
TEST_F(ShippedMapTest, NoTwoTownNamesTouchEachOtherOrAVictoryLabel) {
  std::vector<std::pair<const city_s*, int>> victoryCities;
  for (const Row& scenario : content->Rows("scenarios/scenarios.txt")) {
    if (scenario.Text("kind") != "campaign") continue;
    for (const Row& row : content->Rows("scenarios/" + scenario.Text("folder") + "/victory_cities.txt")) {
      for (const std::string& name : row.List("places")) victoryCities.push_back({&Place(name), row.Int("points")});
    }
  }
  ASSERT_FALSE(victoryCities.empty());
  for (const int level : {1, 2, 4, 5, 6}) {
    const double cell = 10.0 * level;
    const auto centre = [cell](int x, int y) { return std::pair{cell * x + (y % 2 == 1 ? cell / 2 : 0), cell * y}; };
    std::vector<PlacedText> names;
    for (const mapText_s& label : gMapTexts) {
      if (label.mtCity < 1 || !HasFontAt(label, level)) continue;
      const auto [x, y] = centre(label.mtHX, label.mtHY);
      const Extent box = ExtentAt(label, level);
      names.push_back({gCities[label.mtCity].name.str(), {x + box.left, y + box.top, x + box.right, y + box.bottom}});
    }
    std::vector<PlacedText> plates;
    for (const auto& [city, points] : victoryCities) {
      const int pointsFont = points > 10 ? FONT_MEDIUM : FONT_HEADER;
      const double width = metrics->Width(FONT_HEADER, ToWide(city->name)) +
                           metrics->Width(pointsFont, ToWide(std::to_string(points))) +
                           metrics->Width(FONT_HEADER, u"+6") + 2 * 4 + 2 * 3;
      const double height = std::max(metrics->LineHeight(FONT_HEADER), metrics->LineHeight(pointsFont));
      const auto [x, y] = centre(city->x, city->y);
      const double bottom = y - 3 * level - 3;
      plates.push_back(
          {city->name.str() + "'s victory label", {x - width / 2, bottom - height, x + width / 2, bottom}});
    }
    for (size_t i = 0; i < names.size(); ++i) {
      for (size_t j = i + 1; j < names.size(); ++j) {
        EXPECT_FALSE(Touch(names[i].box, names[j].box, level >= kFirstLevelWithNameGap ? kNameGap : 0))
            << "level " << level << ": " << names[i].what << ", " << names[j].what;
      }
      for (const PlacedText& plate : plates) {
        EXPECT_FALSE(Touch(names[i].box, plate.box))
            << "level " << level << ": " << names[i].what << ", " << plate.what;
      }
    }
  }
}

// The map's own labels, of seas, rivers and lands, lie turned along their angle; no town's name crosses one.
TEST_F(ShippedMapTest, TownNamesKeepOffTheLabelsOfSeasRiversAndLands) {
  for (const int level : {1, 2, 4, 5, 6}) {
    const double cell = 10.0 * level;
    const auto centre = [cell](int x, int y) { return std::pair{cell * x + (y % 2 == 1 ? cell / 2 : 0), cell * y}; };
    std::vector<std::pair<const mapText_s*, std::array<std::pair<double, double>, 4>>> turned;
    for (const mapText_s& label : gMapTexts) {
      if (label.mtCity > 0 || label.mtProfile < 1 || !HasFontAt(label, level)) continue;
      const auto [x, y] = centre(label.mtHX, label.mtHY);
      const Extent box = ExtentAt(label, level);
      const double angle = label.mtAngle[level] * 3.14159265358979 / 180;
      const double c = std::cos(angle), s = std::sin(angle);
      const double w = box.right - box.left, h = box.bottom - box.top;
      const double ox = x + box.left, oy = y + box.top;
      turned.push_back(
          {&label,
           {{{ox, oy}, {ox + w * c, oy + w * s}, {ox + w * c - h * s, oy + w * s + h * c}, {ox - h * s, oy + h * c}}}});
    }
    ASSERT_FALSE(turned.empty());
    for (const mapText_s& label : gMapTexts) {
      if (label.mtCity < 1 || !HasFontAt(label, level)) continue;
      const auto [x, y] = centre(label.mtHX, label.mtHY);
      const Extent e = ExtentAt(label, level);
      const std::array<std::pair<double, double>, 4> name{
          {{x + e.left, y + e.top}, {x + e.right, y + e.top}, {x + e.right, y + e.bottom}, {x + e.left, y + e.bottom}}};
      for (const auto& [other, corners] : turned) {
        // Two convex shapes meet unless the edges of one give an axis on which their shadows part.
        bool parted = false;
        for (const auto* shape : {&corners, &name}) {
          for (int edge = 0; edge < 2 && !parted; ++edge) {
            const double ax = (*shape)[edge + 1].second - (*shape)[edge].second;
            const double ay = (*shape)[edge].first - (*shape)[edge + 1].first;
            double lowA = 1e18, highA = -1e18, lowB = 1e18, highB = -1e18;
            for (const auto& [px, py] : corners)
              lowA = std::min(lowA, ax * px + ay * py), highA = std::max(highA, ax * px + ay * py);
            for (const auto& [px, py] : name)
              lowB = std::min(lowB, ax * px + ay * py), highB = std::max(highB, ax * px + ay * py);
            parted = highA <= lowB || highB <= lowA;
          }
        }
        EXPECT_TRUE(parted) << "level " << level << ": " << gCities[label.mtCity].name.str() << " crosses "
                            << ToUtf8(other->mtText);
      }
    }
  }
}

// Finland stands in a theatre box and Sweden is neutral: the map lays a dark shade over them, on which a country's
// name is written light.
TEST_F(ShippedMapTest, CountryNamesAreLightOnLandThatTheMapDarkens) {
  const auto styleOf = [](std::u16string_view name) {
    const auto label = std::ranges::find(gMapTexts, name, &mapText_s::mtText);
    return label == gMapTexts.end() ? std::string() : std::string(gMapTextProfiles[label->mtProfile].name.view());
  };
  EXPECT_EQ(styleOf(u"FINLAND"), "Shaded Country");
  EXPECT_EQ(styleOf(u"SWEDEN"), "Shaded Country");
  EXPECT_EQ(styleOf(u"ESTONIA"), "Country");
  EXPECT_EQ(styleOf(u"Valday Hills"), "Land") << "only the names of countries";
}

TEST_F(ShippedMapTest, EachSidesRailReachesItsTownsOnTheFrontier) {
  const struct {
    Side side;
    const char* source;
    std::vector<const char*> towns;
  } networks[] = {
      {kSideAxis,
       "Berlin",
       {"Memel", "Ebenrode", "Suwalki", "Biala Podlaska", "Chelm", "Jaroslaw", "Ungvár", "Iasi", "Galati"}},
      {kSideSoviet,
       "Chelyabinsk",
       {"Leningrad", "Liepaja", "Taurage", "Augustow", "Brest-Litovsk", "Przemysl", "Chernovtsy", "Sevastopol",
        "Baku"}},
  };
  for (const auto& [side, source, towns] : networks) {
    const auto reached = ReachedByOwnRail(Place(source).hex(), side);
    for (const char* town : towns) EXPECT_TRUE(reached.contains({Place(town).x, Place(town).y})) << town;
  }
}

TEST_F(ShippedMapTest, PortsLieOnASea) {
  const std::set<std::string> behindCrossings{"Astrakhan", "Bremen", "Hamburg",
                                              "L\xFC"
                                              "beck",
                                              "Stettin"};
  for (const Town& town : content->towns) {
    const city_s& city = gCities[town.city];
    if (town.port == 0 || behindCrossings.contains(city.name.str())) continue;
    bool onSea = false;
    for (int direction = 0; direction < kDirectionCount; ++direction) {
      onSea |= gHexes[HexNeighbor(city.hex(), direction)].seaZone > 0;
    }
    EXPECT_TRUE(onSea) << city.name.str();
  }
  for (Hex outerEnd : {Hex{297, 168}, {118, 163}, {121, 161}, {128, 159}, {143, 159}, {229, 198}}) {
    EXPECT_GT(gHexes[outerEnd].seaZone, 0) << HexText(outerEnd);
  }
}

TEST_F(ShippedMapTest, TilesJoinAcrossEveryHexside) {
  int faults = 0;
  ForEachMapHex([&](Hex hex) {
    for (int direction = 0; direction < kDirectionCount; ++direction) {
      const Hex beyond = HexNeighbor(hex, direction);
      if (!IsMapHex(beyond)) continue;
      const hexArt_s& here = gHexArt[hex];
      const hexArt_s& there = gHexArt[beyond];
      const int back = OppositeDirection(direction);
      faults += here.riverArtIdx[direction] != there.riverArtIdx[back];
      faults += (here.railArtIdx[direction] > 0) != (there.railArtIdx[back] > 0);
      faults += (here.roadArtIdx >> direction & 1) != (there.roadArtIdx >> back & 1);
      faults += (here.coastArtIdx[direction] > 0) != (IsMapLand(hex) && !IsMapLand(beyond));
    }
  });
  EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace qv
