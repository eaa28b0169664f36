/*
 * Checks how fronts lay weather over hexes, how fronts move, die and return, and how a week of
 * weather changes mud, snow and ice. The fixture gives the whole map one climate, so a test sets
 * that climate's weather, a front or single hexes before it paints, advances or sets the weather.
 * Results are read back from gHexes, gWeather and gGame.zoneWeather. Where chance plays a part, a
 * test accepts a range or gathers the outcomes of a whole column.
 */
#include "game/turn/weather/weather.h"

#include <cstring>
#include <set>

#include "engine/hex_grid.h"
#include "game/data/weather.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_costs.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class WeatherTest : public GameTest {
 protected:
  WeatherTest() {
    // With one climate everywhere, SetClimateWeather sets the weather of the whole map. Hexes that
    // a test switches to kClimateNone keep the weather it gives them.
    for (hexData_s& hex : gHexes) hex.climate = kClimateHumid;
  }

  static void SetClimateWeather(int weather) { gWeather.climateWeather[kClimateHumid].fill(weather); }

  // A front that stays where it is.
  static weatherFront_s& AddFront(int slot, Hex hex, int strength, int brings, int airMass = kAirMassPolarMaritime) {
    weatherFront_s& front = gWeather.fronts[slot];
    front.airMass = airMass;
    front.x = front.waypointX = front.targetX = hex.x;
    front.y = front.waypointY = front.targetY = hex.y;
    front.radius = front.strength = strength;
    // The first index of shift is the weather a front finds on a hex and the second the month.
    // Filling all of it makes the front bring the same weather whatever was there.
    for (auto& months : front.shift) months.fill(brings);
    return front;
  }

  template <class Expected>
  static int CountHexesOtherThan(Expected expected) {
    // Counts mismatches over a block of 69 columns and 60 rows, so that a fault shows as one
    // number and not as thousands of failed checks. Columns start at 1.
    int wrong = 0;
    for (int x = 1; x < 70; ++x) {
      for (int y = 0; y < 60; ++y) wrong += gHexes(x, y).weather != expected(Hex{x, y});
    }
    return wrong;
  }
};

TEST_F(WeatherTest, GroundConditionFollowsSnowBeforeMud) {
  const struct {
    // Any snow at all overrides mud: 4 mud with 1 snow reads as clear, and 9 mud with 4 snow as
    // light snow.
    int mud, snow, condition;
  } cases[] = {{1, 0, kGroundClear},     {2, 0, kGroundLightMud}, {6, 0, kGroundHeavyMud}, {4, 1, kGroundClear},
               {9, 4, kGroundLightSnow}, {0, 5, kGroundSnow},     {9, 9, kGroundHeavySnow}};
  int x = 1;
  for (const auto& [mud, snow, condition] : cases) {
    gHexes(x, 1).mud = mud;
    gHexes(x, 1).snow = snow;
    EXPECT_EQ(HexGroundCondition({x++, 1}), condition) << mud << " " << snow;
  }
}

TEST_F(WeatherTest, HexGoesToTheNearestFrontThatCoversIt) {
  // A hex without a climate keeps its own weather, although the western front covers it.
  gHexes(3, 3).climate = kClimateNone;
  gHexes(3, 3).weather = kWeatherCold;
  // This front is centred off the map and must still reach the hexes within 15 of it.
  const Hex west{-2, 5};
  const Hex east{14, 10};
  AddFront(0, west, 15, kWeatherRain);
  AddFront(1, east, 9, kWeatherHeavyRain);
  PaintFrontWeather();
  EXPECT_EQ(CountHexesOtherThan([&](Hex hex) {
              const int toWest = HexGridDistance(west, hex);
              const int toEast = HexGridDistance(east, hex);
              if (hex == Hex{3, 3}) return kWeatherCold;
              // At equal distance a hex stays with the western front, which has the lower slot, so
              // the eastern one needs to be strictly nearer.
              if (toEast <= 9 && (toWest > 15 || toEast < toWest)) return kWeatherHeavyRain;
              return toWest <= 15 ? kWeatherRain : kWeatherClear;
            }),
            0);
}

TEST_F(WeatherTest, MovingFrontChangesEachHexOnItsPathOnce) {
  weatherFront_s& front = AddFront(0, {20, 30}, 5, kWeatherHeavyRain);
  // Clear turns to rain, but rain would turn to heavy rain. A hex painted twice along the path
  // would therefore end up with heavy rain and be counted as wrong.
  front.shift[kWeatherClear].fill(kWeatherRain);
  front.waypointX = 50;
  PaintFrontWeather();
  EXPECT_EQ(front.x, 50);
  EXPECT_EQ(CountHexesOtherThan([](Hex hex) {
              for (int x = 20; x <= 50; ++x) {
                if (HexGridDistance({x, 30}, hex) <= 5) return kWeatherRain;
              }
              return kWeatherClear;
            }),
            0);
}

