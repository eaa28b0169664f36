/*
 * Brings the live tables into a usable state after a block has been read into them. FixUpBlock
 * picks the work by block number, and the functions behind it change the global tables in place.
 * Some repairs depend on the file's version, some on whether a map is being merged, and others run
 * on every read to renumber records or rebuild indexes. Several look at tables from other blocks,
 * such as the cities at the hexes and the statistics at the battles, so the order in which blocks
 * are read matters.
 */
#include "game/save/blocks/fix_ups.h"

#include "game/air/aog/air_div.h"
#include "game/air/aog/assignments.h"
#include "game/air/directive.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/battle_stats.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/map_region.h"
#include "game/data/nation.h"
#include "game/data/pools.h"
#include "game/data/save_version.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/data/weather.h"
#include "game/events/game_event.h"
#include "game/events/tags.h"
#include "game/factory/factory.h"
#include "game/rules/hex/map_repairs.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/save/upgrade/upgrades.h"
#include "game/turn/economy/production.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

// Each of these is the first version that needs no repair: a file of version 1119 may get default
// production tables, one of 1120 does not.
constexpr int kFirstVersionWithProductionTables = 1120;
constexpr int kFirstVersionWithLossDivisors = 1128;
constexpr int kFirstVersionWithEachIceLevel = 1134;

// The map file does not know who holds its railways in this scenario.
void GiveRailsToControllers() {
  for (int x = 0; x < kHexGridSize; ++x) {
    for (int y = 0; y < kHexGridSize; ++y) {
      const Side controller = gHexControl(x, y).controller;
      // Without a playing side in control there is nobody to give the rails to, so the hex keeps
      // them as the map file has them.
      if (!IsPlayingSide(controller)) continue;
      auto& rail = gHexes(x, y).rail;
      // Gathered before the clear, which would wipe them. Bits 0011 of one side and 0100 of
      // another become 0111 for the controller.
      const std::uint8_t all = rail[kSideAxis] | rail[kSideSoviet] | rail[kSideNeutral];
      rail.clear();
      rail[controller] = all;
    }
  }
}

// Nor does it know the scenario's own airfields.
void PutAirfieldsBackOnMap() {
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    const city_s& city = gCities.get(unit.atCity);
    // Only an air base whose city entry has a negative population and names this same unit counts,
    // so a stale link from either end puts nothing on the map.
    if (unit.hq != kHqAirBase || city.pop >= 0 || city.abUnit != id || !gHexes.contains(city.hex())) continue;
    // A hex that already has a city keeps it.
    if (gHexes[city.hex()].city < 1) gHexes[city.hex()].city = unit.atCity;
  }
}

void FixUpHexes(ReadMode mode) {
  if (mode != ReadMode::MergeMap) return;
  GiveRailsToControllers();
  PutAirfieldsBackOnMap();
}

void FixUpNations(int version) {
  if (version >= kFirstVersionWithProductionTables) return;
  // This one German entry tells whether the file came with production tables. If it is filled, no
  // nation's values are touched.
  if (gNations[kNationGermany].prodMultiplier[kFirstWarYear][kProductionRowManpower] >= 1) return;
  for (NationId nation : IdRange(1, kPoolCount)) {
    // These two nations get the Axis defaults, whatever NationSide says of them.
    const Side side = nation == kNationCzech || nation == kNationPoland ? kSideAxis : NationSide(nation);
    for (int year = 1941; year <= 1945; ++year) {
      for (int row = 0; row < kProductionRowCount; ++row) {
        gNations[nation].prodMultiplier[year][row] =
            static_cast<std::int16_t>(DefaultProductionModifier(side, nation, side, kClassOfProductionRow[row], year));
      }
    }
  }
}

