/*
 * Chooses which cities hold supply depots, and at what priority, from their rail, their supply
 * trace and their distance to the front. Two searches set front depots: SetFrontLineDepotsNear
 * walks the map hexes that touch the enemy, while SetFrontDepots walks the front points and can
 * also bring workers. Both mark a chosen city in depotDecided, which the rear rating in
 * ManageSovietDepots reads to leave that city alone. Both also read gSupplyTrace, so it has to be
 * current first: ManageSovietDepots traces for itself, and direct callers must do so beforehand.
 */
#include "game/ai/assists/depot_placement.h"

#include <vector>

#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/air_base_planning.h"
#include "game/ai/operations/axis_depots.h"
#include "game/ai/operations/turn_set_ups.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/hex_unit_list.h"
#include "game/data/supply_records.h"
#include "game/data/unit.h"
#include "game/orders/construction.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/city/factory_slots.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/supply/supply_phase.h"

namespace qv {
namespace {

constexpr int kHqDepotWorkers = 6;
constexpr int kFrontDepotPriority = 4;
constexpr int kFrontDepotsWanted = 5;
constexpr int kFrontDepotReach = 26;  // map steps from the front hex

int RailYardSlot(const city_s& city) {
  const ElementId yard = FindElementType109();
  // Without this exit, a lookup that finds no element would match slots that hold 0.
  if (yard <= 0) return -1;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (city.factory[slot] == yard) return slot;
  }
  return -1;
}

// A city that may take a front depot, apart from its distance to the front.
bool MayTakeFrontDepot(CityId id, Side side) {
  const city_s& city = gCities[id];
  if (city.player != side || !IsCityOnMap(id) || gCitySupply[id].depotDecided != 0) return false;
  const Hex hex = city.hex();
  if (city.portValue != 0 || !HexHasRail(hex) || HexInEnemyZoc(hex, side)) return false;
  const int trace = gSupplyTrace.get(hex);
  // A trace of 1000 or more is accepted only where rail damage is exactly 1; a trace of 0 or less
  // is refused whatever the rail is like.
  if (trace <= 0 || (trace >= 1000 && gHexes[hex].railDamage != 1)) return false;
  return !HexAdjacentToEnemyHex(hex, side);
}

// The nearest still undecided candidate within reach of the hex; the first of equals.
CityId NearestFrontDepotCity(Hex hex, const std::vector<CityId>& candidates) {
  CityId best = 0;
  // The comparison is strict, so the farthest city accepted lies 25 steps away.
  int bestSteps = kFrontDepotReach;
  for (CityId id : candidates) {
    // The list is built once per pass while cities are being decided during the scan, so the mark
    // has to be read again here.
    if (gCitySupply[id].depotDecided != 0) continue;
    if (const int steps = MapHexSteps(hex, gCities[id].hex()); steps < bestSteps) {
      best = id;
      bestSteps = steps;
    }
  }
  return best;
}

bool IsFrontLineHex(Hex hex, Side side) {
  return !HexIsWater(hex) && gSupplyTrace.get(hex) > 0 && HexAdjacentToEnemyHex(hex, side);
}

}  // namespace

int CityRailYardDamage(CityId city) {
  const int slot = RailYardSlot(gCities[city]);
  return slot < 0 ? 0 : gCities[city].damage[slot];
}

int CityRailYardSize(CityId city) {
  const int slot = RailYardSlot(gCities[city]);
  return slot < 0 ? 0 : gCities[city].fNum[slot];
}

// Sums by slot class over all slots, unlike CityRailYardSize, which reads just the first slot
// holding the yard element.
int CityRailYardSizeTotal(CityId city) {
  const city_s& record = gCities[city];
  int total = 0;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (FactorySlotClass(record, slot) == kClassRailyard) total += record.fNum[slot];
  }
  return total;
}

