/*
 * Checks the ways in which national pools gain equipment outside the factories: converting stock
 * into another model, generic builds, replacements on demand, and outside aid. A test fills the
 * source pool and the armaments or manpower, runs one routine, and reads back the pools, the
 * returns and the log. The expected numbers show which limit stopped the run, be it stock, a
 * weekly cap, a quota or funds. Pools and counters carry over between runs within a test, so later
 * steps often reset just the value they are about.
 */
#include "game/turn/economy/pool_builds.h"

#include <gmock/gmock.h>

#include "game/data/aircraft.h"
#include "game/turn/economy/outside_aid.h"
#include "support/supply_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;

class PoolBuildsTest : public SupplyTest {
 protected:
  // One round sum of armaments lets a test read the price paid straight from what is left.
  PoolBuildsTest() {
    gGame.productionUsage.fill(100);
    ArmamentsOf(kNationGermany) = 1000;
  }

  // It costs 5 more than its source, and up to 20 a week and 100 in all are converted.
  static ElementId AddImport(std::string_view name, ElementId source, NationId nation = kNationGermany) {
    const ElementId id = AddElement(name, kMediumTankClass, nation);
    ground_s& element = gGroundElements[id];
    element.importFrom = source;
    element.buildCost = 15;
    element.buildLimit = 20;
    element.maxImport = 100;
    return id;
  }

  const ElementId old = AddElement("Old", kMediumTankClass);
};

TEST_F(PoolBuildsTest, AnUpgradeStopsAtItsWeeklyCapItsQuotaAndItsFunds) {
  const ElementId modern = AddImport("New", old);
  PoolOf(old) = 500;
  RunElementPoolImports(kSideAxis);
  EXPECT_EQ(PoolOf(modern), 20);
  EXPECT_EQ(PoolOf(old), 480);
  // The weekly cap of 20 stops the run, though 500 are in stock, and 20 x 5 = 100 is paid.
  EXPECT_EQ(ArmamentsOf(kNationGermany), 900);
  EXPECT_TRUE(LogHas(u"20 x Old (Jan 1939) upgraded to New (Jan 1939) in pool (Ger)"));

  // One point short of the full batch of 20, and nothing is converted; the batch is not cut down
  // to the 19 that could be paid for.
  ArmamentsOf(kNationGermany) = 99;
  RunElementPoolImports(kSideAxis);
  EXPECT_EQ(PoolOf(modern), 20);

  ArmamentsOf(kNationGermany) = 100;
  // Leaves 3 of the quota of 100. They cost 3 x 5 = 15, and the second week then converts nothing.
  gGroundBuilt[kNationGermany][modern] = 97;
  for (int week = 0; week < 2; ++week) RunElementPoolImports(kSideAxis);
  EXPECT_EQ(PoolOf(modern), 23);
  EXPECT_EQ(ArmamentsOf(kNationGermany), 85);
}

TEST_F(PoolBuildsTest, TheReceivingNationPaysForExportsAndCaptures) {
  const ElementId enemy = AddElement("T-34", kMediumTankClass, kNationSovietUnion);
  AddImport("Beute", enemy);
  AddImport("Export", old, kNationHungary);
  PoolOf(enemy) = 4;
  PoolOf(old) = 10;
  ArmamentsOf(kNationHungary) = 50;
  RunElementPoolImports(kSideAxis);
  // Germany pays 4 x 5 = 20 for the captured tanks, and Hungary 10 x 5 = 50 for the export. The
  // nation the tanks come from pays nothing.
  EXPECT_EQ(ArmamentsOf(kNationGermany), 980);
  EXPECT_EQ(ArmamentsOf(kNationHungary), 0);
  EXPECT_EQ(ArmamentsOf(kNationSovietUnion), 0);
  EXPECT_THAT(Logged(LogCategory::Replacement),
              ElementsAre(u"4 x T-34 captured from Soviet Union goes to pool for Germany as Beute",
                          u"10 x Old exported from Germany to Hungary as Export"));
}