void FixUpCities(ReadMode mode) {
  if (mode == ReadMode::MergeMap) {
    WriteFactoriesToCities();
    CreateMissingCityLabels();
  }
  // Runs in every read mode, after the merge work. It takes the nation from the city's hex, so the
  // hexes must be in place by then. Cities with a nation of their own keep it, and those with x at
  // 0 or below are passed over.
  for (CityId id : CityIds()) {
    city_s& city = gCities[id];
    if (city.nat < 1 && city.x > 0) city.nat = gHexes.get(city.hex()).nation;
  }
}

// No other fix-up here sets gSaveVersion, so it changes when the units have been read and not at
// the start of the load.
void FixUpUnits(int version) {
  gSaveVersion = version;
  RebuildHqIndex();
}

// Empties the air divisions, so their own block has to be read after the air groups or its
// contents would be lost.
void FixUpAirGroups() {
  gAirDivs.Clear();
  for (airGroup_s& group : gAirGroups) {
    group.transientState = 0;
    // The record is blanked but stays in its slot, so the ids of the other groups do not shift.
    if (group.type > kAirSizeFlight) group = {};
  }
}

// Used to fill gaps in the statistics: each playing side gets one blank row in each of the four
// lists, so that row 0 exists.
battleStats_s StatsOfOneBlankRow() {
  battleStats_s stats;
  for (Side side : kPlayingSides) {
    stats.groundStats[side].resize(1);
    stats.weaponStats[side].resize(1);
    stats.airLosses[side].resize(1);
    stats.airSorties[side].resize(1);
  }
  return stats;
}

// The statistics run parallel to the battles, whatever the file holds.
void MatchStatsToBattles() { gBattleStats.resize(gBattles.size(), StatsOfOneBlankRow()); }

void FixUpBattles(int version) {
  gBattleCount = static_cast<int>(gBattles.size());
  // Resizing keeps the rows that are already there. Without this clear, statistics left from
  // before would be attached to the battles just read.
  if (IsObsoleteBlock(kBlockBattleStats, version)) gBattleStats.clear();
  MatchStatsToBattles();
}

void FixUpBattleStats() {
  // Needed again because reading the statistics may have changed their number. With 5 battles, 3
  // entries gain two blank ones and 7 lose the last two. The free records are removed only once
  // both lists are equally long.
  MatchStatsToBattles();
  RemoveFreeBattleRecords();
}

void FillDefaultTerrainCosts() {
  struct Cost {
    std::uint8_t motorized;
    std::uint8_t foot;
  };
  // By terrain, with poor, average and good roads.
  constexpr Cost kCosts[kTerrainCount][kRoadGood + 1] = {
      {{1, 1}, {1, 1}, {1, 1}},              // none
      {{1, 1}, {1, 1}, {1, 1}},              // clear
      {{255, 255}, {255, 255}, {255, 255}},  // water
      {{4, 2}, {4, 2}, {4, 2}},              // rough
      {{40, 10}, {16, 6}, {8, 4}},           // mountain
      {{6, 2}, {6, 2}, {6, 2}},              // swamp
      {{2, 1}, {2, 1}, {2, 1}},              // woods
      {{12, 6}, {8, 4}, {4, 2}},             // forest
      {{1, 1}, {1, 1}, {1, 1}},              // city
      {{1, 1}, {1, 1}, {1, 1}},              // urban
      {{1, 1}, {1, 1}, {1, 1}},              // heavy urban
      {{3, 2}, {3, 2}, {3, 2}},              // tundra
      {{1, 1}, {1, 1}, {1, 1}},              // bocage
      {{10, 6}, {8, 4}, {8, 4}},             // sand
      {{2, 2}, {2, 2}, {2, 2}},              // desert
      {{12, 6}, {12, 6}, {12, 6}},           // ferry
      {{255, 255}, {255, 255}, {255, 255}},  // impassable
  };
  for (int terrain = 0; terrain < kTerrainCount; ++terrain) {
    for (int road = kRoadPoor; road <= kRoadGood; ++road) {
      // A mountain hex with average roads, for example, costs 16 motorized and 6 on foot.
      gWeather.terrainCost[terrain][road][kMoveClassMotorized] = kCosts[terrain][road].motorized;
      gWeather.terrainCost[terrain][road][kMoveClassFoot] = kCosts[terrain][road].foot;
    }
  }
}

