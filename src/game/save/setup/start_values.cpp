/*
 * Brings the records of a loaded scenario to the state in which play begins. The public functions
 * are separate passes over the global tables, called one after another by the scenario's set-up:
 * theater boxes, then units, leaders and withdrawals, then cities and their rail yards. Several
 * passes, or the code that calls them, spare the editor, where a designer's data must not be
 * changed. A pass that writes to a city's factory slots calls RebuildCityFactories afterwards.
 */
#include "game/save/setup/start_values.h"

#include <algorithm>

#include "game/combat/record/combat_predicates.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/leader.h"
#include "game/data/map_region.h"
#include "game/data/unit.h"
#include "game/factory/factory.h"
#include "game/rules/city/city_capacity.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/state/run_flags.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

constexpr int kPromotionsMadeAtStart = 3;
constexpr int kUsualRailyardSlot = 13;
constexpr int kShortScenarioSourceRailyard = 9;
constexpr int kMobileReserveMovePoints = 50;

// The map of the earlier editions.
constexpr MapLimits kWesternMap{.west = 51, .north = 115, .east = 208, .south = 345};

// Expects the promotions in order of date and stops at the first that is empty or still to come.
// With numbers 1 and 2 past and 3 in the future, the leader ends with the rank of number 2.
void MakePastPromotions(leader_s& leader) {
  for (int number = 1; number <= kPromotionsMadeAtStart; ++number) {
    const promotion_s& promotion = leader.promo[number];
    if (promotion.year == 0 || DateIsBefore(promotion.year, promotion.month, promotion.day)) return;
    leader.rank = promotion.rank;
  }
}

bool IsOutlying(const city_s& city) {
  if (city.nat == kNationUsa || city.nat == kNationAmerica) return false;
  // A city at 0,0 has no place on the map and is not outlying, while one at column 0 with another
  // row is. Otherwise the rectangle decides: 100,200 lies inside, 30,200 lies west of column 51.
  return city.x == 0 ? city.y != 0 : !kWesternMap.Contains(city.x, city.y);
}

void EraseCity(CityId id) {
  city_s& city = gCities[id];
  // The hex is unlinked only if it names this city, so another city there keeps its link. This
  // must precede the clearing of the record, which holds the coordinates.
  if (gHexes.get(city.hex()).city == id) gHexes[city.hex()].city = 0;
  city = {};
}

// -1 when all are in use.
int FreeSlotForRailyard(const city_s& city) {
  // A slot with fNum 0 is free. The usual slot is preferred; if it is taken, the first free one
  // from the start is used.
  if (city.fNum[kUsualRailyardSlot] == 0) return kUsualRailyardSlot;
  const auto* free = std::ranges::find(city.fNum, 0);
  return free == city.fNum.end() ? -1 : static_cast<int>(free - city.fNum.begin());
}

}  // namespace

void PrepareTheaterBoxes() {
  for (BoxId id = 0; id < gTheaterBoxes.size(); ++id) {
    thBox_s& box = gTheaterBoxes[id];
    box.freightUsed = 0;
    box.freight = box.freightPerTurn;
    for (const RegionId region : box.regions) {
      // All links are made before the map is walked below, because that pass reads them. If two
      // boxes list a region, the later box gets it.
      if (gMapRegions.contains(region)) gMapRegions[region].theaterBox = id;
    }
  }
  for (int x = 1; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      hexData_s& hex = gHexes(x, y);
      if (!gMapRegions.contains(hex.region)) continue;
      mapRegion_s& region = gMapRegions[hex.region];
      // Box 0 takes no hexes out of play, and the editor leaves every hex as it is.
      if (region.theaterBox > 0 && !gEditorActive) hex.unusable = 1;
      // Written again for each hex of the region, so the last one visited decides the holder.
      region.control = gHexControl(x, y).controller;
    }
  }
}

