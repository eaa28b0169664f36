/*
 * Goes round the hexes or the cities of the map and applies one upkeep rule per call: ownership,
 * rail, forts, export freight, repairs or store limits. Hex work runs through one loop that clips
 * its limits to the grid, city work through the list of city ids. The calls that take a side skip
 * what that side does not hold. They keep no state of their own and meet only in the global
 * tables, where each change is made in place.
 */
#include "game/turn/steps/map_rounds.h"

#include <algorithm>

#include "engine/random.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/unit_codes.h"
#include "game/factory/factory.h"
#include "game/log/game_log.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/freight/repairs.h"
#include "game/turn/housekeeping.h"
#include "game/turn/supply/side_pools.h"
#include "game/turn/weather/weather.h"

namespace qv {
namespace {

constexpr int kAmpleExportFreight = 100'000;
constexpr int kCityStoreLimit = 1'600'000;
constexpr int kRailRepairedLastTurn = 2;

constexpr int kPermanentFortPoints = 200;
constexpr int kFortRearDistance = 21;

// Column by column, and never beyond the grids, whatever limits a file has brought.
template <class Visit>
void ForEachHexIn(const MapLimits& limits, Visit visit) {
  for (int x : IdRange(limits.west, std::min<int>(limits.east, kHexGridSize))) {
    for (int y : IdRange(limits.north, std::min<int>(limits.south, kHexGridSize))) visit(Hex{x, y});
  }
}

bool IsInitiallyAxis(Hex hex) {
  const auto [x, y] = hex;
  return (x < 78 && y < 4) || (x < 75 && y < 14) || (x < 45 && y > 43 && y < 55) || x < 44 || (x < 75 && y > 117);
}

bool IsInitiallySoviet(Hex hex) {
  const auto [x, y] = hex;
  return (y > 14 && y < 41) || x > 80 || (x > 75 && y > 5 && y < 12) || (x > 72 && y >= 109 && y <= 115);
}

// Multiplies the frailty of a fort, so heavy mud or heavy snow wears it four times as fast as
// clear ground.
int WeatherWear(int groundCondition) {
  if (groundCondition == kGroundClear) return 1;
  return groundCondition == kGroundHeavyMud || groundCondition == kGroundHeavySnow ? 4 : 2;
}

// The points that a fort loses for each point of weather wear: the slighter it is, the more.
int FortFrailty(int points) { return points < 55 ? 10 : points < 105 ? 6 : points < 155 ? 2 : 0; }

// A fort of 120 points in heavy snow loses 1, then 2 times 4, then 1 for the weather, which leaves
// 110, or 109 with no enemy near. One of 40 points in heavy mud would fall below zero and is held
// at 0.
int FortPointsAfterDecay(Hex hex, Side side) {
  const int points = gHexControl[hex].fortPoints;
  const int condition = HexGroundCondition(hex);
  int left = points - 1 - FortFrailty(points) * WeatherWear(condition);
  if (condition != kGroundClear) --left;
  // The same distance limits the search and marks the rear, so a fort with an enemy closer than 21
  // is spared this point.
  if (left > 0 && DistanceToNearestEnemy(hex, side, kFortRearDistance) >= kFortRearDistance) --left;
  return std::max(left, 0);
}

// A depot's rail yard and port are repaired with the depot.
bool IsDueForPriorityRepair(const city_s& city, int slot) {
  if (city.repair[slot] == 0 || city.factory[slot] == 0 || city.fNum[slot] == 0) return false;
  const int type = gGroundElements.get(city.factory[slot]).type;
  return city.depot == kDepotNone || (type != kClassRailyard && type != kClassPort);
}

// Answers the loads moved.
int MoveHalfToFreight(city_s& city, std::int32_t& store) {
  // Halving rounds down, so an odd load stays in the store: of 7 loads, 3 move and 4 remain.
  const int half = store / 2;
  store -= half;
  city.freight += half;
  return half;
}

void CapStore(const city_s& city, std::int32_t& store, std::u16string_view goods) {
  if (store <= kCityStoreLimit) return;
  // An excess of less than a ton is still logged as 1, so that no discard is reported as 0 tons.
  const int tons = std::max((store - kCityStoreLimit) / kLoadsPerTon, 1);
  store = kCityStoreLimit;
  AddGameEvent(LogCategory::Supply, u"%s discarded %d ton(s) of %s", city.name, tons, goods);
}

}  // namespace

void ClearBattleDelays() {
  ForEachHexIn(gGame.mapLimits, [](Hex hex) { gHexes[hex].battleDelay = 0; });
}

void KeepSpainAndSwitzerlandNeutral() {
  ForEachHexIn(gGame.mapLimits, [](Hex hex) {
    const NationId nation = gHexes[hex].nation;
    if (nation != kNationSpain && nation != kNationSwitzerland) return;
    gHexControl[hex].owner = gHexControl[hex].controller = kSideNeutral;
  });
}

void SetInitialHexOwnership() {
  ForEachHexIn({1, 0, gGame.mapLimits.east, gGame.mapLimits.south}, [](Hex hex) {
    if (gHexes[hex].terrain == kTerrainWater) return;
    const Side owner = gHexControl[hex].owner;
    if (owner != kSideAxis && IsInitiallyAxis(hex)) {
      OccupyHex(hex, kSideAxis, false);
    } else if (owner != kSideSoviet && IsInitiallySoviet(hex)) {
      OccupyHex(hex, kSideSoviet, false);
    }
  });
}

void ReopenRepairedRail(Side side) {
  ForEachHexIn({1, 0, kMapColumns, kMapRows}, [side](Hex hex) {
    std::uint8_t& damage = gHexes[hex].railDamage;
    // Damage of 2 takes two calls to clear, and damage of 3 or more is not touched here.
    if (HexController(hex) == side && damage > 0 && damage <= kRailRepairedLastTurn) --damage;
  });
}

void ApplyFortAttrition(Side side) {
  if (gGame.turn < 2) return;
  ForEachHexIn(gGame.mapLimits, [side](Hex hex) {
    hexControl_s& control = gHexControl[hex];
    if (control.controller != side || control.fortPoints <= 0 || control.fortPoints >= kPermanentFortPoints) return;
    if (HexHasSideCombatUnit(hex, side)) return;
    // The roll runs from 105 to 304, so a fort below 105 points always decays. One of 150 holds up
    // on 46 of the 200 rolls, or 23 percent of the time.
    const bool holdsUp = RandomBelow(200) + 105 <= control.fortPoints;
    if (!holdsUp) control.fortPoints = FortPointsAfterDecay(hex, side);
  });
}

void StockExportPorts(Side side) {
  for (CityId id : CityIds()) {
    city_s& city = gCities[id];
    if (city.player != side || city.depot != kDepotExportPort || city.portValue == 0) continue;
    // Checked before the move, so a port just under the limit still gets half of both stores and
    // may end well above it.
    if (city.freight >= kAmpleExportFreight) continue;
    AdjustSupplyPool(side, MoveHalfToFreight(city, city.supplyStore));
    AdjustFuelPool(side, MoveHalfToFreight(city, city.fuelStore));
  }
}

void RepairPriorityFactories(Side side) {
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != side || !IsHexTraced(city.hex())) continue;
    for (int slot : IdRange(0, kFactorySlots)) {
      if (!IsDueForPriorityRepair(city, slot)) continue;
      // The damage is noted first because city is a reference to the live record: the comparison
      // after the repair shows whether anything was mended, and only then are the city's factories
      // rebuilt.
      const int damage = city.damage[slot];
      RepairFactory(id, slot);
      if (city.damage[slot] != damage) RebuildCityFactories(id);
    }
  }
}

bool IsSovietDepotNearFront(CityId city) {
  return gCities[city].player == kSideSoviet && IsExposedToInvasion(gCities[city].hex());
}

void RepairSideDepots(Side side) {
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player == side && city.depot != kDepotNone && !IsSovietDepotNearFront(id)) RepairDepot(id, side);
  }
}

// Bases under construction are handled first, even close to the front. The second round takes
// damaged bases and leaves out exposed Soviet ones, so a base that is both unfinished and still
// damaged after the first can be worked on twice.
void RepairSideAirBases(Side side) {
  for (CityId id : CityIds()) {
    if (gCities[id].player == side && gCities[id].abBuildPct > 0) RepairAirBase(id, side);
  }
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    const bool damagedBase = city.abDamage > 0 && (city.abSize > 0 || city.abBuildPct > 0);
    if (city.player == side && damagedBase && !IsSovietDepotNearFront(id)) RepairAirBase(id, side);
  }
}

void CapCityStores() {
  for (CityId id : CityIds()) {
    city_s& city = gCities[id];
    CapStore(city, city.resourceStore, u"resources");
    CapStore(city, city.oilStore, u"oil");
  }
}

}  // namespace qv