TEST_F(WeatherTest, AirMassAndWinterDecideHowHardItSnows) {
  const struct {
    // The air mass can raise or lower what the front brings: arctic maritime air makes a blizzard
    // of snowfall, and polar maritime air makes snowfall of a blizzard. Polar continental air
    // turns cold into snowfall only in a harsh winter.
    int airMass, winter, brings, result;
  } cases[] = {{kAirMassArcticMaritime, kWinterMild, kWeatherSnowfall, kWeatherBlizzard},
               {kAirMassPolarContinental, kWinterHarsh, kWeatherCold, kWeatherSnowfall},
               {kAirMassPolarContinental, kWinterNormal, kWeatherCold, kWeatherCold},
               {kAirMassPolarMaritime, kWinterMild, kWeatherBlizzard, kWeatherSnowfall}};
  SetDate(1941, 12, 7);
  for (const auto& [airMass, winter, brings, result] : cases) {
    // December 1941 already belongs to the winter stored under 1942.
    gWeather.winterType[1942] = winter;
    AddFront(0, {20, 20}, 3, brings, airMass).age = 1;
    PaintFrontWeather();
    EXPECT_EQ(gHexes(20, 20).weather, result) << airMass;
  }
}

TEST_F(WeatherTest, ColdFrontLastsLongerInAHarshWinterAndIsReborn) {
  SetDate(1942, 1, 4);
  gWeather.winterType[1942] = kWinterHarsh;
  weatherFront_s& cold = AddFront(0, {100, 100}, 80, kWeatherCold, kAirMassPolarContinental);
  const weatherFront_s& mild = AddFront(1, {100, 100}, 80, kWeatherRain);
  // A box one hex wide, so the place of rebirth is known exactly.
  cold.origin = {30, 40, 31, 41};
  cold.targetX = 220;

  AdvanceWeatherFronts(WeatherUpdate::Advance);
  // The target is 120 columns away and a third of that is 40, so the first step covers 20 to 40
  // columns from 100.
  EXPECT_TRUE(cold.x >= 120 && cold.x < 140) << "half to all of a third of the way, not " << cold.x;
  for (int week = 0; week < 2; ++week) AdvanceWeatherFronts(WeatherUpdate::Advance);
  // After three advances the other front has died while the cold one lives. The fourth ends the
  // cold front, and the fifth brings it back with its strength up by a fifth, from 80 to 96.
  EXPECT_TRUE(mild.dead);
  EXPECT_FALSE(cold.dead);
  AdvanceWeatherFronts(WeatherUpdate::Advance);
  EXPECT_TRUE(cold.dead);
  AdvanceWeatherFronts(WeatherUpdate::Advance);
  EXPECT_EQ((Hex{cold.x, cold.y}), (Hex{30, 40}));
  EXPECT_EQ(cold.strength, 96);
}

TEST_F(WeatherTest, WeekOfWeatherMovesMudAndSnowWithinItsBounds) {
  using Outcomes = std::set<std::pair<int, int>>;  // mud and snow
  const struct {
    int weather, mud, snow;
    // Each column repeats one case on every row. The set of results must match exactly: every
    // listed outcome has to turn up at least once, and no other may. The bounds show in pairs:
    // rain adds up to 2 to a mud of 4 but brings 9 down to 7, and cold builds snow on bare ground
    // but lowers a depth of 8 to 6.
    Outcomes outcomes;
  } cases[] = {{kWeatherClear, 4, 2, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
               {kWeatherRain, 9, 0, {{7, 0}}},
               {kWeatherRain, 4, 1, {{4, 0}, {5, 0}, {6, 0}}},
               {kWeatherHeavyRain, 2, 1, {{5, 0}, {6, 0}, {7, 0}}},
               {kWeatherCold, 3, 0, {{1, 2}, {2, 1}, {2, 2}}},
               {kWeatherCold, 3, 8, {{2, 6}}},
               {kWeatherSnowfall, 1, 4, {{1, 6}, {1, 7}}},
               {kWeatherSnowfall, 1, 9, {{1, 8}}},
               {kWeatherBlizzard, 1, 7, {{1, 8}, {1, 9}}}};
  const int columns = std::size(cases);
  for (int x = 1; x <= columns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      // Without a climate, the hex keeps the weather set on the next line.
      gHexes(x, y).climate = kClimateNone;
      gHexes(x, y).weather = cases[x - 1].weather;
      gHexes(x, y).mud = cases[x - 1].mud;
      gHexes(x, y).snow = cases[x - 1].snow;
    }
  }
  SetWeather();
  for (int x = 1; x <= columns; ++x) {
    Outcomes seen;
    for (int y = 0; y < kMapRows; ++y) seen.insert({gHexes(x, y).mud, gHexes(x, y).snow});
    EXPECT_EQ(seen, cases[x - 1].outcomes) << "case " << x;
  }
}