CityId FindRailYardDepotCity(Hex hex, int minSize) {
  const Side side = gGame.side;
  CityId best = 0;
  int bestDistance = 999;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != side || city.depot == kDepotNone) continue;
    const int distance = MapHexSteps(city.hex(), hex);
    // The cheap distance test and the yard size come before the enemy search. A nearer city that
    // fails a later test does not block a farther one, because the best distance changes only on
    // acceptance.
    if (distance >= bestDistance || CityRailYardSizeTotal(id) < minSize) continue;
    const int enemy = DistanceToNearestEnemy(city.hex(), side, 15);
    if (enemy < 6 || enemy > 14) continue;
    best = id;
    bestDistance = distance;
  }
  return best;
}

int CountHqKind6Units(Side side) {
  int count = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.hq == kHqDepotWorkers && unit.player == side && unit.x > 0 && unit.delay < 1) ++count;
  }
  return count;
}

// Counts for the side to move, not for a side passed in, so SetFrontDepots sees its own workers
// here only when its side is the one to move.
int CountHqKind6UnitsInHex(Hex hex) {
  hexUnitList_s list;
  ListSideUnitsInHex(hex, gGame.side, &list);
  int count = 0;
  for (int id : list.Ids()) {
    if (gUnits[id].hq == kHqDepotWorkers) ++count;
  }
  return count;
}

int SetFrontLineDepotsNear(Side side, int count) {
  if (side == kSideSoviet && gGame.turn < 5 && DateIsBefore(1941, 8, 1)) return 0;
  const MapLimits& limits = gGame.mapLimits;
  // The first pass takes only cities with a yard of size 2 or more; the second runs if fewer than
  // five depots are counted and accepts smaller yards too.
  for (int pass = 0; pass < 2 && (pass == 0 || count < kFrontDepotsWanted); ++pass) {
    std::vector<CityId> candidates;
    for (CityId id : CityIds()) {
      if (MayTakeFrontDepot(id, side)) candidates.push_back(id);
    }
    for (int x = limits.west; x < limits.east; ++x) {
      for (int y = limits.north; y < limits.south; ++y) {
        if (!IsFrontLineHex({x, y}, side)) continue;
        const CityId id = NearestFrontDepotCity({x, y}, candidates);
        if (id == 0) continue;
        city_s& city = gCities[id];
        // The hex counts as served by this depot and is skipped; it does not go on to its next
        // nearest city.
        if (city.depot != kDepotNone && city.priority >= kFrontDepotPriority) continue;
        if (pass == 0 && CityRailYardSize(id) <= 1) continue;
        if (city.depot == kDepotNone) {
          city.depot = kDepotRailyard;
          // Raising the priority of an existing depot is not counted, only a new one.
          ++count;
        }
        city.priority = kFrontDepotPriority;
        // Takes the city out of the search, so the next front hex picks another, and keeps the
        // rear rating from changing it.
        gCitySupply[id].depotDecided = 1;
        if (count >= kFrontDepotsWanted) return count;
      }
    }
  }
  return count;
}

}  // namespace qv