// In older files the thin ice levels come in two bands, 0 to 2 and 3 to 4, whose costs stand at levels 0 and 2.
void SpreadRiverCostBands() {
  for (auto& byMoveClass : gWeather.riverCost) {
    for (auto& byCrossing : byMoveClass) {
      for (const int crossing : {kCrossingMinorRiver, kCrossingMajorRiver}) {
        auto& byIce = byCrossing[crossing];
        // The order matters: levels 3 and 4 must copy level 2 before it is overwritten from level
        // 0. Costs of 5 at level 0 and 9 at level 2 become 5, 5, 5, 9, 9. A second run would turn
        // all five into 5, so this may happen only once for each table read.
        byIce[3] = byIce[4] = byIce[2];
        byIce[1] = byIce[2] = byIce[0];
      }
    }
  }
}

void FixUpWeather(int version) {
  // A zero here marks a table that was never filled, whatever the version. The default for this
  // entry is 1, so a filled table is not replaced again.
  if (gWeather.terrainCost[kTerrainNone][kRoadPoor][kMoveClassMotorized] == 0) FillDefaultTerrainCosts();
  if (version < kFirstVersionWithEachIceLevel) SpreadRiverCostBands();
}

// The index always equals the position in the list, whatever the file held.
void NumberAirDirectives() {
  for (int i = 0; i < gAirTask.size(); ++i) gAirTask[i].index = static_cast<std::int16_t>(i);
}

// Stops at the last region with an id of 1 or more. Empty regions before it stay, so no region
// changes its position.
void DropTrailingEmptyRegions() {
  while (!gMapRegions.empty() && gMapRegions.back().id < 1) gMapRegions.pop_back();
}

void NumberGameEvents() {
  for (int i = 0; i < gGameEvents.size(); ++i) gGameEvents[i].id = i;
}

}  // namespace

// Replaces only divisors below 1, one by one: 0, 50, 10, 5 becomes 1000, 50, 10, 5.
void FixUpGameRecord(game_s& game, int version) {
  constexpr std::int16_t kDefaultDivisors[kScoredLossKinds] = {1000, 100, 10, 5};
  if (version >= kFirstVersionWithLossDivisors) return;
  for (Side side : kPlayingSides) {
    for (int kind = 0; kind < kScoredLossKinds; ++kind) {
      if (game.lossVpDivisor[side][kind] < 1) game.lossVpDivisor[side][kind] = kDefaultDivisors[kind];
    }
  }
}

// A block without a case needs no completion. The mode makes a difference only to hexes and
// cities.
void FixUpBlock(int block, int version, ReadMode mode) {
  switch (block) {
    case kBlockHexes: return FixUpHexes(mode);
    case kBlockGroundTypes: return ClearElementKindCache();
    case kBlockNations: return FixUpNations(version);
    case kBlockCities: return FixUpCities(mode);
    case kBlockUnits: return FixUpUnits(version);
    case kBlockAirGroups: return FixUpAirGroups();
    case kBlockGameRecord: return FixUpGameRecord(gGame, version);
    case kBlockHexControl: return RebuildHexStacks();
    case kBlockBattles: return FixUpBattles(version);
    case kBlockBattleStats: return FixUpBattleStats();
    case kBlockAirDirectives: return NumberAirDirectives();
    case kBlockWeather: return FixUpWeather(version);
    case kBlockMapRegions: return DropTrailingEmptyRegions();
    case kBlockGameEvents: return NumberGameEvents();
    case kBlockTags: return RebuildAllTagIndexes();
    case kBlockAirAssignments: return CleanAdAssignments();
    default: return;
  }
}

}  // namespace qv