void SetUnitStartValues() {
  for (unit_s& unit : gUnits) {
    unit.won = unit.lost = 0;
    if (unit.hq != kHqAirBase) continue;
    for (elementSlot_s& slot : unit.sqd) {
      const bool isGroundCrew = gGroundElements.get(slot.u).type == kClassAirSupport;
      // Experience that is already there is kept; a crew with 0 at a base of morale 60 starts with
      // 60.
      if (isGroundCrew && slot.num > 0 && slot.exp == 0) slot.exp = unit.morale;
    }
  }
}

void BringLeadersUpToDate() {
  for (leader_s& leader : gLeaders) {
    // A leader who still has a unit stays, even when his last month has passed.
    if (leader.unit < 1 && !YearMonthNotPassed(leader.lastMonth, leader.lastYear)) leader = {};
    leader.delay = YearMonthReached(leader.availMonth, leader.availYear) ? 0 : kLeaderHidden;
    MakePastPromotions(leader);
  }
}

void ScheduleWithdrawals() {
  for (unit_s& unit : gUnits) {
    // A transfer already scheduled wins: with withdrawTurn 12, an empty withTurn[0] becomes 12,
    // but one of 8 stays 8. The old field is zeroed in both cases, so that running this again
    // schedules nothing new.
    if (unit.withdrawTurn > 0 && unit.withTurn[0] < 1) {
      unit.withTurn[0] = unit.withdrawTurn;
      unit.withDest[0] = kDestinationDisband;
    }
    unit.withdrawTurn = 0;
    unit.withdraw = 0;
  }
  for (airGroup_s& group : gAirGroups) group.withdraw = 0;
}

void SetCityStartValues() {
  // Any one of these is enough to keep the cities off the western map.
  const bool keepsAll = gEditorActive || gGame.keepOutlyingCities || gGame.expansion == Expansion::ThisGame;
  for (const CityId id : CityIds()) {
    city_s& city = gCities[id];
    city.timeAfterPhoto = 0;
    city.targeted = 0;
    if (city.nat < 1) {
      city.abUnit = 0;
      city.abSize = 0;
    }
    if (!keepsAll && IsOutlying(city)) EraseCity(id);
  }
}

void GiveDepotsRailyards() {
  for (const CityId id : CityIds()) {
    city_s& city = gCities[id];
    // A depot off the rail net, or one whose city already has capacity of this type, needs
    // nothing.
    if (city.depot == kDepotNone || !HexHasRail(city.hex()) || CityCapacityType109(id, false) >= 1) continue;
    const int slot = FreeSlotForRailyard(city);
    // A city with every slot in use goes without a yard rather than losing a factory.
    if (slot < 0) continue;
    city.factory[slot] = FindElementType109();
    city.fNum[slot] = 1;
    // The slot may hold damage from an earlier factory, which the new yard must not inherit.
    city.damage[slot] = 0;
    RebuildCityFactories(id);
  }
}

void AlertSovietMobileReserves() {
  // Nothing is changed when the computer plays the Axis.
  if (!IsOpeningTurnJune1941() || gGame.IsComputerRun(kSideAxis)) return;
  for (const UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != kSideSoviet || unit.x < 1 || unit.motorized < 1 || !IsCombatUnit(id)) continue;
    gGame.unitStatus[id] = UnitStatus::Reserve;
    unit.cur = kMobileReserveMovePoints;
  }
}

void ResizeNationalSourceRailyards() {
  const ElementId railyard = FindElementType109();
  // Without such an element the id is below 1, and comparing with it could match empty slots.
  if (railyard < 1) return;
  for (const CityId id : CityIds()) {
    city_s& city = gCities[id];
    if (city.depot != kDepotNationalSource) continue;
    for (int slot = 0; slot < kFactorySlots; ++slot) {
      if (city.factory[slot] == railyard) city.fNum[slot] = kShortScenarioSourceRailyard;
    }
    RebuildCityFactories(id);
  }
}

}  // namespace qv
