#include "art/atlas/splash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art/atlas/atlas.h"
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
