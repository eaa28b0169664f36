#include "game/turn/freight/location_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <random>
#include <vector>

#include "game/data/city.h"
#include "game/rules/hex/hex_queries.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using LocationListTest = GameTest;

// What a look at every location in use gives: those of a side or on the map, by rising id.
std::vector<CityId> EveryLocationWithin(int steps, Hex centre) {
  std::vector<CityId> near;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player == kSideNone && city.x < 1) continue;
    const bool inSquare = std::max(std::abs(city.x - centre.x), std::abs(city.y - centre.y)) <= steps;
    if (inSquare && MapHexSteps(centre, city.hex()) <= steps) near.push_back(id);
  }
  return near;
}

// Locations all over the map, crowded on some hexes, along its edges and off it, asked about from everywhere.
TEST_F(LocationListTest, LocationsWithinRangeAreThoseOfALookAtEveryOne) {
  std::mt19937 random(7);
  const auto draw = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
  for (int i = 0; i < 600; ++i) {
    const Hex hex = i % 10 == 1   ? Hex{draw(1, kMapColumns - 1), kMapRows - 1}
                    : i % 10 == 2 ? Hex{150, 150}
                                  : Hex{draw(1, kMapColumns - 1), draw(0, kMapRows - 1)};
    const CityId id = AddCity("Place", hex, i % 7 == 0 ? kSideNone : kSideAxis);
    if (i % 10 == 0) gCities[id].x = draw(-2, 0);  // beyond the western edge
  }
  const LocationList locations;
  for (int i = 0; i < 300; ++i) {
    const Hex centre{draw(-5, kMapColumns + 5), draw(-5, kMapRows + 5)};
    const int steps = i % 3 == 0 ? draw(0, 3) : draw(0, 120);
    ASSERT_EQ(locations.Within(steps, centre), EveryLocationWithin(steps, centre))
        << centre.x << "," << centre.y << " within " << steps;
    // A test leaves out the places that fail it and keeps the order of the rest.
    const auto onMap = [](CityId id) { return gCities[id].x > 0 && id % 3 != 0; };
    std::vector<CityId> passing = EveryLocationWithin(steps, centre);
    std::erase_if(passing, [&](CityId id) { return !onMap(id); });
    ASSERT_EQ(locations.Within(steps, centre, onMap), passing) << centre.x << "," << centre.y << " within " << steps;
  }
}

// Of the nearest places that pass, the first in id order; many lie at equal distances from the hexes asked about.
TEST_F(LocationListTest, NearestIsTheFirstOfTheClosestThatPass) {
  std::mt19937 random(11);
  const auto draw = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
  for (int i = 0; i < 200; ++i)
    AddCity("Place", {draw(100, 130), draw(100, 130)}, i % 2 == 0 ? kSideAxis : kSideSoviet);
  const LocationList locations;
  const auto isSoviet = [](CityId id) { return gCities[id].player == kSideSoviet; };
  for (int i = 0; i < 100; ++i) {
    const Hex hex{draw(90, 140), draw(90, 140)};
    CityId expected = 0;
    for (CityId id : EveryLocationWithin(INT_MAX, hex)) {
      if (isSoviet(id) && (expected == 0 || MapHexSteps(hex, CityHex(id)) < MapHexSteps(hex, CityHex(expected)))) {
        expected = id;
      }
    }
    ASSERT_EQ(locations.Nearest(hex, isSoviet), expected) << hex.x << "," << hex.y;
  }
  EXPECT_EQ(locations.Nearest({110, 110}, [](CityId) { return false; }), 0);
}

// The ranges that a search asks for are bounded by nothing but their type: any of them covers the same patches as
// the square that it stands for.
TEST_F(LocationListTest, RangesAtTheEndsOfTheIntegersCountAsTheSquaresTheyMean) {
  for (const Hex hex : {Hex{1, 0}, Hex{kMapColumns - 1, kMapRows - 1}, Hex{150, 150}, Hex{1, kMapRows - 1}}) {
    AddCity("Place", hex, kSideAxis);
  }
  gCities[AddCity("Beyond", {1, 5}, kSideAxis)].x = -1;
  const LocationList locations;
  for (const int steps : {INT_MAX, INT_MAX - 1, INT_MIN, INT_MIN + 1, -1}) {
    for (const Hex centre : {Hex{0, 0}, Hex{kMapColumns - 1, kMapRows - 1}, Hex{-5, 200}}) {
      EXPECT_EQ(locations.Within(steps, centre), EveryLocationWithin(steps, centre))
          << centre.x << "," << centre.y << " within " << steps;
    }
  }
}

}  // namespace
}  // namespace qv
