// The garrisons that the Axis must keep in the occupied west.
#pragma once

#include <array>
#include <string_view>

#include "game/data/ids.h"

namespace qv {

inline constexpr int kGarrisonAreaCount = 8;
inline constexpr int kGarrisonCitiesPerArea = 4;

struct garrisonArea_s {
  std::string_view name;
  NationId nation = 0;
  // Columns from west and rows from north, up to but not including east and south.
  int west = 0;
  int north = 0;
  int east = 0;
  int south = 0;
  int required = 0;      // The combat value needed now,
  int requiredNext = 0;  // and in the next period.
  int combatValue = 0;
  int unitCount = 0;
  std::array<CityId, kGarrisonCitiesPerArea> city{};
  std::array<int, kGarrisonCitiesPerArea> cityStrength{};  // 20 for a security unit, plus up to 10 of combat value.
  int partisanActivity = 0;                                // 10 when the need is just met; 0 when contested.
  bool contested = false;
  bool alliedPresence = false;
};

// The areas from index 1, as last built. Entry 0 is none: its `required` holds the garrison period, 0 to 4.
extern std::array<garrisonArea_s, kGarrisonAreaCount + 1> gGarrisonAreas;

// Rebuilds the areas and, in a campaign, measures their garrisons.
void BuildWesternRegionTable();

}  // namespace qv
