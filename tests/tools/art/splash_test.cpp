#include "art/atlas/splash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "art/atlas/atlas.h"
#include "art/atlas/map_picture.h"
#include "art/content.h"

namespace qv::art {
namespace {

class SplashTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { OpenContent(QUORVANE_CONTENT); }
};

TEST(OutlineTest, MeetsABoxThatItCrossesHoldsOrLiesIn) {
  const Curve triangle = {{0, 0}, {100, 0}, {0, 100}};
  struct Case {
    Box box;
    bool meets;
  };
  const Case cases[] = {
      {{10, 10, 5, 5}, true},        // inside the outline
      {{-10, -10, 200, 200}, true},  // round the whole outline
      {{90, -5, 20, 10}, true},      // over a corner
      {{40, 40, 30, 30}, true},      // across the slanting side
      {{60, 60, 10, 10}, false},     // beyond the slanting side, inside the outline's own box
      {{100, 0, 10, 10}, true},      // touching a corner
      {{101, 1, 10, 10}, false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Meet(triangle, test.box), test.meets) << test.box.x << ", " << test.box.y;
  }
}

TEST_F(SplashTest, NoNameLiesUnderAnArrowACounterAnotherNameOrAnotherTown) {
  std::vector<Curve> symbols;
  for (const Place& place : TheAtlas().places) symbols.push_back(SymbolOf(place));
  int picture = 0;
  for (const SceneMarks& marks : SplashMarks()) {
    ++picture;
    for (const PlaceName& name : marks.names) {
      const std::string where = "\"" + std::string(name.text) + "\" in picture " + std::to_string(picture);
      for (const Pincer& pincer : marks.pincers) EXPECT_FALSE(Meet(pincer.Body(), name.box)) << where;
      for (const Division& division : marks.divisions) EXPECT_FALSE(Meet(division.Bounds(), name.box)) << where;
      for (const PlaceName& other : marks.names) {
        if (&other == &name) continue;
        EXPECT_FALSE(Meet(other.box, name.box)) << where << " and \"" << other.text << "\"";
      }
      for (size_t i = 0; i < symbols.size(); ++i) {
        const std::string& town = TheAtlas().places[i].name;
        if (town.data() == name.text.data()) continue;  // its own
        EXPECT_FALSE(Meet(symbols[i], name.box)) << where << " on " << town;
      }
    }
  }
}

// A name that no side of its town keeps off the railways is still written, its rim hiding the track.
TEST_F(SplashTest, NoNameLiesOnARailwayUnlessItsRimHidesIt) {
  std::vector<Curve> tracks;
  for (const Curve& railway : TheAtlas().railways) tracks.push_back(TrackOf(railway));
  int picture = 0;
  for (const SceneMarks& marks : SplashMarks()) {
    ++picture;
    for (const PlaceName& name : marks.names) {
      if (name.overTrack) continue;
      const Box reach = name.box.Inset(-kTrackReach);
      EXPECT_TRUE(std::ranges::none_of(tracks, [&](const Curve& track) { return Crosses(track, reach); }))
          << "\"" << name.text << "\" in picture " << picture;
    }
  }
}

TEST_F(SplashTest, NamesHemmedInByRailwaysAreStillWritten) {
  const std::vector<SceneMarks> all = SplashMarks();
  const auto writes = [&](size_t picture, std::string_view town) {
    return std::ranges::any_of(all.at(picture - 1).names, [&](const PlaceName& name) { return name.text == town; });
  };
  EXPECT_TRUE(writes(12, "Krasnodar"));
  EXPECT_TRUE(writes(22, "Budapest"));
}

// The title's night over the foot of a start-up picture is clear at 400 and whole at 520. From two thirds dark, at 480,
// a name is dimmed past easy reading or cut by the title: a name that fits above the line is written there, and one
// with no place above it (its town in the night, or hemmed in by an arrow) is left out.
TEST_F(SplashTest, NoNameReachesIntoTheNightUnderTheTitle) {
  constexpr double kNamesEnd = 480;
  const std::vector<std::vector<std::string>> scenes = ReadTable("theme/splashes.txt");
  const std::vector<SceneMarks> all = SplashMarks();
  ASSERT_EQ(all.size(), scenes.size());
  for (size_t i = 0; i < all.size(); ++i) {
    const double objective = TheAtlas().PlaceNamed(scenes[i].at(1)).hex.Centre().y;
    for (const PlaceName& name : all[i].names) {
      EXPECT_LE(kSplashObjective.y + (name.box.Bottom() - objective) * kSplashScale, kNamesEnd)
          << "\"" << name.text << "\" in picture " << i + 1;
    }
  }
  const std::vector<PlaceName>& vitebsk = all.at(19).names;
  for (const std::string_view town : {"Lepel", "Monastyrshchina"}) {
    EXPECT_TRUE(std::ranges::any_of(vitebsk, [&](const PlaceName& name) { return name.text == town; })) << town;
  }
}

TEST_F(SplashTest, NoCounterCoversATown) {
  int picture = 0;
  for (const SceneMarks& marks : SplashMarks()) {
    ++picture;
    for (const Division& division : marks.divisions) {
      for (const Place& place : TheAtlas().places) {
        EXPECT_GT(Length(place.hex.Centre() - division.at), 1) << place.name << " in picture " << picture;
      }
    }
  }
}

// A counter stands a little way off every name, so that the letters never read as written on its card: Frankfurt an
// der Oder once ran along the tops of two counters on Berlin, April 1945, and Balakleya touched one on Kharkov.
TEST_F(SplashTest, CountersStandALittleWayOffTheNames) {
  constexpr double kClearance = 5;
  const auto check = [&](const std::vector<SceneMarks>& all, const std::string& kind) {
    for (size_t i = 0; i < all.size(); ++i) {
      for (const PlaceName& name : all[i].names) {
        for (const Division& division : all[i].divisions) {
          EXPECT_FALSE(Meet(name.box.Inset(-kClearance), division.Bounds()))
              << "\"" << name.text << "\" and " << division.figures << " in " << kind << " " << i + 1;
        }
      }
    }
  };
  const std::vector<SceneMarks> splashes = SplashMarks();
  check(splashes, "picture");
  check(PreviewMarks(), "scenario picture");
  const auto writes = [&](size_t picture, std::string_view town) {
    return std::ranges::any_of(splashes.at(picture - 1).names,
                               [&](const PlaceName& name) { return name.text == town; });
  };
  EXPECT_TRUE(writes(24, "Frankfurt an der Oder"));
  EXPECT_TRUE(writes(17, "Balakleya"));
}

// A name keeps off the boxes it is to give way to where another side of its town is free of them and of all else, and
// is still written where no side is: on Kharkov, February 1943, the names of Kharkov and Balakleya once stood where the
// front's counters would, which were left out for them, thinning the front round the city.
TEST_F(SplashTest, NamesGiveWayWhereAnotherSideIsFree) {
  const MapView view{TheAtlas().PlaceNamed("Kharkov").hex};
  constexpr Box kEverywhere{-1e6, -1e6, 2e6, 2e6};
  const auto nameOf = [&](std::string_view town, const std::vector<Box>& giveWay) {
    const std::vector<PlaceName> names = PlaceNames(view, kEverywhere, {}, giveWay, 0);
    const auto name = std::ranges::find(names, town, &PlaceName::text);
    EXPECT_NE(name, names.end()) << town;
    return name == names.end() ? PlaceName{} : *name;
  };
  for (const std::string_view town : {"Kharkov", "Chuguyev"}) {
    const PlaceName usual = nameOf(town, {});
    EXPECT_FALSE(Meet(nameOf(town, {usual.box}).box, usual.box)) << town;
    const PlaceName hemmed = nameOf(town, {kEverywhere});
    EXPECT_EQ(hemmed.at.x, usual.at.x) << town;
    EXPECT_EQ(hemmed.at.y, usual.at.y) << town;
  }
}

// A name keeps its letters at least 5 pixels off the rivers, of every kind, and off the sea, on every picture; a town
// with no such side is left unnamed. These names once lay on a river, on the sea or on a railway while another spot
// beside their towns was free, or were left out for want of room that a spot a little farther out had.
TEST_F(SplashTest, NamesKeepOffTheWaterAndFindTheRoomBesideTheirTowns) {
  // Beyond a name's box, which holds its letters with 2.5 of room, in the coordinates of the atlas.
  constexpr double kWaterRoom = 5 / kSplashScale - 2.5;
  const auto check = [&](const std::vector<SceneMarks>& all, const std::string& kind) {
    for (size_t i = 0; i < all.size(); ++i) {
      for (const PlaceName& name : all[i].names) {
        const std::string where = "\"" + std::string(name.text) + "\" in " + kind + " " + std::to_string(i + 1);
        for (const auto& [river, course] : TheAtlas().rivers) {
          EXPECT_FALSE(Crosses(RiverLineOf(course), name.box.Inset(-RiverReach(river) - kWaterRoom))) << where;
        }
        const MapHex middle = HexAt(name.box.Centre());
        for (int y = middle.y - 1; y <= middle.y + 1; ++y) {
          for (int x = middle.x - 2; x <= middle.x + 2; ++x) {
            if (TheAtlas().IsLand({x, y})) continue;
            Curve sea;
            for (int corner = 0; corner < kDirections; ++corner)
              sea.push_back(MapHex{x, y}.Centre() + FirstCorner(corner));
            EXPECT_FALSE(Meet(sea, name.box)) << where;
          }
        }
      }
    }
  };
  const std::vector<SceneMarks> all = SplashMarks();
  check(all, "picture");
  check(PreviewMarks(), "scenario picture");
  const std::pair<size_t, std::string_view> cases[] = {
      {5, "Tiraspol"},   {15, "Leninsk"},       {17, "Balakleya"},    {2, "Stolbtsy"},     {2, "Rogachev"},
      {10, "Bronnitsy"}, {15, "Kalach-on-Don"}, {15, "Serafimovich"}, {19, "Kremenchug"},  {20, "Polotsk"},
      {23, "Modlin"},    {24, "Magdeburg"},     {24, "Küstrin"},      {24, "Guben"},       {9, "Rostov"},
      {1, "Malorita"},   {11, "Sychevka"},      {18, "Oboyan"},       {6, "Shlisselburg"}, {17, "Lisichansk"},
  };
  for (const auto& [picture, town] : cases) {
    const std::vector<PlaceName>& names = all.at(picture - 1).names;
    ASSERT_NE(std::ranges::find(names, town, &PlaceName::text), names.end()) << town << " in picture " << picture;
  }
}

// A start-up picture's corner and size in the coordinates of the atlas.
Box PictureOf(const std::vector<std::string>& scene) {
  const Point objective = TheAtlas().PlaceNamed(scene.at(1)).hex.Centre();
  const Point corner = objective - kSplashObjective * (1 / kSplashScale);
  return {corner.x, corner.y, 1280 / kSplashScale, 768 / kSplashScale};
}

Box HousesOf(const Place& place) {
  const Curve symbol = SymbolOf(place);
  const auto [left, right] = std::ranges::minmax(symbol, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(symbol, {}, &Point::y);
  return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

double Gap(Box a, Box b) {
  return std::hypot(std::max({0.0, a.x - b.Right(), b.x - a.Right()}),
                    std::max({0.0, a.y - b.Bottom(), b.y - a.Bottom()}));
}

// A name labels houses that the picture shows, and reads as theirs: Chernobyl, Klin and Senno once stood by the edge
// over empty ground, their towns past it; Novokhopersk stood nearer the houses of Yelan-Kolenovskiy than its own,
// Novaya Ladoga a few pixels above Kobona, as one name of two lines; and a name a space after another, as Rogachev
// after Bobruysk, reads as one name of two words.
TEST_F(SplashTest, NamesStandByTheirOwnTownsInThePicture) {
  const std::vector<std::vector<std::string>> scenes = ReadTable("theme/splashes.txt");
  const std::vector<SceneMarks> splashes = SplashMarks();
  ASSERT_EQ(splashes.size(), scenes.size());
  for (size_t i = 0; i < splashes.size(); ++i) {
    const Box picture = PictureOf(scenes[i]);
    for (const PlaceName& name : splashes[i].names) {
      const Point town = TheAtlas().PlaceNamed(name.text).hex.Centre();
      EXPECT_TRUE(town.x >= picture.x && town.x <= picture.Right() && town.y >= picture.y)
          << "\"" << name.text << "\" in picture " << i + 1;
    }
  }
  const auto check = [&](const std::vector<SceneMarks>& all, const std::string& kind) {
    for (size_t i = 0; i < all.size(); ++i) {
      for (const PlaceName& name : all[i].names) {
        const std::string where = "\"" + std::string(name.text) + "\" in " + kind + " " + std::to_string(i + 1);
        const double own = Gap(HousesOf(TheAtlas().PlaceNamed(name.text)), name.box);
        for (const Place& place : TheAtlas().places) {
          if (place.name != name.text) {
            EXPECT_GT(Gap(HousesOf(place), name.box), own) << where << " by " << place.name;
          }
        }
        for (const PlaceName& other : all[i].names) {
          if (&other == &name) continue;
          const double across = std::max(other.box.x - name.box.Right(), name.box.x - other.box.Right());
          const double down = std::max(other.box.y - name.box.Bottom(), name.box.y - other.box.Bottom());
          EXPECT_GT(std::max(across, down), name.style.size) << where << " and \"" << other.text << "\"";
        }
      }
    }
  };
  check(splashes, "picture");
  check(PreviewMarks(), "scenario picture");
}

// An arrow whose tail lies past the picture's edge fades in from inside it: on Rostov, November 1941, the edge once cut
// the faint tail off as a grey wedge.
TEST_F(SplashTest, AnArrowsTailFadesInInsideThePicture) {
  const std::vector<std::vector<std::string>> scenes = ReadTable("theme/splashes.txt");
  const std::vector<SceneMarks> all = SplashMarks();
  for (size_t i = 0; i < all.size(); ++i) {
    const Box picture = PictureOf(scenes[i]);
    for (const Pincer& pincer : all[i].pincers) {
      for (size_t k = 0; k + 1 < pincer.outline.size(); ++k) {
        for (double along = 0; along <= 1; along += 0.05) {
          const Point point = Between(pincer.outline[k], pincer.outline[k + 1], along);
          const Box inside = picture.Inset(2);
          const bool byEdge = Meet(picture, Box{point.x, point.y, 0, 0}) && !Meet(inside, Box{point.x, point.y, 0, 0});
          if (byEdge) {
            EXPECT_LT(pincer.Opacity(point), 0.03) << "picture " << i + 1;
          }
        }
      }
    }
  }
}

// These names once lay on a railway, their rims hiding the track, while room clear of it lay a little along the same
// side of their towns.
TEST_F(SplashTest, NamesSlideAlongTheirSideOffTheRailways) {
  const std::vector<SceneMarks> all = SplashMarks();
  const std::pair<size_t, std::string_view> cases[] = {
      {1, "Malorita"}, {9, "Rostov"}, {10, "Podolsk"}, {12, "Krasnodar"}, {19, "Znamenka"}};
  for (const auto& [picture, town] : cases) {
    const std::vector<PlaceName>& names = all.at(picture - 1).names;
    const auto name = std::ranges::find(names, town, &PlaceName::text);
    ASSERT_NE(name, names.end()) << town << " in picture " << picture;
    EXPECT_FALSE(name->overTrack) << town << " in picture " << picture;
  }
}

// A town that lies in the dark band under the title is named beside it, or not at all: Kalach on Voronezh, July 1942,
// Ordzhonikidze on the road to Grozny and Birzai on Riga were once written well above their towns, over empty ground.
TEST_F(SplashTest, ATownInTheNightIsNamedBesideItOrNotAtAll) {
  constexpr double kNamesEnd = 480;
  const std::vector<std::vector<std::string>> scenes = ReadTable("theme/splashes.txt");
  const std::vector<SceneMarks> all = SplashMarks();
  ASSERT_EQ(all.size(), scenes.size());
  for (size_t i = 0; i < all.size(); ++i) {
    const double objective = TheAtlas().PlaceNamed(scenes[i].at(1)).hex.Centre().y;
    for (const PlaceName& name : all[i].names) {
      const Place& place = TheAtlas().PlaceNamed(name.text);
      const Point town = place.hex.Centre();
      if (kSplashObjective.y + (town.y - objective) * kSplashScale <= kNamesEnd) continue;
      // The nearest spots: below or above the houses, or beside them.
      const bool city = place.kind != "town";
      EXPECT_LE(std::abs(name.at.y - town.y), city ? 29 : 19) << "\"" << name.text << "\" in picture " << i + 1;
      EXPECT_LE(std::abs(name.at.x - town.x), city ? 30 : 14) << "\"" << name.text << "\" in picture " << i + 1;
    }
  }
  // One that lies just under where the names end is still named above its houses, and one deeper in is not named.
  const Place& kalach = TheAtlas().PlaceNamed("Kalach");
  const MapView view{kalach.hex};
  const auto nameOf = [&](double namesEnd) {
    const std::vector<PlaceName> names = PlaceNames(view, {-1e6, -1e6, 2e6, 1e6 + namesEnd}, {}, {}, 0);
    const auto name = std::ranges::find(names, kalach.name, &PlaceName::text);
    return name == names.end() ? std::nullopt : std::optional(*name);
  };
  const Point town = kalach.hex.Centre();
  const std::optional<PlaceName> justUnder = nameOf(town.y - 1);
  ASSERT_TRUE(justUnder);
  EXPECT_EQ(justUnder->at.y, town.y - 19);
  EXPECT_FALSE(nameOf(town.y - 30));
}

// The arrows come in so slowly from their tails that the faintest part tints no open ground grey: these hexes of clear
// ground among woods once stood out as grey patches with hard edges under an arrow's tail.
TEST_F(SplashTest, AnArrowsTailLaysNoGreyPatchOnTheOpenGround) {
  const std::vector<SceneMarks> all = SplashMarks();
  const std::pair<size_t, MapHex> cases[] = {{1, {180, 164}}, {8, {226, 144}}};
  for (const auto& [picture, hex] : cases) {
    const Point middle = hex.Centre();
    double tint = 0;
    for (const Pincer& pincer : all.at(picture - 1).pincers) {
      if (Meet(pincer.outline, Box{middle.x, middle.y, 0, 0})) tint += pincer.Opacity(middle);
    }
    EXPECT_LT(tint, 0.15) << "picture " << picture;
  }
}

// A start-up picture as drawn, looked at in the coordinates of the atlas.
class Drawn {
 public:
  explicit Drawn(size_t number)
      : row_(ReadTable("theme/splashes.txt").at(number - 1)),
        picture_(SplashPicture(row_)),
        objective_(TheAtlas().PlaceNamed(row_.at(1)).hex.Centre()) {}

  std::array<int, 3> At(Point point) const {
    const Point on = kSplashObjective + (point - objective_) * kSplashScale;
    const uint32_t pixel = picture_.Pixels()[static_cast<size_t>(std::lround(on.y)) * picture_.Width() +
                                             static_cast<size_t>(std::lround(on.x))];
    return {static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
            static_cast<int>(pixel & 0xff)};
  }

 private:
  std::vector<std::string> row_;
  Canvas picture_;
  Point objective_;
};

int Brightness(const std::array<int, 3>& colour) { return (colour[0] + colour[1] + colour[2]) / 3; }

int Difference(const std::array<int, 3>& a, const std::array<int, 3>& b) {
  int most = 0;
  for (size_t i = 0; i < 3; ++i) most = std::max(most, std::abs(a[i] - b[i]));
  return most;
}

// The arrows run under the towns, so that one that an arrow crosses still shows its houses, on the blue arrows and on
// the red: Mtsensk on Orel, October 1941, once lay wholly under the blue arrow, its name labelling nothing. Nor does a
// town's pale ground show through the arrow as a light blot round its houses, as it did on Malorita and Modlin.
TEST_F(SplashTest, TownsStandCrisplyOnTheArrows) {
  const std::vector<SceneMarks> all = SplashMarks();
  const std::pair<size_t, std::string> cases[] = {
      {1, "Malorita"}, {8, "Mtsensk"}, {18, "Shchigry"}, {18, "Oboyan"}, {23, "Modlin"}};
  for (const auto& [number, town] : cases) {
    const Drawn drawn(number);
    const std::vector<Pincer>& pincers = all.at(number - 1).pincers;
    const auto onArrow = [&](Point point) {
      return std::ranges::any_of(pincers, [&](const Pincer& pincer) {
        return pincer.Opacity(point) > 0.5 && Meet(pincer.outline, Box{point.x, point.y, 0, 0});
      });
    };
    const Curve symbol = SymbolOf(TheAtlas().PlaceNamed(town));
    const auto [left, right] = std::ranges::minmax(symbol, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(symbol, {}, &Point::y);
    const Box houses{left.x, top.y, right.x - left.x, bottom.y - top.y};
    // Round the houses, just clear of them, and further out, past where a town's pale ground would reach.
    int rounds = 0;
    int lighter = 0;
    std::array<int, 3> arrow{};
    for (int step = 0; step < 24; ++step) {
      const Point way = Polar(1, step * kPi / 12);
      const double edge = std::min(houses.width / 2 / std::max(std::abs(way.x), 1e-9),
                                   houses.height / 2 / std::max(std::abs(way.y), 1e-9));
      const Point near = houses.Centre() + way * (edge + 2);
      const Point far = houses.Centre() + way * 26;
      if (!onArrow(near) || !onArrow(far)) continue;
      ++rounds;
      lighter += Brightness(drawn.At(near)) - Brightness(drawn.At(far));
      arrow = drawn.At(far);
    }
    ASSERT_GT(rounds, 3) << town << " in picture " << number;
    EXPECT_LT(lighter / rounds, 8) << town << " in picture " << number;
    int standOut = 0;
    int tried = 0;
    for (double y = houses.y; y <= houses.Bottom(); y += 0.5) {
      for (double x = houses.x; x <= houses.Right(); x += 0.5) {
        if (!onArrow({x, y})) continue;
        ++tried;
        if (Difference(drawn.At({x, y}), arrow) > 60) ++standOut;
      }
    }
    // The houses and their rims cover about a third of the box round them; on the arrow hardly a pixel stood out.
    EXPECT_GT(standOut, tried / 8) << town << " in picture " << number;
  }
}

// The strait between Kerch and Taman is the sea's water running from one shore to the other, not a short blue bar
// that stops on dry land short of both.
TEST_F(SplashTest, AStraitJoinsTheSeasOnEitherSide) {
  const auto strait = std::ranges::find(TheAtlas().rivers, River::Impassable, &Watercourse::river);
  ASSERT_NE(strait, TheAtlas().rivers.end());
  const Curve& course = strait->course;
  ASSERT_GE(course.size(), 2u);
  const Drawn kerch(12);
  for (const auto& [end, before] : {std::pair{course.front(), course[1]}, std::pair{course.back(), course.end()[-2]}}) {
    const Point sea = end + (end - before);
    ASSERT_FALSE(TheAtlas().IsLand(HexAt(sea)));
    const std::array<int, 3> water = kerch.At(sea);
    // From the middle of the strait, past the corner where the land hexes meet, to where the sea's own shore lies.
    for (const double along : {-12.0, 0.0, 4.0, 7.0}) {
      const Point point = end + Unit(end - before) * along;
      EXPECT_LT(Difference(kerch.At(point), water), 30) << along << " past the corner";
    }
  }
}

// A river that flows into the sea runs on through the bay's shore into the water, as the map's mouths do: the Kuban
// by Temryuk and the Daugava below Riga once stopped at the corner of their last hexside, short of the sea on dry land.
TEST_F(SplashTest, RiversRunOnIntoTheSea) {
  const std::pair<size_t, std::string> cases[] = {{12, "Temryuk"}, {21, "Riga"}};
  for (const auto& [number, town] : cases) {
    const Drawn drawn(number);
    const Point near = TheAtlas().PlaceNamed(town).hex.Centre();
    int mouths = 0;
    for (const auto& [river, course] : TheAtlas().rivers) {
      if (river == River::Impassable || course.size() < 2) continue;
      for (const auto& [end, before] :
           {std::pair{course.front(), course[1]}, std::pair{course.back(), course.end()[-2]}}) {
        if (TheAtlas().IsLand(HexAt(end + (end - before))) || std::hypot(end.x - near.x, end.y - near.y) > 150)
          continue;
        ++mouths;
        const std::array<int, 3> water = drawn.At(end - Unit(end - before) * 3);
        for (const double along : {4.0, 7.0, 10.0}) {
          EXPECT_LT(Difference(drawn.At(end + Unit(end - before) * along), water), 30)
              << "the river by " << town << " in picture " << number << ", " << along << " past the corner";
        }
      }
    }
    EXPECT_GT(mouths, 0) << "no river meets the sea by " << town;
  }
}

// A scenario's picture is shown at its own size, where the start-up pictures' town names and counters' figures would
// be 6 pixels high: its names are written at least 8 pixels high, and the figures are left out. Klin once read as
// "Kin" on the Eastern Front's.
TEST_F(SplashTest, ScenarioPicturesWriteOnlyWhatReadsAtTheirSize) {
  for (const SceneMarks& marks : PreviewMarks()) {
    EXPECT_FALSE(marks.names.empty());
    EXPECT_FALSE(marks.divisions.empty());
    for (const PlaceName& name : marks.names) EXPECT_GE(name.style.size * kPreviewScale, 8) << name.text;
    for (const Division& division : marks.divisions) EXPECT_EQ(division.figures, "");
  }
  const std::vector<PlaceName> moscow = PreviewMarks().at(1).names;
  EXPECT_TRUE(std::ranges::any_of(moscow, [](const PlaceName& name) { return name.text == "Klin"; }));
  for (const SceneMarks& marks : SplashMarks()) {
    for (const Division& division : marks.divisions) EXPECT_NE(division.figures, "");
  }
}

// The names that the arrows of Smolensk once covered are written beside their towns, not left out.
TEST_F(SplashTest, NamesNearTheArrowsAreMovedNotDropped) {
  const std::vector<SceneMarks> all = SplashMarks();
  const SceneMarks& smolensk = all.at(2);
  ASSERT_EQ(smolensk.pincers.size(), 2u);
  for (const std::string_view town : {"Dukhovshchina", "Yartsevo", "Pochinok", "Monastyrshchina"}) {
    EXPECT_TRUE(std::ranges::any_of(smolensk.names, [&](const PlaceName& name) { return name.text == town; })) << town;
  }
}

}  // namespace
}  // namespace qv::art
