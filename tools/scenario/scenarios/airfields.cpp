/*
 * Shares out the air groups among the airfields and towns that lie clear of the enemy. The
 * constructor lists the usable sites, Station gives a group the cheapest one and opens a base
 * there for the first comer, and Finish opens the airfields left over, then crews and stocks every
 * base. Finish must come after the last Station, as it sizes the crews by the load on each base.
 */
#include "scenario/scenarios/airfields.h"

#include <climits>

#include "engine/hex_grid.h"
#include "engine/scoped_value.h"
#include "game/air/air_group.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/city/air_bases.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/state/run_flags.h"
#include "game/turn/economy/air_base_support.h"
#include "scenario/scenarios/deployment.h"
#include "scenario/scenarios/stages.h"

namespace qv {
namespace {

constexpr int kEmptyBaseSize = 1;
constexpr int kWorkingBaseSize = 2;
constexpr int kWorkingBaseSpace = 200;
constexpr int kMostGroupsAtStart = 6;
// The limit itself is excluded, and the surcharge for a town counts towards it: an airfield may be
// 19 hexes away, an unopened town 17.
constexpr int kFurthestBase = 20;  // hexes from where a group is wanted
constexpr int kCostOfTown = 2;     // in hexes: an airfield that the map has is better than a new one
constexpr int kBasePriority = 3;

void OpenBase(CityId id, NationId nation, int size, UnitId command) {
  city_s& city = gCities[id];
  city.abSize = size;
  // The lines below count on abUnit to hold the base's unit once this returns.
  NameAirBaseOrAirHq(city.player, id, nation, /*status=*/0, /*keepSlot=*/false);
  SetUnitHq(city.abUnit, command);
  unit_s& base = gUnits[city.abUnit];
  base.autoAvSupport = true;
  base.maxTOE = 100;
  base.priority = kBasePriority;
}

// Of the side's main nation.
UnitId NearestAirCommand(const city_s& city) {
  UnitId nearest = 0;
  int shortest = INT_MAX;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& hq = gUnits[id];
    // Only HQs that stand on the map count. If there is none, the answer is 0.
    if (hq.hq != kHqArmy || hq.x < 1 || hq.nat != MainNationOf(city.player) || !UnitIsAirHq(id)) continue;
    if (const int distance = HexGridDistance(city.hex(), hq.hex()); distance < shortest) {
      nearest = id;
      shortest = distance;
    }
  }
  return nearest;
}

void AddGroundCrews(UnitId base) {
  const int load = AirBaseSupportLoad(base);
  // A base without aircraft to look after gets no crews.
  if (load < 1) return;
  // It is the editor's way of filling that sizes a base for its aircraft.
  const ScopedValue asEditor(gEditorActive, true);
  FillUnitFromToeWithSettings(base, /*fromPools=*/false, {100, gUnits[base].morale, 100, 0});
  SetAirBaseTargetPercent(base, load);
}

}  // namespace

Airfields::Airfields(const Content& content) {
  for (CityId city : content.airfields) sites_.push_back({city, false});
  for (const Town& town : content.towns) sites_.push_back({town.city, true});
  // Sites on or next to the front are dropped for good, so Finish opens no base there either.
  std::erase_if(sites_, [](const Site& site) {
    const city_s& city = gCities[site.city];
    return !IsOwnLand(city.hex(), city.player) || IsNearEnemy(city.hex(), city.player, 1);
  });
}

void Airfields::Station(AirGroupId id, Hex wanted, UnitId command, const SourcePlace& place) {
  airGroup_s& group = gAirGroups[id];
  const int space = AirGroupBaseSpace(id);
  Site* best = nullptr;
  int lowest = kFurthestBase;
  for (Site& site : sites_) {
    const city_s& city = gCities[site.city];
    if (city.player != group.player || site.groups >= kMostGroupsAtStart) continue;
    // Groups share a base only within one nation and up to the space limit. The first group is let
    // in whatever its size.
    if (site.groups > 0 && (gUnits[city.abUnit].nat != group.nat || site.space + space > kWorkingBaseSpace)) continue;
    // The surcharge falls away once the town has a base. An empty airfield 6 hexes off beats an
    // unused town at 5, which costs 7, but not the same town in use, which costs 5.
    const int cost = HexGridDistance(wanted, city.hex()) + (site.isTown && site.groups == 0 ? kCostOfTown : 0);
    // On equal cost the earlier site stays, and airfields are listed before towns.
    if (cost >= lowest) continue;
    best = &site;
    lowest = cost;
  }
  if (!best) place.Fail("there is no airfield with room near " + HexText(wanted));
  // The first group settles the base's nation and HQ; later groups join under that HQ, even if
  // their own command is another.
  if (best->groups++ == 0) OpenBase(best->city, group.nat, kWorkingBaseSize, command);
  best->space += space;
  group.base = group.startBase = gCities[best->city].abUnit;
}

void Airfields::Finish() {
  for (const Site& site : sites_) {
    const city_s& city = gCities[site.city];
    if (site.groups == 0 && site.isTown) continue;
    if (site.groups == 0) OpenBase(site.city, MainNationOf(city.player), kEmptyBaseSize, NearestAirCommand(city));
    // city refers to the table itself, so abUnit is already the base that OpenBase has just made.
    AddGroundCrews(city.abUnit);
    IssueStocks(city.abUnit, /*truckPercent=*/100);
  }
}

}  // namespace qv
