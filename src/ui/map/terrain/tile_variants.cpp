/*
 * Works out which cell of a tile sheet a hex shows. A TileVariants takes the weather display and
 * the season when it is made, so one that outlives a change of date or display gives stale
 * answers. With the weather hidden, the ground counts as clear and rivers as open.
 */
#include "ui/map/terrain/tile_variants.h"

#include <utility>

#include "game/data/dates.h"
#include "game/data/weather.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/map_layers.h"
#include "ui/editor/map_edit_state.h"

namespace qv {
namespace {

constexpr int kDriftIce = 3;  // the level from which a river shows ice

int IceShown(const hexData_s& hex, int direction) {
  constexpr Array<int, 3, 1> kChosenIce = {0, kDriftIce, kMaxIceLevel};
  // A choice outside the table leaves the hex's own ice level in force.
  const bool chosen = IsEditorHexEditMode() && kChosenIce.contains(gMapEdit.iceShown);
  return chosen ? kChosenIce[gMapEdit.iceShown] : hex.ice[direction];
}

// The ice at which men on foot cross for nothing.
int FreezingLevel(int riverClass) {
  const auto& costByIce = gWeather.riverCost[0][kMoveClassFoot][riverClass];
  // Costs of 4, 2 and 0 at levels 1, 2 and 3 give 3. If no lower level is free, the highest counts
  // as frozen without a look at its cost.
  int level = 1;
  while (level < kMaxIceLevel && costByIce[level] >= 1) ++level;
  return level;
}

}  // namespace

WoodsSeason WoodsSeasonVariant() {
  const Date today = GetCurrentDate();
  const auto before = [&](int month, int day) { return std::pair(today.month, today.day) < std::pair(month, day); };
  // 7 April is still bare and 8 April is spring; from 8 November the woods are bare again.
  if (before(4, 8)) return kWoodsBare;
  if (before(5, 22)) return kWoodsSpring;
  if (before(9, 22)) return kWoodsSummer;
  return before(11, 8) ? kWoodsAutumn : kWoodsBare;
}

BaseTile BaseTileOf(int terrain, int ground) {
  if (terrain == kTerrainWater || terrain == kTerrainFerry) return {kTerrainWater, kGroundClear};
  return {terrain == kTerrainSand || terrain == kTerrainDesert ? kTerrainDesert : kTerrainClear, ground};
}

int RiverTileClass(const hexData_s& hex, int direction) {
  // If a side has several river bits set, the major river wins, then the impassable one.
  if ((hex.majorRiver >> direction & 1) != 0) return kCrossingMajorRiver;
  if ((hex.impassableRiver >> direction & 1) != 0) return kCrossingImpassable;
  return (hex.minorRiver >> direction & 1) != 0 ? kCrossingMinorRiver : -1;
}

TileVariants::TileVariants()
    : weatherShown_(gWeatherDisplay == WeatherDisplay::AirAndGround || gWeatherDisplay == WeatherDisplay::Ground),
      season_(WoodsSeasonVariant()) {}

int TileVariants::Ground(Hex hex) const { return weatherShown_ ? GetHexGroundCondition(hex) : kGroundClear; }

int TileVariants::Cover(const hexData_s& hex, int ground) const {
  if (!weatherShown_ || (hex.terrain != kTerrainWoods && hex.terrain != kTerrainForest)) return ground;
  // Snow of 1 still shows the season's trees.
  return hex.snow > 1 ? kWoodsSnow : season_;
}

RiverIce TileVariants::River(const hexData_s& hex, int direction, int riverClass) const {
  const int ice = weatherShown_ ? IceShown(hex, direction) : 0;
  // Without this early return an impassable river would show drift ice at level 0.
  if (ice == 0) return kRiverOpen;
  if (ice >= FreezingLevel(riverClass)) return kRiverFrozen;
  // An impassable river shows drift ice from level 1, the others from 3, so ice of 2 on a minor
  // river that is not yet frozen leaves it open.
  return ice >= kDriftIce || riverClass == kCrossingImpassable ? kRiverPartlyFrozen : kRiverOpen;
}

}  // namespace qv