namespace qv {
namespace {

constexpr int kDepotPasses = 5;
constexpr int kFirstPassSteps = 11;  // how far a point looks for a depot city in the first pass
constexpr int kStepsPerPass = 3;
constexpr int kTracedFar = 1000;  // a traced value this high lies off the rail network
constexpr int kNoDepotScore = 99'999;
constexpr int kAxisWorkersPerTurn = 2;

bool IsRailTraced(Hex hex) {
  const int trace = gSupplyTrace.get(hex);
  return trace >= 1 && trace < kTracedFar;
}

// Own combat units in the hex cancel the effect of an enemy zone of control.
bool OpenToSide(Hex hex, Side side) { return !HexInEnemyZoc(hex, side) || ListSideCombatUnitsInHex(hex, side) > 0; }

bool IsAssaultHq(UnitId hq, Side side) {
  // A point without an HQ passes 0 and must not match an entry that is 0.
  if (hq <= 0 || (side != kSideAxis && side != kSideSoviet)) return false;
  for (const AssaultHqEntry& entry : gGame.assaultHqs) {
    if ((side == kSideAxis ? entry.axis : entry.soviet) == hq) return true;
  }
  return false;
}

bool FrontIsOperating(int front) { return gFrontRecords.get(front).mode != FrontMode::None; }

struct DepotChoice {
  CityId city = 0;
  int score = kNoDepotScore;
  int steps = 0;
  int yard = 0;
};

// The rail city that best serves the point: near it, with a large rail yard.
DepotChoice BestDepotCityFor(Hex point, Side side, int pass, int stepLimit) {
  DepotChoice best;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    const Hex hex = city.hex();
    // Distance first: it rules out most cities at the least cost.
    const int steps = MapHexSteps(point, hex);
    if (city.player != side || steps >= stepLimit) continue;
    if (!IsCityOnMap(id) || gAINoGoCache.get(hex) || !OpenToSide(hex, side)) continue;
    if (city.portValue != 0 || !HexHasRail(hex) || !IsRailTraced(hex)) continue;
    // A priority-4 depot with a worker found at it is passed over, so the point can build up
    // another city.
    if (city.depot != kDepotNone && city.priority >= kFrontDepotPriority && FindKind6UnitAtLocation(id, true) > 0) {
      continue;
    }
    const int yard = CityRailYardSize(id);
    // In the first two passes a yard of size 1 qualifies only within 3 steps; from the third pass
    // on, any yard within the limit does.
    if (yard <= 0 || !(pass > 1 || yard > 1 || steps < 4)) continue;
    if (const int score = steps - 3 * yard; score < best.score) best = {id, score, steps, yard};
  }
  return best;
}

// Whether the depot city is worth sending a worker to from this point in this pass.
bool WantsWorker(const DepotChoice& choice, int pass, int minSteps, UnitId pointHq, Side side) {
  const int posture = gAIPosture;
  const int steps = choice.steps;
  if (!((steps < 4 && posture > 0) || (steps > 5 && posture < 1) || (choice.yard > 1 && steps > minSteps) ||
        pass > 1)) {
    return false;
  }
  if (pass == 0 && choice.yard < 2) return false;
  // Points led by an assault HQ skip the tests of the front's mode below.
  if (IsAssaultHq(pointHq, side)) return true;
  const int front = gUnits.get(pointHq).front;
  if (pass <= 1 && posture > 0 && !FrontIsOperating(front)) return false;
  // A size 1 yard scores above 3 from 7 steps on (7 - 3 = 4); that far out, a worker goes only if
  // the front is operating.
  return !(choice.score > 3 && choice.yard < 2 && (pass == 0 || !FrontIsOperating(front)));
}

}  // namespace