TEST_F(PoolBuildsTest, NewerDesignsComeFirstAndThoseOfOneYearTakeTurns) {
  const ElementId first = AddImport("A", old);
  const ElementId second = AddImport("B", old);
  // With one tank in stock a single design can be served, so the pool of the first tells which of
  // the two came first. It has to be emptied before each run, or an earlier win would count again.
  const auto winnerOnTurn = [&](int turn) {
    gGame.turn = turn;
    PoolOf(old) = 1;
    PoolOf(first) = 0;
    RunElementPoolImports(kSideAxis);
    return PoolOf(first) > 0 ? first : second;
  };
  EXPECT_EQ(winnerOnTurn(50), first);
  EXPECT_EQ(winnerOnTurn(51), second);
  // On turn 52 the first design would be due again, so a win for the second shows that the later
  // year outranks the rotation.
  gGroundElements[second].year = 1941;
  EXPECT_EQ(winnerOnTurn(52), second);
}

TEST_F(PoolBuildsTest, AircraftAreConvertedFromHalfTheStockButNeverCaptured) {
  const AircraftId frame = AddAircraft("Frame", kAircraftAirframe);
  const AircraftId enemy = AddAircraft("Yak", kAircraftFighter, kNationSovietUnion);
  const AircraftId fighter = AddAircraft("Fighter");
  const AircraftId booty = AddAircraft("Booty");
  gAircraft[fighter].importFrom = frame;
  gAircraft[booty].importFrom = enemy;
  gAircraft[fighter].maxImport = gAircraft[booty].maxImport = 100;
  gAircraftPools[kNationGermany][frame] = gAircraftPools[kNationSovietUnion][enemy] = 31;
  RunAircraftPoolImports(kSideAxis);
  // Half of 31 is rounded down to 15, and 16 stay behind. The captured type has the same stock and
  // quota and still yields nothing.
  EXPECT_EQ(gAircraftPools[kNationGermany][fighter], 15);
  EXPECT_EQ(gAircraftPools[kNationGermany][frame], 16);
  EXPECT_EQ(gAircraftPools[kNationGermany][booty], 0);
}

TEST_F(PoolBuildsTest, GenericBuildsStopWhenArmamentsRunLowOrTheStockIsFull) {
  const ElementId gun = AddElement("Gun", kFieldGunClass, kNationGermany, AddDevice("75mm"));
  gGroundElements[gun].buildLimit = gGroundElements[old].buildLimit = 100;
  ArmamentsOf(kNationGermany) = 3100;
  BuildGenericGroundElements(kSideAxis);
  // Thirty guns at 1 point each bring 3,100 down to 3,070. The build limit of 100 is not reached,
  // so armaments are what stops the run.
  EXPECT_EQ(ReturnsOf(gun), 30);
  EXPECT_EQ(ReturnsOf(old), 0) << "tanks need factories";
  EXPECT_EQ(ArmamentsOf(kNationGermany), 3070);
  EXPECT_TRUE(LogHas(u"30 x Gun [75mm] built (GE)"));

  // Together with the 30 in the returns the stock is now 995, and 10 more guns are built although
  // the armaments would pay for many more.
  PoolOf(gun) = 965;
  BuildGenericGroundElements(kSideAxis);
  EXPECT_EQ(ReturnsOf(gun), 40);
}

TEST_F(PoolBuildsTest, ReplacementsAreBuiltOnDemandWhileInProduction) {
  const ElementId squad = AddElement("Squad");
  gGroundTypes[kRifleSquadClass].productionType = 1;
  const ElementId armaments = ResourceElement(kClassArmaments);
  // A squad costs 10, so 100 of them would use up all 1,000 points. The order is then refused as a
  // whole and not reduced.
  EXPECT_EQ(BuildElementsForReplacement(squad, kNationGermany, armaments, 100), 0) << "it would take the last point";
  EXPECT_EQ(BuildElementsForReplacement(squad, kNationGermany, armaments, 30), 30);
  EXPECT_EQ(BuildElementsForReplacement(squad, kNationGermany, armaments, 30), 0) << "the pool has them";
  EXPECT_EQ(ArmamentsOf(kNationGermany), 700);
  gGroundElements[squad].last = 1941;
  // Asks for one more than the 30 already there, so the stock alone does not explain the refusal;
  // the design went out of production in 1941.
  EXPECT_EQ(BuildElementsForReplacement(squad, kNationGermany, armaments, 31), 0);
}

