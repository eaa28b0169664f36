#include "game/ai/assists/depot_placement.h"

#include <vector>

#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/hex_unit_list.h"
#include "game/data/supply_records.h"
#include "game/data/unit.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/city/factory_slots.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kHqDepotWorkers = 6;
constexpr int kFrontDepotPriority = 4;
constexpr int kFrontDepotsWanted = 5;
constexpr int kFrontDepotReach = 26;  // map steps from the front hex

int RailYardSlot(const city_s& city) {
  const ElementId yard = FindElementType109();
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
  if (trace <= 0 || (trace >= 1000 && gHexes[hex].railDamage != 1)) return false;
  return !HexAdjacentToEnemyHex(hex, side);
}

// The nearest still undecided candidate within reach of the hex; the first of equals.
CityId NearestFrontDepotCity(Hex hex, const std::vector<CityId>& candidates) {
  CityId best = 0;
  int bestSteps = kFrontDepotReach;
  for (CityId id : candidates) {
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
        if (city.depot != kDepotNone && city.priority >= kFrontDepotPriority) continue;
        if (pass == 0 && CityRailYardSize(id) <= 1) continue;
        if (city.depot == kDepotNone) {
          city.depot = kDepotRailyard;
          ++count;
        }
        city.priority = kFrontDepotPriority;
        gCitySupply[id].depotDecided = 1;
        if (count >= kFrontDepotsWanted) return count;
      }
    }
  }
  return count;
}

}  // namespace qv