TEST_F(WeatherTest, BlizzardFreezesRiversUnlessOneBankIsMild) {
  SetClimateWeather(kWeatherBlizzard);
  AddSea({30, 30}, {30, 30});
  AddRiver({10, 10}, kEast);
  AddRiver({10, 10}, kWest, true);
  // The far bank of the western river is desert. That river loses some of its 5 ice in two
  // blizzard weeks, while the eastern one freezes from nothing. Hexsides without a river stay at
  // 0.
  gHexes(9, 10).climate = kClimateAridDesert;
  gHexes(10, 10).ice[kWest] = 5;
  ASSERT_EQ(HexGroundCondition({10, 10}), kGroundClear);
  SetWeather();
  SetWeather();
  EXPECT_EQ(gHexes(10, 10).ice, (Array<uint8_t, 6>{4, 0, 0, 1, 0, 0}));
  EXPECT_EQ(HexGroundCondition({10, 10}), kGroundLightSnow);
  // Sea takes no snow, even under a blizzard.
  EXPECT_EQ(gHexes(30, 30).snow, 0);
}

TEST_F(WeatherTest, ZoneUnderHeavySnowFreezesItsRiversAndSwamps) {
  // The north-east lies mostly under a blizzard on deep snow, the west only partly; the south is clear.
  SetClimateWeather(kWeatherClear);
  for (int x = 1; x < kMapColumns; ++x) {
    for (int y = 0; y <= 222; ++y) {
      const bool deep = x >= 90 ? y < 180 : x < 20;
      if (!deep) continue;
      gHexes(x, y).climate = kClimateNone;
      gHexes(x, y).weather = kWeatherBlizzard;
      gHexes(x, y).snow = 8;
    }
  }
  // Every zone starts as heavy snow, so the three that end up clear show that SetWeather works
  // each zone out afresh.
  gGame.zoneWeather.fill(kGroundHeavySnow);
  SetWeather();
  EXPECT_EQ(gGame.zoneWeather, (Array<uint8_t, 4>{kGroundClear, kGroundClear, kGroundClear, kGroundHeavySnow}));
  EXPECT_TRUE(IsHexZoneFrozen({150, 100}));
  // This hex lies under deep snow itself, but its zone as a whole does not, and the zone decides.
  EXPECT_FALSE(IsHexZoneFrozen({10, 100}));
  // Added after the weather was set, so the river has no ice of its own and only the frozen zone
  // can make it vanish.
  AddRiver({150, 100}, kEast);
  EXPECT_EQ(HexsideRiverClass(kEast, {150, 100}, {151, 100}), RiverClass::None);
  AddRiver({10, 100}, kEast);
  EXPECT_EQ(HexsideRiverClass(kEast, {10, 100}, {11, 100}), RiverClass::Minor);

  // A clear week thaws the snow into mud, and the rivers open again.
  for (hexData_s& hex : gHexes) hex.climate = kClimateHumid;
  SetWeather();
  EXPECT_FALSE(IsHexZoneFrozen({150, 100}));
  EXPECT_EQ(HexsideRiverClass(kEast, {150, 100}, {151, 100}), RiverClass::Minor);
}

TEST_F(WeatherTest, ForecastRepeatsAndLeavesFrontsAndGroundAlone) {
  AddFront(0, {30, 30}, 15, kWeatherHeavyRain);
  const WeatherFronts before = gWeather.fronts;
  // A redraw fills lastWeather only. Doing it twice must give the same picture, leave the fronts
  // as they were byte for byte, and put no mud on the ground under the rain.
  SetWeather(WeatherUpdate::Redraw);
  const std::vector<uint8_t> first(gWeather.lastWeather.begin(), gWeather.lastWeather.end());
  EXPECT_EQ(gWeather.lastWeather(30, 30), kWeatherHeavyRain);
  SetWeather(WeatherUpdate::Redraw);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), gWeather.lastWeather.begin()));
  EXPECT_EQ(std::memcmp(&before, &gWeather.fronts, sizeof before), 0);
  EXPECT_EQ(gHexes(30, 30).mud, 0);
}

}  // namespace
}  // namespace qv
