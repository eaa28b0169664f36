// What a week's weather does to the ground: mud, snow and the ice of the rivers.
#include <algorithm>

#include "engine/random.h"
#include "game/data/game_record.h"
#include "game/data/nation.h"
#include "game/data/weather.h"
#include "game/frontend.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/state/run_flags.h"
#include "game/turn/weather/weather.h"

namespace qv {
namespace {

constexpr int kMaxMudOrSnow = 9;
constexpr int kMaxIceFromSnowfall = 6;
constexpr int kMaxSnowFromCold = 6;
constexpr int kMaxSnowFromSnowfall = 7;

struct Ground {
  int mud;
  int snow;

  void Thaw() {
    mud += snow;
    snow = 0;
  }
};

// Melted snow counts as mud before the ground dries: mud 4 and snow 3 with a roll of 2 leave 7 - 4
// = 3.
void Dry(Ground& ground) {
  ground.Thaw();
  ground.mud -= RandomFromOne(5) + 2;
}

// Steady rain brings the ground towards light mud from either side.
void Rain(Ground& ground) {
  if (ground.mud > 7) --ground.mud;
  if (ground.mud > 3) --ground.mud;
  const int rainfall = RandomFromOne(3) - 1;
  // The cap of 5 is the top of light mud in ConditionOf. Snow melts in after it, so mud 5 with
  // snow 4 still ends at 9.
  if (ground.mud < 4) ground.mud = std::min(ground.mud + rainfall, 5);
  ground.Thaw();
}

void RainHeavily(Ground& ground, int roadSystem) {
  ground.Thaw();
  ground.mud += 1 + (roadSystem == kRoadGood ? RandomBelow(2) : RandomFromOne(roadSystem == kRoadAverage ? 2 : 3));
}

void Freeze(Ground& ground) {
  // Rolled even when deep snow leaves it unused, so the number of random draws does not depend on
  // the snow.
  const int flurries = RandomFromOne(3) - 1;
  if (ground.snow > kMaxSnowFromCold) {
    ground.snow -= ground.snow >= 8 ? 2 : 1;
    --ground.mud;
  } else {
    ground.snow = std::min(ground.snow + flurries, kMaxSnowFromCold);
    if (ground.mud > ground.snow) --ground.mud;
  }
  // Ground that is still bare gets a frost all the same. Mud 3 without flurries has dropped to 2
  // and drops here to 1, so snow becomes 2; mud 1 ends below zero and gets snow 1, which
  // ConditionOf takes as clear.
  if (ground.snow < 1) {
    --ground.mud;
    ground.snow = ground.mud > 0 ? 2 : 1;
  }
}

void Snow(Ground& ground, bool mildWinter) {
  if (ground.snow < kMaxSnowFromSnowfall) {
    ground.snow = std::min(ground.snow + RandomFromOne(2) + (mildWinter ? 0 : 1), kMaxSnowFromSnowfall);
  } else {
    ground.snow -= mildWinter ? 2 : 1;
  }
}

void UpdateMudAndSnow(hexData_s& hex, bool mildWinter) {
  Ground ground{hex.mud, hex.snow};
  switch (hex.weather) {
    case kWeatherClear: Dry(ground); break;
    case kWeatherRain: Rain(ground); break;
    case kWeatherHeavyRain: RainHeavily(ground, gNations.get(hex.nation).roadSystem); break;
    case kWeatherCold: Freeze(ground); break;
    case kWeatherSnowfall: Snow(ground, mildWinter); break;
    // Of these weathers, a blizzard alone can raise snow past 7 and so bring heavy snow.
    case kWeatherBlizzard: ground.snow += RandomFromOne(2); break;
    default: break;
  }
  if (IsWaterTerrain(hex.terrain)) ground = {0, 0};
  // The helpers may leave values below 0 or above 9; they come into range here, before the hex
  // stores them.
  hex.mud = std::clamp(ground.mud, 0, kMaxMudOrSnow);
  hex.snow = std::clamp(ground.snow, 0, kMaxMudOrSnow);
}

// Snowfall thickens ice up to 6 and no further; thicker ice needs a blizzard.
int IceGrowth(int ice, int weather) {
  if (weather >= kWeatherBlizzard) return 2;
  if (weather == kWeatherSnowfall) return ice < kMaxIceFromSnowfall ? 1 : 0;
  return weather == kWeatherCold ? 0 : -2;
}

// The milder of its two banks decides.
void UpdateRiverIce(Hex position) {
  hexData_s& hex = gHexes[position];
  const int rivers = hex.minorRiver | hex.majorRiver | hex.impassableRiver;
  if (rivers == 0) return;
  for (const Hexside& edge : Hexsides(position)) {
    if ((rivers >> edge.direction & 1) == 0) continue;
    const int ice = hex.ice[edge.direction];
    // Both hexes of a side work out the same minimum, and this pass does not alter the weather, so
    // the order in which hexes are visited does not matter.
    const int weather = std::min(hex.weather, gHexes.get(edge.to).weather);
    hex.ice[edge.direction] = std::clamp(ice + IceGrowth(ice, weather), 0, kMaxIceLevel);
  }
}

// Snow is looked at first and hides the mud: mud 9 under snow 2 is light snow, not heavy mud.
int ConditionOf(int mud, int snow) {
  if (snow >= 8) return kGroundHeavySnow;
  if (snow >= 5) return kGroundSnow;
  if (snow >= 2) return kGroundLightSnow;
  if (snow == 1) return kGroundClear;  // the first frost hardens the mud
  if (mud > 5) return kGroundHeavyMud;
  return mud > 1 ? kGroundLightMud : kGroundClear;
}

// Each weather zone takes the ground that most of its land lies under (the milder on a tie): under heavy snow its
// rivers and swamps freeze over.
void UpdateZoneGround() {
  int hexes[kWeatherZoneCount][kGroundConditionCount] = {};
  for (int x : IdRange(1, kMapColumns)) {
    for (int y : IdRange(0, kMapRows)) {
      const hexData_s& hex = gHexes(x, y);
      if (!IsWaterTerrain(hex.terrain)) ++hexes[HexWeatherZone({x, y})][ConditionOf(hex.mud, hex.snow)];
    }
  }
  for (int zone : IdRange(0, kWeatherZoneCount)) {
    const int* counts = hexes[zone];
    gGame.zoneWeather[zone] =
        static_cast<std::uint8_t>(std::max_element(counts, counts + kGroundConditionCount) - counts);
  }
}

void UpdateGround() {
  const bool mildWinter = CurrentWinterType() == kWinterMild;
  for (int x : IdRange(1, kMapColumns)) {
    for (int y : IdRange(0, kMapRows)) {
      // 0 marks the cache as empty, so the condition is worked out from the new mud and snow when
      // it is next asked for.
      gHexes(x, y).groundConditionCache = 0;
      UpdateRiverIce({x, y});
      UpdateMudAndSnow(gHexes(x, y), mildWinter);
    }
  }
  UpdateZoneGround();
}

}  // namespace

void SetWeather(WeatherUpdate update) {
  AdvanceWeatherFronts(update);
  // A redraw stops here, so repainting the sky does not age mud, snow and ice once more.
  if (update == WeatherUpdate::Redraw) return;
  UpdateGround();
  gFrontend->ReloadTerrainArt();
}

int RefreshHexGroundCondition(Hex position) {
  hexData_s& hex = gHexes[position];
  const int condition = ConditionOf(hex.mud, hex.snow);
  // Stored one higher, because 0 stands for an empty cache; KnownHexGroundCondition takes the 1
  // off again.
  FillHexCache(hex.groundConditionCache, condition + 1);
  return condition;
}

}  // namespace qv
