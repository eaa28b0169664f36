/*
 * Turns cities near the front into depots with the help of construction units and brings front HQs
 * up to those units. Each round scans all units for the one whose depot city lies nearest the
 * enemy within a distance window, then commits it. Committing sets the unit to Loaded with no
 * movement left, and the scan rejects such units, so no unit is placed twice and the rounds come
 * to an end.
 */
#include "game/ai/assists/depot_placement.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/operations/unit_clean_ups.h"
#include "game/ai/operations/unit_placement.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/turn/freight/depot_network.h"

namespace qv {
namespace {

constexpr int kEnemySearchRadius = 11;
constexpr int kPlacedStrategicMoves = 200;

struct Candidate {
  UnitId unit = 0;
  CityId city = 0;
  int point = 0;
  int distance = 0;
};

// Both bounds are exclusive: {5, 16} accepts 6 to 15 and {1, 11} accepts 2 to 10.
struct DistanceWindow {
  int above;
  int below;
  bool Contains(int distance) const { return distance > above && distance < below; }
};

bool IsFreeConstructionUnit(UnitId id, Side side) {
  const unit_s& unit = gUnits[id];
  return unit.hq == kHqConstruction && unit.player == side && unit.x > 0 && unit.delay < 1 && unit.cur > 0 &&
         AIUnitStatus(id) != UnitStatus::Loaded;
}

// The unit's own rail-yard city while it has room for freight; else the nearest fitting depot.
CityId TargetCity(const unit_s& unit) {
  const CityId own = HexCityId(unit.hex());
  if (own > 0 && CityRailYardSize(own) > 0 && gCities[own].freight < LocationTransportCapacity(own, false) / 2) {
    return own;
  }
  const CityId large = FindRailYardDepotCity(unit.hex(), 2);
  return large > 0 ? large : FindRailYardDepotCity(unit.hex(), 1);
}

bool PointFrontMayTakeIt(int point) {
  // With a posture of 1 or more, the point's first HQ must belong to a front that has a mode;
  // below that, every point passes.
  const FrontRecord* front = FrontOfUnit(gFrontPoints.get(point).hqs[0]);
  return (front != nullptr && front->mode != FrontMode::None) || gAIPosture < 1;
}

Candidate PickCandidate(Side side, const DistanceWindow& window) {
  Candidate best;
  for (UnitId id : UnitIds()) {
    if (!IsFreeConstructionUnit(id, side)) continue;
    const CityId city = TargetCity(gUnits[id]);
    if (city < 1) continue;
    const int distance = DistanceToNearestEnemy(CityHex(city), side, kEnemySearchRadius);
    // The check on best.unit matters for the first candidate, since the default distance of 0
    // would otherwise refuse them all. Equal distances keep the earlier unit.
    if (!window.Contains(distance) || (best.unit > 0 && distance >= best.distance)) continue;
    const int point = FindFrontPointWithRoom(gUnits[id].hex(), 0, 4);
    if (point < 1 || !PointFrontMayTakeIt(point)) continue;
    best = {id, city, point, distance};
  }
  return best;
}

void Place(const Candidate& chosen, Side side) {
  unit_s& unit = gUnits[chosen.unit];
  SetAIUnitStatus(chosen.unit, UnitStatus::Loaded);
  unit.move = unit.cur = 0;
  unit.curStrat = kPlacedStrategicMoves;
  // A city that is already a depot keeps its priority.
  if (gCities[chosen.city].depot == 0) {
    gCities[chosen.city].depot = 1;
    gCities[chosen.city].priority = 4;
  }
  const UnitId hq = gFrontPoints.get(chosen.point).hqs[0];
  // The depot and the unit are settled by now; an HQ that is missing, spent or already Loaded just
  // stays where it is.
  if (hq < 1 || gUnits[hq].cur <= 0 || AIUnitStatus(hq) == UnitStatus::Loaded) return;
  MoveUnfitUnitsOffFrontPoint(unit.hex(), side);
  AIRelocateUnit(hq, unit.hex(), false);
  // Keeps a later round that picks the same front point from moving this HQ again.
  SetAIUnitStatus(hq, UnitStatus::Loaded);
  gUnits[hq].cur = 0;
  gUnits[hq].curStrat = 0;
}

}  // namespace

int PlaceHqKind6UnitsNearFront(Side side) {
  if (side == kSideAxis && DateIsBefore(1941, 12, 1)) return 0;
  const DistanceWindow window = gAIPosture < 1 ? DistanceWindow{5, 16} : DistanceWindow{1, 11};
  int remaining = CountHqKind6Units(side);
  int placed = 0;
  for (;;) {
    const Candidate chosen = PickCandidate(side, window);
    if (chosen.unit < 1) return placed;
    Place(chosen, side);
    --remaining;
    ++placed;
    // With 6 units counted it stops after 4, when 2 remain. With 2 or 3 counted it still tries for
    // a second placement.
    if (remaining < 3 && placed > 1) return placed;
  }
}

}  // namespace qv
