/*
 * Scans map squares, kept slots or city ids for the best match and answers with a value that is no
 * real result, such as (0, 0), (-1, -1) or 0, when nothing fits. The two ring searches widen a
 * square around the start one step at a time and stop at the first ring that yields a hex. City
 * picking filters first and scores only what passes. MarkEnemyHexAndNeighbours is the routine here
 * that writes, to gAIMarkGrid.
 */
#include "game/ai/operations/hex_searches.h"

#include <algorithm>

#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/front_advance.h"
#include "game/ai/operations/odds_rail_placement.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kFallbackReach = 13;
constexpr int kRearRailRings = 60;
constexpr int kQuietTrace = 1000;
constexpr int kNoQuietHex = 9999;
constexpr int kEnemyMark = 78;

bool IsTraced(Hex hex) { return gSupplyTrace.get(hex) > 0; }

bool IsQuietRearRailHex(Hex hex, Hex centre, int ring, Side side) {
  // IsPlayableCell must stay first, because tests after it index the grids directly with the hex.
  if (!IsPlayableCell(hex) || HexController(hex) != side || gSupplyTrace[hex] >= kQuietTrace) return false;
  if (!HexHasRail(hex) || HexAdjacentToEnemyHex(hex, side) || gHexes[hex].railDamage != 0) return false;
  // The square of a ring also holds cells at other distances; this test leaves them out, so
  // FindRearRailHex meets hexes in order of distance.
  if (MapHexSteps(hex, centre) != ring || CountQuietRailNeighbours(hex, side, 2) <= 1) return false;
  // Halves are cut off: (101, 50) and (106, 57) give the midway hex (103, 53).
  const Hex midway{(hex.x + centre.x) / 2, (hex.y + centre.y) / 2};
  return HexController(midway) == side && !HexAdjacentToEnemyHex(midway, side);
}

// Whether the square of that radius around the hex covers the whole map.
bool CoversMap(Hex hex, int radius) {
  return hex.x - radius <= 0 && hex.y - radius <= 0 && hex.x + radius >= kMapColumns && hex.y + radius >= kMapRows;
}

bool IsThreatenedCityCandidate(CityId city, Side side) {
  const Hex hex = CityHex(city);
  if (gCities[city].player != side || !IsTraced(hex) || !IsHexOnMap(hex) || hex.y <= 100) return false;
  if (hex.x <= 180 && gGame.year <= 1941) return false;
  return HexThreat(hex, OtherSide(side)) > 0 && DistanceToNearestEnemy(hex, side, 11) < 11;
}

int CityThreatScore(CityId city, Side side) {
  const Hex hex = CityHex(city);
  // A western city counts more for the Axis, an eastern one for the other side. Threat 50 on an
  // Axis city at column 200, row 110, with the enemy 4 hexes away, gives 50 + 100 = 150, doubled
  // to 300 before December 1941, and 295 after the final subtraction.
  int score = HexThreat(hex, OtherSide(side)) + (side == kSideAxis ? 300 - hex.x : hex.x);
  if (DateIsBefore(1941, 12, 1) && hex.y < 120) score *= 2;
  return score - 1 - DistanceToNearestEnemy(hex, side, 20);
}

}  // namespace

Hex NearestFallbackTargetHex(Hex hex) {
  const Side side = gGame.side;
  Hex nearest{};
  int best = kFallbackReach;
  for (const Hex& slot : gFallbackTargetSlots) {
    if (slot.x <= 0 || IsAIRestrictedHex(slot)) continue;
    const int distance = MapHexSteps(hex, slot);
    if (distance < best && gAIInfluence[slot][side] != 0) {
      nearest = slot;
      best = distance;
    }
  }
  return nearest;
}

Hex FindRearRailHex(Hex hex) {
  const Side side = gGame.side;
  for (int ring = 1; ring <= kRearRailRings; ++ring) {
    for (int x = hex.x - ring; x <= hex.x + ring; ++x) {
      for (int y = hex.y - ring; y <= hex.y + ring; ++y) {
        if (IsQuietRearRailHex({x, y}, hex, ring, side)) return {x, y};
      }
    }
  }
  return {};
}

Hex FindNearestQuietTracedHex(Hex hex) {
  const Side side = gGame.side;
  Hex nearest{-1, -1};
  int best = kNoQuietHex;
  // The square includes its centre, so a start that itself fits wins at distance 0. The loop ends
  // once the previous square covered the map, which means the first square to cover it is still
  // searched.
  for (int ring = 1; !CoversMap(hex, ring - 1); ++ring) {
    for (int x = hex.x - ring; x <= hex.x + ring; ++x) {
      for (int y = hex.y - ring; y <= hex.y + ring; ++y) {
        const Hex candidate{x, y};
        if (!IsPlayableCell(candidate) || HexController(candidate) != side || !IsTraced(candidate)) continue;
        const int distance = MapHexSteps(hex, candidate);
        if (distance < best && !HexAdjacentToEnemyHex(candidate, side)) {
          nearest = candidate;
          best = distance;
        }
      }
    }
    if (nearest.x >= 0) break;
  }
  return nearest;
}

CityId PickThreatenedCity(Side side) {
  CityId picked = 0;
  int best = 0;
  for (CityId city = 1; city < kCitySlots; ++city) {
    if (!IsThreatenedCityCandidate(city, side)) continue;
    // A score of 0 or less is never picked, and a tie keeps the lower city id.
    if (const int score = CityThreatScore(city, side); score > best) {
      best = score;
      picked = city;
    }
  }
  return picked;
}

void MarkEnemyHexAndNeighbours(Hex hex) {
  const Side enemy = OtherSide(gGame.side);
  if (HexController(hex) == enemy) gAIMarkGrid[hex] = kEnemyMark;
  for (const Hexside& edge : Hexsides(hex)) {
    if (IsHexOnMap(edge.to) && !HexIsWater(edge.to) && HexController(edge.to) == enemy)
      gAIMarkGrid[edge.to] = kEnemyMark;
  }
}

bool HasFrontPointNeighbour(Hex hex) {
  return AnyHexside(hex, [](const Hexside& edge) { return gAITargetGrid.get(edge.to) > 0; });
}

int CountNeighboursWithOwnUnits(Hex hex, Side side) {
  // Each neighbour adds its true or false as 1 or 0, which makes the sum a count.
  return SumOverHexsides(hex, [side](const Hexside& edge) {
    const Hex to = edge.to;
    return IsHexOnMap(to) && !HexIsWater(to) && HexController(to) == side && ListSideCombatUnitsInHex(to, side) > 0;
  });
}

}  // namespace qv
