/*
 * Tests the figures of the production pages and the exchange of an air group's aircraft. The first
 * part fills pools, factories and units with small numbers and checks the sums made from them. The
 * second part changes the model of a group, which moves aircraft between the national pool and the
 * plane records. A failed exchange must therefore leave the pool as it was.
 */
#include <gtest/gtest.h>

#include "game/air/air_group.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/orders/aircraft_change.h"
#include "game/orders/element_needs.h"
#include "game/orders/production_survey.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class ProductionFigures : public GameTest {
 protected:
  ProductionFigures() { AddLand({10, 10}, {30, 30}, kSideAxis); }
};

TEST_F(ProductionFigures, AreasAddUpTheirPools) {
  const ElementId squad = AddElement("Squad");
  // Every pool gets 1 active and 10 in transit, so a result shows how many pools were added and
  // from which store. 22 is two pools with both parts, and 80 is eight pools in transit.
  for (PoolId pool : PoolIds()) {
    gGroundPools[pool][squad] = 1;
    gElementReturns[pool][squad] = 10;
  }
  EXPECT_EQ(GetProductionPoolValue(kNationUsa, squad, PoolView::Both), 22);
  EXPECT_EQ(GetProductionPoolValue(kAllAreasRow, squad, PoolView::TransitOnly), 80);
  EXPECT_EQ(GetProductionPoolValue(kOtherAreasRow, squad, PoolView::Both), 0);
  EXPECT_EQ(GetProductionPoolValue(kNationCommonwealth, squad, PoolView::ActiveOnly), 1);
  gGame.side = kSideSoviet;
  // The same row covers 26 pools for the Soviet side but a single one for the Axis, so the side
  // must be set before asking.
  EXPECT_EQ(GetProductionPoolValue(kNationCommonwealth, squad, PoolView::ActiveOnly), 26);
}

TEST_F(ProductionFigures, AircraftFactoriesCountAtLeastOneAndAreDamagedFromHalf) {
  const AircraftId model = AddAircraft("Frame");
  const CityId city = AddCity("Works", {12, 12}, kSideAxis);
  // Factories name an aircraft by its negative number. A capacity of 0 still counts as 1.
  AddFactorySlot(city, -model, 0);
  gCities[city].damage[AddFactorySlot(city, -model, 4)] = 49;
  gCities[city].damage[AddFactorySlot(city, -model, 7)] = 50;
  gCities[city].delay[AddFactorySlot(city, -model, 20)] = 1;

  const ProductTally tally = SurveyProduction(kAllAreasRow, false).aircraft[model];
  // 1 + 4 + 7 = 12: the delayed factory with 20 is left out, the damaged one is not. Damage of 50
  // marks the 7 as damaged, 49 does not mark the 4. The list of factories below still shows all
  // four slots.
  EXPECT_EQ(tally.capacity, 12);
  EXPECT_EQ(tally.damaged, 7);
  std::vector<int> slots;
  for (FactorySite site : ListProductFactories(kNationGermany, -model)) slots.push_back(site.slot);
  EXPECT_EQ(slots, (std::vector{3, 2, 1, 0}));
}

TEST_F(ProductionFigures, DamagedElementsFillNoNeedAndStrangersAreListedApart) {
  const ElementId squad = AddElement("Squad");
  const ElementId tank = AddElement("Tank", kMediumTankClass);
  const UnitId unit = AddUnit("1st", AddToe("Division", kNationGermany, {{squad, 100}}), {12, 12});
  gUnits[unit].maxTOE = 80;
  gUnits[unit].sqd[0] = {.u = static_cast<int16_t>(squad), .num = 50, .dam = 10};
  gUnits[unit].sqd[1] = {.u = static_cast<int16_t>(tank), .num = 3, .dam = 1};
  gGame.unitStatus[unit] = UnitStatus::Refit;

  const auto needs = CollectGroundElementNeeds();
  // The limit of 80 percent asks for 80 of 100 squads. Only the 50 intact ones count against that,
  // which leaves 30 missing, while the filling elements count intact and damaged together: 60.
  EXPECT_EQ(needs.at(squad).missing, 30);
  EXPECT_EQ(needs.at(squad).missingOnRefit, 30);
  EXPECT_EQ(needs.at(squad).fillingElements.at(squad), 60);
  // Tanks have no place in this template, so all 3 + 1 are listed apart and none is called
  // missing.
  EXPECT_EQ(needs.at(tank).notInOb, 4);
  EXPECT_EQ(needs.at(tank).missing, 0);
}

class AircraftChange : public ProductionFigures {
 protected:
  // Members are set up after the base class constructor has run, so the land is there when the
  // city is added.
  const UnitId base = AddAirBase(AddCity("Field", {20, 20}, kSideAxis));
  const AircraftId fighter = AddAircraft("Fw 190");
};

// Both groups have the same aircraft and base and differ only in name, so the wing type is read
// from "JG" or "NJG".
TEST_F(AircraftChange, DayFighterWingsTakeNoHeavyFighters) {
  const AircraftId heavy = AddAircraft("Bf 110", kAircraftFighterBomber);
  EXPECT_FALSE(CanGroupUseAircraft(AddAirGroup("I./JG 1", fighter, base), heavy));
  EXPECT_TRUE(CanGroupUseAircraft(AddAirGroup("I./NJG 1", fighter, base), heavy));
}

TEST_F(AircraftChange, CostsExperienceAndWorksOnceATurn) {
  const AircraftId twin = AddAircraft("Twin", kAircraftFighterBomber);
  gAircraft[twin].engineNum = 2;
  gAircraftPools[kNationGermany][twin] = 25;
  const AirGroupId group = AddAirGroup("I./ZG 1", fighter, base);
  frontend.answers = {true, true};

  ASSERT_EQ(ChangeAirGroupAircraft(group, twin), AircraftChangeOutcome::Done);
  EXPECT_EQ(AirGroupAircraftCount(group), 25);
  // The group takes all 25 aircraft, and the pool falls by the same number.
  EXPECT_EQ(gAircraftPools[kNationGermany][twin], 0);
  EXPECT_EQ(gAirGroups[group].exp, 66);
  // The group flies the new type, but its training stays that of a fighter group until something
  // else changes it.
  EXPECT_EQ(gAirGroups[group].trainedAs, kTrainedAsFighter);
  EXPECT_EQ(ChangeAirGroupAircraft(group, fighter), AircraftChangeOutcome::Refused);
  EXPECT_TRUE(frontend.Saw(u"has flown this turn"));
}

TEST_F(AircraftChange, WithNoPlaneSlotLeftThePoolKeepsItsAircraft) {
  const AircraftId newer = AddAircraft("Fw 190 A-8");
  gAircraftPools[kNationGermany][newer] = 25;
  const AirGroupId group = AddAirGroup("I./JG 2", fighter, base, 10);
  // Every plane record is taken, those of the group's own aircraft too.
  for (plane_s& plane : gPlanes) plane = {.group = static_cast<int16_t>(group + 1), .state = kPlaneReady};
  frontend.answers = {true};

  EXPECT_EQ(ChangeAirGroupAircraft(group, newer), AircraftChangeOutcome::OutOfPlaneSlots);
  EXPECT_TRUE(frontend.Saw(u"out of plane slots (10)"));
  // The pool may be charged only if planes can really be placed. The group's count is 0 because
  // the loop above gave its records away, not because of the order.
  EXPECT_EQ(gAircraftPools[kNationGermany][newer], 25);
  EXPECT_EQ(AirGroupAircraftCount(group), 0);
}

}  // namespace
}  // namespace qv
