/*
 * Moves headquarters to places behind the part of the front they serve. PlaceUnitAlongFront finds
 * the unit's stretch in the front-point list, takes a point near its middle and looks for a place
 * around it: a depot city for the front's own HQ, a nearby hex for the others, moved to a support
 * hex if it touches the enemy. The front-point list and the no-go cache must be up to date before
 * the call.
 */
#include "game/ai/front/front_placement.h"

#include <algorithm>

#include "game/ai/core/hex_questions.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/forces/hq_attachment.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/hex_searches.h"
#include "game/ai/operations/turn_set_ups.h"
#include "game/ai/placement.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

// An HQ stands behind the middle of the first points of its stretch.
constexpr int kPlacementStretch = 25;
constexpr int kFrontHqCityRange = 11;
constexpr int kArmyGroupCityRange = 16;
constexpr int kSupportRings = 5;

// Indexes into gFrontPoints. The list is read from 1, so a first of 0 means that no point fits.
struct Stretch {
  int first = 0;
  int last = 0;
};

// The land points of the front's HQ that the unit serves: its own sector, or all of them for the front's HQ and for
// an air HQ.
Stretch StretchOf(UnitId unit, UnitId frontHq) {
  const bool wholeFront = unit == frontHq || UnitIsAirHq(unit);
  Stretch stretch;
  for (int point = 1; point < gFrontPointCount; ++point) {
    const FrontPoint& entry = gFrontPoints[point];
    if (entry.hqs[0] != frontHq || HexIsWater(entry.hex) || (!wholeFront && entry.hqs[1] != unit)) continue;
    if (stretch.first == 0) stretch.first = point;
    stretch.last = point;
  }
  return stretch;
}

// An Axis army's army group HQ goes into a depot city within the wider range of the army's stretch.
void PlaceArmyGroupNear(UnitId frontHq, Hex middle) {
  const unit_s& head = gUnits[frontHq];
  const int higher = head.hhq;
  if (head.front <= 0 || !NamesUnit(higher)) return;
  if (gUnits[higher].hq != kHqArmyGroup || gUnits[higher].player != kSideAxis) return;
  if (const CityId city = FindDepotCityForHQ(middle, kArmyGroupCityRange); city > 0) {
    AIRelocateUnit(static_cast<UnitId>(higher), CityHex(city), false);
    gUnits[higher].cur = 0;
  }
}

}  // namespace

void PlaceUnitAlongFront(UnitId unit, UnitId frontHq) {
  if (unit <= 0 || gUnits[unit].hq <= 0) return;
  const Stretch stretch = StretchOf(unit, frontHq);
  if (stretch.first == 0) return;
  // Only the first 25 places after the start count: a stretch from 10 to 60 gives (35 + 10) / 2 =
  // 22, one from 10 to 20 gives 15.
  const int middle = (std::min(stretch.last, stretch.first + kPlacementStretch) + stretch.first) / 2;
  const Hex centre = gFrontPoints[middle].hex;
  Hex target;
  if (unit == frontHq) {
    const CityId city = FindDepotCityForHQ(centre, kFrontHqCityRange);
    if (city > 0) target = CityHex(city);
    // Done even when no city was found for the front's HQ, so the army group HQ can move while
    // this one stays.
    PlaceArmyGroupNear(frontHq, centre);
  } else {
    target = FindPlacementHexNear(centre, gGame.side, 3, 2, 0);
    if (HexAdjacentToEnemyHex(target, gGame.side)) target = FindFrontSupportHex(target, frontHq);
  }
  // Without a usable target the unit stays where it is and keeps its move points.
  if (target.x <= 0 || IsAIRestrictedHex(target)) return;
  AIRelocateUnit(unit, target, false);
  gUnits[unit].curStrat = 0;
  gUnits[unit].cur = 0;
}

namespace {

bool IsOutOfTheLine(Hex hex, Side side) {
  return !HexAdjacentToEnemyHex(hex, side) && FrontPointAt(hex) < 1 && !gAINoGoCache.get(hex) &&
         !HasFrontPointNeighbour(hex);
}

bool IsSupportHex(Hex hex, Hex centre, int ring, Side side) {
  if (!gHexes.contains(hex) || HexController(hex) != side || gAINoGoCache.get(hex) || !IsHexOnMap(hex)) return false;
  // The caller scans a square, so hexes at another distance than the ring are dropped here. An
  // untraced centre rules out every hex.
  if (HexIsWater(hex) || HasFrontPointNeighbour(hex) || !IsHexTraced(centre) || MapHexSteps(centre, hex) != ring) {
    return false;
  }
  if (ListSideUnitsInHex(hex, side) >= 3) return false;
  // A hex that already holds such a unit may touch the enemy or be a front point itself.
  return HexHasObType20OrClass6Unit(hex) || IsOutOfTheLine(hex, side);
}

}  // namespace

// Rings are tried from the nearest outward, starting beside the hex and never on it, and the first
// fit wins, with lower x and then lower y first.
Hex FindFrontSupportHex(Hex hex, UnitId frontHq) {
  const Side side = gUnits[frontHq].player;
  for (int ring = 1; ring <= kSupportRings; ++ring) {
    for (int x = hex.x - ring; x <= hex.x + ring; ++x) {
      for (int y = hex.y - ring; y < hex.y + ring; ++y) {
        if (IsSupportHex({x, y}, hex, ring, side)) return {x, y};
      }
    }
  }
  return {};
}

}  // namespace qv