void SetFrontDepots(Side side, bool build) {
  if (side == kSideAxis && gGame.year < 1943 && gAIPosture > 0) return SetAxisFrontDepots();
  const int minSteps = side == kSideAxis && gAIPosture < 1 ? 5 : 1;
  int workers = 0;
  // Odd turns walk the points upwards and even turns downwards, so first choice alternates between
  // the ends of the line. Both directions cover indexes 1 to gFrontPointCount - 1.
  const bool forward = gGame.turn % 2 == 1;
  for (int pass = 0; pass < kDepotPasses; ++pass) {
    // The limits run 11, 14, 17, 20 and 23, so near cities are settled before far ones are
    // considered.
    const int stepLimit = kFirstPassSteps + kStepsPerPass * pass;
    for (int k = 1; k < gFrontPointCount; ++k) {
      const FrontPoint& point = gFrontPoints[forward ? k : gFrontPointCount - k];
      const Hex hex = point.hex;
      if (HexIsWater(hex) || !(HexAdjacentToEnemyHex(hex, side) || BordersAIRestrictedHex(hex))) continue;
      if (gAIPosture > 1 && IsRailTraced(hex) && gHexes[hex].city == 0 && OpenToSide(hex, side)) {
        EstablishDepotAt(hex, kFrontDepotPriority);
        // The hex's city number shows whether a depot was made; if not, the point falls back to
        // the best rail city.
        if (const CityId made = gHexes[hex].city; made > 0) {
          gCitySupply[made].depotDecided = 1;
          continue;
        }
      }
      const DepotChoice choice = BestDepotCityFor(hex, side, pass, stepLimit);
      if (choice.city == 0) continue;
      city_s& city = gCities[choice.city];
      if (!build && city.depot != kDepotNone && city.priority >= kFrontDepotPriority) continue;
      if (pass == 0 && choice.score >= 4 && choice.yard <= 1) continue;
      // The depot and its priority are set even if the tests below send no worker.
      if (city.depot == kDepotNone) city.depot = kDepotRailyard;
      city.priority = kFrontDepotPriority;
      gCitySupply[choice.city].depotDecided = 1;
      // A worker already in the hex is used before one is brought from elsewhere, and the point is
      // then done for this pass.
      if (CountHqKind6UnitsInHex(city.hex()) > 0) {
        if (const UnitId worker = FindKind6UnitAtLocation(choice.city, false); worker > 0) {
          FixKind6UnitAtCity(worker);
          continue;
        }
      }
      if (!WantsWorker(choice, pass, minSteps, point.hqs[0], side)) continue;
      if (!build || gSupplyTrace.get(city.hex()) >= kTracedFar) continue;
      if (const UnitId worker = FindKind6UnitAtLocation(choice.city, false); worker > 0) {
        FixKind6UnitAtCity(worker);
      } else {
        AIBringKind6UnitToCity(side, choice.city);
      }
      // Counts only when a worker stands in the hex afterwards. The second one ends the whole
      // search for the Axis; the Soviet side has no such limit.
      if (CountHqKind6UnitsInHex(city.hex()) > 0 && ++workers >= kAxisWorkersPerTurn && side == kSideAxis) return;
    }
  }
}

void ManageSovietDepots() {
  ClearLocationTurnCounters();
  TraceSupplyNetwork();
  // Runs ahead of the city loop so that its depotDecided marks protect the front depots from the
  // rear rating.
  SetFrontDepots(kSideSoviet, false);
  for (CityId id : CityIds()) {
    city_s& city = gCities[id];
    if (city.player != kSideSoviet) continue;
    const Hex hex = city.hex();
    const bool restricted = IsAIRestrictedHex(hex);
    // Comes before the depotDecided test, so front depots with 1000 or more freight get air bases
    // planned as well.
    if (!restricted && city.depot != kDepotNone && city.freight > 999) AIPlanAirBasesNearCity(id, 1, 0);
    const int trace = gSupplyTrace.get(hex);
    if (trace < 1 || gCitySupply[id].depotDecided != 0) continue;
    if (city.depot == kDepotNone && trace >= kTracedFar && gHexes[hex].railDamage != 1) continue;
    const int priority = RearDepotPriority(id);
    // A friendly city hex keeps its depot even when refused or restricted. A negative priority is
    // then stored, but it creates no new depot below.
    if ((priority < 0 || restricted) && !IsFriendlyCityHex(hex, kSideSoviet)) {
      city.depot = kDepotNone;
      gCitySupply[id].depotDecided = 1;
      continue;
    }
    city.priority = static_cast<std::int8_t>(priority);
    gCitySupply[id].depotDecided = 1;
    if (city.depot != kDepotNone) continue;
    // A port gets a depot only at priority 1 or 2; at any other priority it stays without one.
    if (city.portValue != 0) {
      if (priority == 1) city.depot = kDepotExportPort;
      if (priority == 2) city.depot = kDepotImportPort;
    } else if (priority >= 0) {
      city.depot = kDepotRailyard;
    }
  }
}

}  // namespace qv
