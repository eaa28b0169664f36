/*
 * Runs single logistics steps on a small two-sided map and checks the exact numbers they leave in
 * units, cities, pools and the game log. The fixture lays out the land and the resource elements,
 * and each test adds just the units and stocks its step needs. State lives in global tables, so a
 * test writes to them, calls the step and reads the same entries back. Many checks compare the
 * whole log, which means that a step writing one extra line fails them.
 */
#include <gmock/gmock.h>

#include "engine/text/unicode.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/leader.h"
#include "game/data/pools.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/supply/supply_trace.h"
#include "game/state/run_flags.h"
#include "game/turn/housekeeping.h"
#include "game/turn/manpower_reports.h"
#include "game/turn/pool_upkeep.h"
#include "game/turn/steps/command_links.h"
#include "game/turn/steps/map_rounds.h"
#include "game/turn/steps/pool_flows.h"
#include "game/turn/steps/truck_flows.h"
#include "game/turn/steps/unit_rounds.h"
#include "game/turn/supply/freight_ledger.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Axis land fills columns 1 to 19 and Soviet land 20 to 39, so a test picks a side's territory by
// its x coordinate. The resource elements must exist before Pool is used, since it looks their ids
// up.
class LogisticsStepsTest : public GameTest {
 protected:
  LogisticsStepsTest() {
    AddLand({1, 0}, {19, 19}, kSideAxis);
    AddLand({20, 0}, {39, 19}, kSideSoviet);
    AddResourceElements();
  }

  // Returns a reference into the pool table, so the same call both sets a stock and reads it back.
  static std::int32_t& Pool(NationId nation, int elementClass) {
    return gGroundPools[nation][ResourceElement(elementClass)];
  }

  // Narrows every entry in log order, which lets the tests compare plain strings and positions.
  static std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    for (const log_s& entry : gLog) lines.push_back(ToNarrow(entry.text));
    return lines;
  }
};

// Purging with Free drops the ordinary line at once, spares the held-back line for one purge and
// removes it at the next. The air line survives both and goes only when its own category is named.
TEST_F(LogisticsStepsTest, PurgeKeepsAHeldBackLineOnceAndTheAirLogUntilAskedFor) {
  AddGameEvent(LogCategory::Supply, u"old");
  AddGameEventForSide(LogCategory::Supply, kLogHeldBack, u"held");
  AddGameEvent(LogCategory::AirExecution, u"air");
  PurgeGameLog(LogCategory::Free);
  EXPECT_THAT(LogLines(), ElementsAre("held", "air"));
  PurgeGameLog(LogCategory::Free);
  EXPECT_THAT(LogLines(), ElementsAre("air"));
  PurgeGameLog(LogCategory::AirExecution);
  EXPECT_THAT(LogLines(), IsEmpty());
}

