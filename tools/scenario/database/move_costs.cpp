/*
 * Fills the movement tables of gWeather from three files: terrain, ground conditions and rivers.
 * Each row picks its place by name, and its "motorized" and "foot" columns hold a list of numbers
 * for the two move classes. The three loaders do not depend on each other's results.
 */
#include <algorithm>

#include "game/data/weather.h"
#include "scenario/database/cells.h"
#include "scenario/database/stages.h"

namespace qv {
namespace {

// Road systems are numbered from 0 to kRoadGood, so a cell holds one number more than that
// constant.
constexpr int kRoadSystems = kRoadGood + 1;

struct MoveClassColumn {
  std::string_view name;
  int moveClass;
};
constexpr MoveClassColumn kMoveClasses[] = {{"motorized", kMoveClassMotorized}, {"foot", kMoveClassFoot}};

void LoadTerrainCosts(const Content& content) {
  const NameIndex terrains = IndexOfNames("terrain", gTerrainNames);
  for (const Row& row : content.Rows("database/terrain_costs.txt")) {
    auto& costs = gWeather.terrainCost[row.Id("terrain", terrains)];
    for (const auto& [column, moveClass] : kMoveClasses) {
      const std::vector<int> byRoad = NumbersAt(row, column, kRoadSystems, 1, 255);
      // The move class is the last index here, so the numbers of one cell do not lie side by side
      // and are stored one by one.
      for (int road = 0; road < kRoadSystems; ++road) costs[road][moveClass] = byRoad[road];
    }
  }
}

void LoadGroundConditions(const Content& content) {
  const NameIndex conditions = IndexOfNames("ground condition", gGroundConditionNames);
  for (const Row& row : content.Rows("database/ground_conditions.txt")) {
    const int ground = row.Id("ground", conditions);
    for (const auto& [column, moveClass] : kMoveClasses) {
      // Here the road system is the last index, so a cell is copied in one piece.
      std::ranges::copy(NumbersAt(row, column, kRoadSystems, 0, 20),
                        gWeather.weatherMoveCost[moveClass][ground].begin());
    }
    std::ranges::copy(NumbersAt(row, "attack", kRoadSystems, 0, 999), gWeather.weatherEffect[ground].begin());
  }
}

void LoadRiverCosts(const Content& content) {
  const NameIndex rivers(
      "river", {{"minor", kCrossingMinorRiver}, {"major", kCrossingMajorRiver}, {"impassable", kCrossingImpassable}});
  for (const Row& row : content.Rows("database/river_costs.txt")) {
    for (const auto& [column, moveClass] : kMoveClasses) {
      // A row covers one river kind, either contested or not. The table's own size sets how many
      // numbers a cell needs, and -1 is accepted only in this file.
      auto& byIce = gWeather.riverCost[row.Flag("contested")][moveClass][row.Id("river", rivers)];
      std::ranges::copy(NumbersAt(row, column, byIce.size(), -1, 50), byIce.begin());
    }
  }
}

}  // namespace

void LoadMoveCosts(const Content& content) {
  LoadTerrainCosts(content);
  LoadGroundConditions(content);
  LoadRiverCosts(content);
}

}  // namespace qv
