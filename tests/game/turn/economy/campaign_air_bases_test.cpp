// The campaign's air bases through the Axis logistics phase.

#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>

#include "game/air/air_base.h"
#include "game/air/air_group_changes.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/unit/name_search.h"
#include "game/turn/turn_machine.h"
#include "game/turn/units/nation_changes.h"
#include "support/built_scenarios.h"

namespace qv {
namespace {

// A base of one nation under an air HQ of another passes to the HQ's nation once no group flies from it. The city's
// air base is made anew, and takes the old one's place in the lists.
TEST(CampaignAirBases, AnEmptySlovakAirfieldIsTakenOverByItsGermanAirHq) {
  StartedScenario game(kCampaignScenario);
  const UnitId id = FindUnitByName("Presov Air Base", /*exact=*/true);
  ASSERT_GT(id, 0);
  const unit_s& base = gUnits[id];
  const CityId city = base.atCity;
  const unit_s& hq = gUnits[base.hhq];
  ASSERT_EQ(base.nat, kNationSlovakia);
  ASSERT_EQ(hq.nat, kNationGermany);
  ASSERT_EQ(gCities[city].abUnit, id);

  // The Slovak squadrons move out, and the base empties.
  for (AirGroupId group : AirGroupIds()) {
    if (gAirGroups[group].base == id) RelocateAirGroup(group);
  }
  ASSERT_EQ(AirBaseUsagePercent(id), 0);
  gUnits[id].morale = 40;
  const UnitId air = base.hhq;
  do {
    EndTurnAtOnce();
  } while (gGame.side != kSideAxis);

  EXPECT_EQ(gCities[city].abUnit, id);
  const auto atCity = [city](const unit_s& unit) {
    return unit.type > 0 && unit.hq == kHqAirBase && unit.atCity == city;
  };
  EXPECT_EQ(std::ranges::count_if(gUnits, atCity), 1) << "the new base took the old one's slot";
  EXPECT_EQ(base.name, gCities[city].name);
  EXPECT_EQ(base.nat, kNationGermany);
  EXPECT_EQ(base.morale, 60);
  EXPECT_EQ(int{base.hhq}, air);
  EXPECT_EQ(base.guards, hq.guards);
  EXPECT_EQ(base.autoAvSupport, 1);
}

// What lies on the airfield stays there for the new crews: none of it goes back to the pools with the old base.
TEST(CampaignAirBases, TheNewBaseKeepsTheStocksAndSettingsOfTheOldAndAnAlliedNationKeepsItsBase) {
  StartedScenario game(kCampaignScenario);
  const UnitId id = FindUnitByName("Presov Air Base", /*exact=*/true);
  ASSERT_GT(id, 0);
  unit_s& base = gUnits[id];
  base.fuel = 1111;
  base.ammo = 2222;
  base.sup = 3333;
  base.truck = 44;
  base.priority = 1;
  base.maxTOE = 70;
  const int trucksInPool = AdjustType108Pool(base.player, 0);

  base.nat = kNationHungary;
  RebaseAirBaseToHqNation(id);
  EXPECT_EQ(base.nat, kNationHungary) << "Hungary keeps its own airfields";

  base.nat = kNationSlovakia;
  RebaseAirBaseToHqNation(id);
  ASSERT_EQ(base.nat, kNationGermany);
  EXPECT_EQ(gCities[base.atCity].abUnit, id);
  EXPECT_EQ(std::tuple(base.fuel, base.ammo, base.sup, base.truck), std::tuple(1111, 2222, 3333, 44));
  EXPECT_EQ(std::tuple(int{base.priority}, int{base.maxTOE}), std::tuple(1, 70));
  EXPECT_EQ(AdjustType108Pool(base.player, 0), trucksInPool) << "the trucks are not counted twice";
}

}  // namespace
}  // namespace qv