// The depot gains 20 trucks and 320 fuel, and both come out of the pools. Moving them costs the
// depot freight one for one, 20 + 320 = 340, which is also the amount in the ledger's third
// column.
TEST_F(LogisticsStepsTest, DepotShortOfTrucksDrawsThemAndTheirFuel) {
  city_s& depot = gCities[AddDepot("Minsk", {5, 5}, kSideAxis)];
  depot.trucks = 10;
  depot.trucksUsed = 400;
  depot.fuelStore = 100;
  Pool(kNationGermany, kClassTruck) = 1000;
  Pool(kNationGermany, kClassFuel) = 1000;
  // The ledger is opened before the step, so its first column keeps the opening 10,000 although
  // the depot ends at 9,660.
  OpenFreightLedger(kSideAxis);
  AdjustDepotTrucks(kSideAxis);
  EXPECT_EQ(depot.trucks, 30);
  EXPECT_EQ(depot.fuelStore, 420);
  EXPECT_EQ(depot.freight, 10'000 - 20 - 320);
  EXPECT_EQ(Pool(kNationGermany, kClassTruck), 980);
  EXPECT_EQ(Pool(kNationGermany, kClassFuel), 680);
  EXPECT_THAT(gTurnFreightLedger[0].columns, ElementsAre(10'000, 0, 340, 0, 0));
}

// With none in stock and one in use, wearing out two trucks would leave the depot at -1. Both
// counts are reset in each of the fifty rounds, so every round starts from that tightest case.
TEST_F(LogisticsStepsTest, NoMoreTrucksWearOutThanWereUsed) {
  gGame.options[kSideAxis].logisticsLevel = 1;
  city_s& depot = gCities[AddDepot("Minsk", {5, 5}, kSideAxis)];
  for (int turn = 0; turn < 50; ++turn) {
    depot.trucks = 0;
    depot.trucksUsed = 1;
    ApplySupplyTruckAttrition(kSideAxis);
    ASSERT_GE(depot.trucks, 0);
  }
}

// Of 3000 used trucks about 2600 come back. Of the 400 worn out, 300 go to the damaged pool, and
// one repair step returns 15 of those, a twentieth.
TEST_F(LogisticsStepsTest, ThreeQuartersOfWornOutGermanTrucksCanBeRepaired) {
  city_s& depot = gCities[AddDepot("Minsk", {5, 5}, kSideAxis)];
  depot.trucks = 0;
  depot.trucksUsed = 3000;
  ApplySupplyTruckAttrition(kSideAxis);
  EXPECT_NEAR(depot.trucks, 2600, 1);
  EXPECT_EQ(Pool(kNationGermany, kClassDamagedTruck), 300);
  // Attrition may have logged lines of its own, and the next check compares the entire log.
  gLog.clear();
  RepairDamagedTrucks(kSideAxis);
  EXPECT_THAT(LogLines(), ElementsAre("15 trucks were repaired and returned to the logistics pool"));
  EXPECT_EQ(Pool(kNationGermany, kClassTruck), 15);
}

// The division on the first hex preserves its 56 points, while the same 56 without a unit falls to
// 48. The loss is not uniform: 54 drops by 12, 11 stops at zero, and 200 is high enough to be left
// alone.
TEST_F(LogisticsStepsTest, OnlyUnmannedLesserFortsDecay) {
  AddDivision(kSideAxis, {2, 2});
  for (const auto& [y, points] : {std::pair{2, 56}, {3, 56}, {4, 54}, {5, 11}, {6, 200}}) {
    gHexControl(2, y).fortPoints = points;
  }
  ApplyFortAttrition(kSideAxis);
  for (const auto& [y, points] : {std::pair{2, 56}, {3, 48}, {4, 42}, {5, 0}, {6, 200}}) {
    EXPECT_EQ(gHexControl(2, y).fortPoints, points) << y;
  }
}

// An army under a corps and a division under another division are both invalid links and move to
// the high command. The division under a corps is valid and keeps its superior.
TEST_F(LogisticsStepsTest, BrokenAttachmentsGoToTheHighCommandButACityStays) {
  const UnitId okh = AddHq("OKH", kSideAxis, {1, 1}, kHqHighCommand);
  const UnitId corps = AddHq("Corps", kSideAxis, {2, 2}, kHqCorps, okh);
  const UnitId armyUnderCorps = AddHq("Army", kSideAxis, {3, 3}, kHqArmy, corps);
  const UnitId sound = AddDivision(kSideAxis, {4, 4}, corps);
  const UnitId underDivision = AddDivision(kSideAxis, {5, 5}, sound);
  // A unit may be attached to a city in place of an HQ. The city is then stored in the same field
  // as a location number, which the repair must not mistake for a broken link.
  const int city = LocationOfCity(AddCity("Minsk", {6, 6}, kSideAxis));
  const UnitId atCity = AddDivision(kSideAxis, {6, 6});
  SetUnitHq(atCity, city);
  RepairHqAttachments();
  EXPECT_EQ(gUnits[armyUnderCorps].hhq, okh);
  EXPECT_EQ(gUnits[underDivision].hhq, okh);
  EXPECT_EQ(gUnits[sound].hhq, corps);
  EXPECT_EQ(gUnits[atCity].hhq, city);
}

// The two sides of the link are reconciled in different ways. A leader who lost his unit gets it
// back when an HQ still names him, but a leader placed on a division is taken off it on both
// sides.
TEST_F(LogisticsStepsTest, LeadersAndTheirHqsAreMadeToAgree) {
  const UnitId corps = AddHq("Corps", kSideAxis, {2, 2});
  const UnitId division = AddDivision(kSideAxis, {4, 4});
  const LeaderId unlinked = AddLeader("Unlinked", kNationGermany, corps);
  gLeaders[unlinked].unit = 0;
  const LeaderId misplaced = AddLeader("Misplaced", kNationGermany, division);
  ResolveLeaderConflicts();
  EXPECT_EQ(gLeaders[unlinked].unit, corps);
  EXPECT_EQ(gLeaders[misplaced].unit, 0);
  EXPECT_EQ(gUnits[division].leader, 0);
}

// The enemy at column 19 is three hexes from the near unit and four from the far one. While its
// hex has no supply, even the near unit stays frozen.
TEST_F(LogisticsStepsTest, FrozenUnitThawsWithinThreeHexesOfASuppliedEnemy) {
  unit_s& near = gUnits[AddDivision(kSideSoviet, {22, 4})];
  unit_s& far = gUnits[AddDivision(kSideSoviet, {23, 4})];
  near.frozen = far.frozen = 5;
  AddDivision(kSideAxis, {19, 4});
  gSupplyTrace(19, 4) = 0;
  ThawUnitsNearEnemy(kSideSoviet);
  EXPECT_EQ(near.frozen, 5);
  gSupplyTrace(19, 4) = 1;
  ThawUnitsNearEnemy(kSideSoviet);
  gSupplyTrace(19, 4) = 0;
  EXPECT_EQ(near.frozen, 0);
  EXPECT_EQ(far.frozen, 5);
}

TEST_F(LogisticsStepsTest, AirGroupLeavesOnlyABaseThatHasFallen) {
  const CityId city = AddCity("Minsk", {5, 5}, kSideAxis);
  const UnitId base = AddAirBase(city);
  // Held by reference, so the checks below see what each evacuation does to the group.
  const airGroup_s& group = gAirGroups[AddAirGroup("I/JG 1", AddAircraft("Fighter"), base)];
  ReleaseMapUnitsFromCities();
  EvacuateLostAirBases();
  EXPECT_EQ(group.base, base);
  // Only the owner of the city changes here, and that alone makes the base count as lost. The
  // group then has no base and a delay of 2.
  gCities[city].player = kSideSoviet;
  EvacuateLostAirBases();
  EXPECT_EQ(group.base, 0);
  EXPECT_EQ(group.delay, 2);
}

// The division's 20 older tanks go to the national pool, while the 60 newer ones of the joining
// battalion stay with it.
TEST_F(LogisticsStepsTest, DivisionGivesUpItsOlderTanksBeforeABattalionJoins) {
  const ElementId older = AddElement("Panzer III", kMediumTankClass);
  const ElementId newer = AddElement("Panzer IV", kMediumTankClass);
  gGroundElements[older].last = 1942;
  const UnitId division = AddUnit("1st", AddToe("Panzer Division", kNationGermany, {{older, 20}}), {5, 5});
  const UnitId battalion = AddUnit("2nd", AddToe("Panzer Battalion", kNationGermany, {{newer, 60}}), {5, 5});
  gUnits[division].sqd[0].exp = 90;
  ReturnSurplusArmourBeforeMerge(battalion, division);
  EXPECT_EQ(gGroundPools[kNationGermany][older], 20);
  EXPECT_EQ(gUnits[battalion].sqd[0].num, 60);
  EXPECT_EQ(gUnits[battalion].sqd[0].exp, 75);
}

// Being listed in a template protects a stock fully. Of the unlisted ones, the gun loses a tenth
// and the tank a quarter.
TEST_F(LogisticsStepsTest, OnlyStockThatNoTemplateListsIsScrapped) {
  const ElementId listed = AddElement("Listed");
  const ElementId gun = AddElement("Old gun");
  const ElementId tank = AddElement("Old tank", kMediumTankClass);
  const ElementId chassis = AddElement("Chassis", kClassChassis);
  AddToe("Division", kNationGermany, {{listed, 1}});
  // The tank is built from this chassis, so the 25 scrapped tanks leave 25 chassis in the pool.
  // The later scrap year lets those be counted whole.
  gGroundElements[tank].importFrom = chassis;
  gGroundElements[chassis].scrapAfterYear = 1945;
  for (ElementId element : {listed, gun, tank}) gGroundPools[kNationGermany][element] = 100;
  ScrapObsoletePools();
  for (const auto& [element, left] : {std::pair{listed, 100}, {gun, 90}, {tank, 75}, {chassis, 25}}) {
    EXPECT_EQ(gGroundPools[kNationGermany][element], left) << element;
  }
  EXPECT_EQ(Pool(kNationGermany, kClassArmaments), 33);
}

// From 100,000 disabled men 1,500 leave: 500 die and 1,000 return to the pools. The allies still
// fighting take 100 + 90 + 40 + 7 = 237, and Germany receives the remaining 763. Italy has
// surrendered and gets nothing.
TEST_F(LogisticsStepsTest, RecoveredMenAreSharedAmongTheAlliesStillInTheWar) {
  gGame.menLosses[kSideAxis].disabled = 100'000;
  gGame.nationSurrendered[kNationItaly] = true;
  RecoverDisabledManpower(kSideAxis);
  EXPECT_EQ(gGame.menLosses[kSideAxis].disabled, 98'500);
  EXPECT_EQ(gGame.menLosses[kSideAxis].killed, 500);
  for (const auto& [nation, men] : {std::pair{kNationRumania, 100},
                                    {kNationHungary, 90},
                                    {kNationFinland, 40},
                                    {kNationItaly, 0},
                                    {kNationSlovakia, 7},
                                    {kNationGermany, 763}}) {
    EXPECT_EQ(Pool(nation, kClassManpower), men) << nation;
  }
}

// A quarter of 43, rounded down, is 10, and 33 wait for later turns. The pool's -5 counts as
// empty, so it ends at 10 and not 5, and a negative return is reset to zero. All seven aircraft
// move at once.
TEST_F(LogisticsStepsTest, AQuarterOfTheReturnsReachesThePool) {
  gGroundPools[kNationGermany][1] = -5;
  gElementReturns[kNationGermany][1] = 43;
  gElementReturns[kNationGermany][2] = -4;
  gAircraftReturns[kNationGermany][1] = 7;
  MoveReturnsIntoPools();
  EXPECT_EQ(gGroundPools[kNationGermany][1], 10);
  EXPECT_EQ(gElementReturns[kNationGermany][1], 33);
  EXPECT_EQ(gElementReturns[kNationGermany][2], 0);
  EXPECT_EQ(gAircraftPools[kNationGermany][1], 7);
}

TEST_F(LogisticsStepsTest, CountsStopAtTheirLimits) {
  gGame.adminPoints[kSideAxis] = 9990;
  AddAdminPoints(kSideAxis);
  EXPECT_EQ(gGame.adminPoints[kSideAxis], 9999);

  // The pool already holds the largest value its 16-bit type allows, so adding even one pilot
  // would wrap around to a negative number.
  gGame.pilotPool[kNationGermany] = INT16_MAX;
  AddTrainedPilots();
  EXPECT_EQ(gGame.pilotPool[kNationGermany], INT16_MAX);

  city_s& city = gCities[AddCity("Baku", {25, 5}, kSideSoviet)];
  city.resourceStore = 1'600'003;
  city.oilStore = 1'600'010;
  CapCityStores();
  EXPECT_THAT(LogLines(), ElementsAre("Baku discarded 1 ton(s) of resources", "Baku discarded 2 ton(s) of oil"));
}

// A division counts 3,000 men, which with 1,200,000 in the pool makes the total of 1,203,000.
// Outside developer mode nothing at all is logged.
TEST_F(LogisticsStepsTest, PoolReportIsForDevelopersOnly) {
  AddDivision(kSideAxis, {5, 5});
  gGroundPools[kNationGermany][kElementManpower] = 1'200'000;
  WriteManpowerPoolReport(u"TITLE");
  EXPECT_THAT(LogLines(), IsEmpty());
  gDeveloperMode = true;
  WriteManpowerPoolReport(u"TITLE");
  // Asserted, not merely expected, because the next checks index into the log and would read past
  // its end if it were short.
  ASSERT_EQ(gLog.size(), 16);
  EXPECT_EQ(LogLines()[7], "German men in units 3,000");
  EXPECT_EQ(LogLines()[13], "TOTAL: 1,203,000");
}

// The row for 26 carries running sums, and its last figure is the total of the three before it:
// 3000 + 0 + 2070 = 5070. The second division is off the map with a delay, so it is not among the
// 3000 men at the start.
TEST_F(LogisticsStepsTest, ManpowerAdditionsAreCumulative) {
  AddDivision(kSideAxis, {5, 5});
  gUnits[AddDivision(kSideAxis, {0, 0})].delay = 2;
  AddFactorySlot(AddCity("Berlin", {2, 2}, kSideAxis), ResourceElement(kClassManpower), 10);
  LogGermanManpowerAtStart();
  EXPECT_THAT(LogLines(), Contains("WEST FRONT MANPOWER AT START  3000"));
  EXPECT_THAT(LogLines(), Contains("26       3000          0       2070       5070"));
  EXPECT_EQ(gLog.size(), 9 + 8 * 3 + 99 + 4);
}

}  // namespace
}  // namespace qv
