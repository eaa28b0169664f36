/*
 * Decides whether a hex may carry a point of the front line, and whether a stretch of points
 * already laid is in supply. Fitness is a chain of vetoes on map position, supply trace, terrain,
 * stacking and enemy distance, and the first that hits rejects the hex. The answer is for
 * gGame.side, so the same hex can be fit for one side and not for the other.
 */
#include "game/ai/operations/unit_placement.h"

#include "game/ai/front/front_records.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/front_point_consolidation.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/sides.h"
#include "game/data/terrain.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/supply/supply_trace.h"

namespace qv {
namespace {

constexpr int kFarNorthRow = 320;
constexpr int kArcticNation = 53;

bool IsOnMapEdge(Hex hex) {
  // The east and south limits are exclusive: with east at 200 the last column is 199.
  const MapLimits& limits = gGame.mapLimits;
  return hex.x == limits.west || hex.x == limits.east - 1 || hex.y == limits.north || hex.y == limits.south - 1;
}

// An edge hex in an enemy zone passes this veto, so the line can still run along the map's rim
// where the enemy stands.
bool IsBareEdge(Hex hex, Side side) { return IsOnMapEdge(hex) && !HexInEnemyZoc(hex, side); }

bool IsBarredGround(Hex hex, Side side) {
  return gSupplyTrace.get(hex) < 1 || IsAIRestrictedHexIfEnabled(hex) || HasSafeNeighbourOfListedNation(hex, side) ||
         IsHexInBox103to114x223to239(hex);
}

bool IsSouthernMountainOrCrowd(Hex hex) {
  return IsHexSouthernLand(hex) && (HexTerrain(hex) == kTerrainMountain || HexStackValue(hex) > 2);
}

// Row 325 is refused unless row 315 of the same column is water; row 320 itself is never refused
// here.
bool IsFarNorthInland(Hex hex) { return hex.y > kFarNorthRow && !HexIsWater({hex.x, hex.y - 10}); }

bool IsQuietArctic(Hex hex, Side side) {
  return gHexes.get(hex).nation == kArcticNation && DistanceToNearestEnemy(hex, side, 4) > 3;
}

// The two boxes of the far south where the Axis keeps no line.
bool IsAxisSouthernCorner(Hex hex) { return IsHexInBox117to122x247to259(hex) || IsHexInBox115to123x261to279(hex); }

}  // namespace

bool IsHexFitForFrontPoint(Hex hex) {
  const Side side = gGame.side;
  if (IsBareEdge(hex, side) || IsBarredGround(hex, side) || IsSouthernMountainOrCrowd(hex)) return false;
  if (IsFarNorthInland(hex) || IsQuietArctic(hex, side)) return false;
  if (side == kSideAxis && IsAxisSouthernCorner(hex)) return false;
  return !(IsHexNation3OutsideBoxes(hex) && hex.y > 277);
}

// Indexes outside 1 to gFrontPointCount - 1 are skipped, not failed: index 1 with radius 2 checks
// points 1 to 3. A trace equal to the threshold passes.
bool IsFrontStretchTraced(int index, int threshold, int radius) {
  for (int point = index - radius; point <= index + radius; ++point) {
    if (point < 1 || point >= gFrontPointCount) continue;
    if (gSupplyTrace.get(gFrontPoints[point].hex) < threshold) return false;
  }
  return true;
}

}  // namespace qv
