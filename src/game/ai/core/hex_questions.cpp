/*
 * Answers small questions about single hexes from shared grids of terrain, control, region and
 * supply trace, and sets marks in one of them. The neighbour questions run a short test over a
 * hex's hexsides, and the region questions ask for the region by name. Nothing is cached, so an
 * answer holds for the moment of the call. MarkAreaAroundHexForSide is the one that writes, adding
 * to gAIMarkGrid without clearing earlier marks.
 */
#include "game/ai/core/hex_questions.h"

#include <algorithm>
#include <string_view>

#include "game/ai/enemy_distance.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/toe.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

// The map test comes first, so terrain is not asked of a hex off the map.
bool IsOnMapLand(Hex hex) { return IsHexOnMap(hex) && !HexIsWater(hex); }

// Crimean land that the side holds and uses: on its network or with its combat units.
bool IsHeldCrimeanLand(Hex hex, Side side) {
  // IsCrimeaHex is called with its default, so the isthmus box counts as Crimean here.
  return !HexIsWater(hex) && HexController(hex) == side && IsCrimeaHex(hex) &&
         (gSupplyTrace.get(hex) > 0 || ListSideCombatUnitsInHex(hex, side) > 0);
}

}  // namespace

int CountNeighboursControlledBy(Hex hex, Side side) {
  return SumOverHexsides(
      hex, [side](const Hexside& edge) { return IsOnMapLand(edge.to) && HexController(edge.to) == side ? 1 : 0; });
}

bool HasEnemyNeighbourHex(Hex hex, Side side) {
  return AnyHexside(hex, [side](const Hexside& edge) {
    return IsOnMapLand(edge.to) && HexController(edge.to) == OtherSide(side) &&
           (gSupplyTrace.get(edge.to) > 0 || FindEnemyCityAtOrNext(edge.to, side) > 0);
  });
}

bool IsCrimeaHex(Hex hex, bool withIsthmus) {
  return IsHexInRegion(hex, "Crimea") || (withIsthmus && hex.x >= 226 && hex.x <= 240 && hex.y >= 195 && hex.y <= 200);
}

bool IsCaucasusRegionHex(Hex hex) {
  constexpr std::string_view kRegions[] = {"Manych",           "Stavropol", "Daghestan", "Krasnodar",
                                           "Central Caucasus", "Georgia",   "Azerbaijan"};
  // Exactly 6 steps is still too near; 7 is enough.
  return MapHexSteps({250, 179}, hex) > 6 &&
         std::ranges::any_of(kRegions, [hex](std::string_view name) { return IsHexInRegion(hex, name); });
}

bool IsEstoniaHex(Hex hex) { return IsHexInRegion(hex, "Estonia"); }
bool IsKurlandHex(Hex hex) { return IsHexInRegion(hex, "Kurland"); }
bool IsLatviaHex(Hex hex) { return IsHexInRegion(hex, "Latvia"); }

bool IsCrimeaContested() {
  bool axis = false;
  bool soviet = false;
  for (int x = 225; x <= 250; ++x) {
    for (int y = 195; y <= 213; ++y) {
      // A side once found stays found, so the two holdings may lie far apart in the box.
      axis = axis || IsHeldCrimeanLand({x, y}, kSideAxis);
      soviet = soviet || IsHeldCrimeanLand({x, y}, kSideSoviet);
      if (axis && soviet) return true;
    }
  }
  return false;
}

bool HexHasUnitOfOBClass6(Hex hex) {
  hexUnitList_s units;
  ListUnitsInHex(hex, SideFilter::All, &units);
  return std::ranges::any_of(units.Ids(), [](UnitId id) { return ToeOf(id).obClass == kToeClassCityFort; });
}

bool HexBordersUnusableHex(Hex hex) {
  // The map test guards the lookup in gHexes.
  return AnyHexside(hex, [](const Hexside& edge) { return !IsHexOnMap(edge.to) || gHexes[edge.to].unusable != 0; });
}

bool IsInnerSandHex(Hex hex) {
  // Neighbours off the map are passed over, so a sand hex on the map's edge can still be inner.
  return HexTerrain(hex) == kTerrainSand && !AnyHexside(hex, [](const Hexside& edge) {
           return IsHexOnMap(edge.to) && HexTerrain(edge.to) != kTerrainSand;
         });
}

bool HexHasFerryNeighbour(Hex hex) {
  return AnyHexside(hex, [](const Hexside& edge) { return HexTerrain(edge.to) == kTerrainFerry; });
}

void MarkAreaAroundHexForSide(Hex hex) {
  const Side enemy = OtherSide(gGame.side);
  for (const Hexside& edge : Hexsides(hex)) {
    if (!IsHexOnMap(edge.to)) continue;
    // The first ring is marked whoever holds it, water included.
    gAIMarkGrid[edge.to] = kAIRouteMark;
    for (const Hexside& beyond : Hexsides(edge.to)) {
      if (gAIMarkGrid.contains(beyond.to) && !HexIsWater(beyond.to) && HexController(beyond.to) == enemy) {
        gAIMarkGrid[beyond.to] = kAIRouteMark;
      }
    }
  }
}

}  // namespace qv