using OutsideAidTest = PoolBuildsTest;

TEST_F(OutsideAidTest, LendLeaseFollowsTheYearAndTheUsage) {
  gGame.side = kSideSoviet;
  gGame.productionUsage[kSideSoviet] = 50;
  for (int year : {1943, 1946}) {
    SetDate(year, 3, 1);
    DeliverLendLease();
  }
  // The four pools hold the sum of both deliveries, made at half usage.
  EXPECT_EQ(AdjustType108Pool(kSideSoviet, 0), 2250);
  EXPECT_EQ(ArmamentsOf(kNationSovietUnion), 1200);
  EXPECT_EQ(AdjustSupplyPool(kSideSoviet, 0), 2500);
  EXPECT_EQ(AdjustFuelPool(kSideSoviet, 0), 1250);
}

TEST_F(OutsideAidTest, TheFirstHiwiDraftMakesUpForEarlierTurns) {
  gCities[depot].nat = kNationSovietUnion;
  // The manpower site is half damaged, and the expected sums below count 15 men a turn from it.
  gCities[depot].damage[AddFactorySlot(depot, kElementManpower, 10)] = 50;
  gGame.turn = 6;
  gGame.menLosses[kSideSoviet].captured = 2400;
  gGame.sovietMenCapturedSinceRecruit = 1200;
  RecruitHiwis();
  // Five earlier turns at 15 men, and one in twelve of the 2,400 prisoners: 75 + 200.
  EXPECT_EQ(ManpowerOf(kNationAxisGeneric), 5 * 15 + 200);
  RecruitHiwis();
  // The second draft adds a single turn's 15 men and one in twelve of the 1,200 prisoners taken
  // since, then sets that counter to 0.
  EXPECT_EQ(gGame.hiwisRecruited, 275 + 15 + 100);
  EXPECT_EQ(gGame.sovietMenCapturedSinceRecruit, 0);
}

TEST_F(OutsideAidTest, HiwisRelieveSupportSquadsUpToTheirShareAndStayInTheEast) {
  const ElementId support = AddElement("Support", kClassSupportSquad);
  const ElementId hiwi = AddElement("Hiwi", kClassSupportSquad, kNationAxisGeneric);
  const UnitId id = AddUnitOf({{support, 130}});
  unit_s& unit = gUnits[id];
  ManpowerOf(kNationAxisGeneric) = 1000;
  // Forty weeks are ample, and 1,000 men would pay for 100 squads, so it is the share that stops
  // the exchange at 30.
  for (int week = 0; week < 40; ++week) RecruitHiwis();
  EXPECT_EQ(unit.sqd[0].num, 100);
  EXPECT_EQ(std::tuple(unit.sqd[1].u, unit.sqd[1].num, unit.sqd[1].exp), std::tuple(hiwi, 30, 30));
  // Men change places at ten a squad: 300 leave the Hiwi pool, and the 300 Germans they relieve go
  // to the returns.
  EXPECT_EQ(ManpowerOf(kNationAxisGeneric), 700);
  EXPECT_EQ(gElementReturns[kNationGermany][kElementManpower], 300);

  // Takes the unit off the map before it is put into a box.
  unit.x = unit.y = 0;
  PutInBox(id, kBoxGarrison);
  RecruitHiwis();
  EXPECT_EQ(unit.sqd[1].num, 30);
  PutInBox(id, kBoxItaly);
  RecruitHiwis();
  // In the Italy box the Hiwis leave the unit: the slot is cleared, and the 30 squads and their
  // 300 men go to the returns.
  EXPECT_EQ(unit.sqd[1].u, 0);
  EXPECT_EQ(ReturnsOf(hiwi), 30);
  EXPECT_EQ(gElementReturns[kNationAxisGeneric][kElementManpower], 300);
}

}  // namespace
}  // namespace qv
