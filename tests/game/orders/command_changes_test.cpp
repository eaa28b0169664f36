/*
 * Exercises the orders that change who commands what: assigning units to HQs, attaching flak to
 * cities, appointing leaders, building units and setting up air groups. Units, cities and leaders
 * refer to each other by number, and 0 stands for no HQ or leader, so several tests look for stray
 * writes to record 0 or walks that never end. Costs are read back from the admin points of the
 * side. Each test builds its own small chain of command on a shared strip of Axis land.
 */
#include <gmock/gmock.h>

#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/orders/air_group_orders.h"
#include "game/orders/city_orders.h"
#include "game/orders/hq_assignment.h"
#include "game/orders/hq_choices.h"
#include "game/orders/leader_appointment.h"
#include "game/orders/unit_building.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/move/undo.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;

class CommandChangesTest : public GameTest {
 protected:
  CommandChangesTest() {
    AddNations();
    AddLand({10, 10}, {40, 20}, kSideAxis);
  }
};

// Army and corps stand on the same hex, so for the division only the level can decide, and the
// corps wins although the army was added first. The level comes from kHqArmy, not from the word
// "Corps" in the name. The army is at distance 0 from itself and from the corps, yet must go to
// the army group 18 hexes away.
TEST_F(CommandChangesTest, NearestHqPrefersTheLowerLevelAndNeverPicksItself) {
  const UnitId group = AddHq("North", kSideAxis, {30, 12}, kHqArmyGroup);
  const UnitId army = AddHq("Panzer Corps Command", kSideAxis, {12, 12}, kHqArmy);
  const UnitId corps = AddHq("I", kSideAxis, {12, 12});
  const UnitId division = AddDivision(kSideAxis, {14, 12});
  AssignUnitToNearestHq(division);
  AssignUnitToNearestHq(army);
  EXPECT_EQ(gUnits[division].hhq, corps);
  EXPECT_EQ(gUnits[army].hhq, group);
  EXPECT_EQ(FindTopHqOfSide(kSideAxis), group);
}

TEST_F(CommandChangesTest, OneUnitThatHasChangedHqStopsTheWholeStack) {
  AddHq("I", kSideAxis, {12, 12});
  const UnitId first = AddDivision(kSideAxis, {14, 12});
  const UnitId second = AddDivision(kSideAxis, {14, 12});
  // The unit that may not change is the second one added, so the check has to cover the whole
  // stack before the first unit is touched.
  gUnits[second].hqChange = 1;
  for (UnitId id : {first, second}) gGame.selectedStack.Add(id, true);
  ReassignSelectedUnitsHq();
  EXPECT_EQ(gUnits[first].hhq, 0);
  EXPECT_TRUE(frontend.Saw(u"already changed HQs"));
}

TEST_F(CommandChangesTest, ChangeCostWeighsBothLeadersAndSurvivesALoop) {
  const UnitId from = AddHq("I", kSideAxis, {12, 12});
  const UnitId to = AddHq("II", kSideAxis, {13, 12});
  AddLeader("Old", kNationGermany, from, 7);
  AddLeader("New", kNationGermany, to, 4);
  const UnitId division = AddDivision(kSideAxis, {14, 12}, from);
  // The figure of the leader being left adds to the cost and that of the new leader lowers it: 6 -
  // 4 + 7 = 9. Leaving a leader with a high figure is therefore dearer.
  EXPECT_EQ(HqChangeCost(division, to), 6 - 4 + 7);
  const int size = SumSubordinateSizeValues(from);
  // The HQ now reports to itself. The sum has to end and must not count the HQ among its own
  // subordinates.
  SetUnitHq(from, from);
  EXPECT_EQ(SumSubordinateSizeValues(from), size);
}

TEST_F(CommandChangesTest, CorpsAreOfferedOnlyWithinTenHexes) {
  const UnitId present = AddHq("I", kSideAxis, {12, 12});
  const UnitId army = AddHq("4th", kSideAxis, {30, 12}, kHqArmy);
  const UnitId near = AddHq("II", kSideAxis, {22, 12});
  const UnitId far = AddHq("III", kSideAxis, {23, 12});
  const UnitId division = AddDivision(kSideAxis, {12, 12}, present);
  // All are in supply, so distance alone shuts out the third corps at 11 hexes, while the one at
  // 10 is offered. The army at 18 shows that the limit does not hold for armies, and the present
  // HQ is left out.
  for (UnitId id : {present, army, near, far, division}) gUnits[id].inSupply = 1;
  EXPECT_THAT(ListHqChoices(division), ElementsAre(HqChoice{near, 10}, HqChoice{army, 18}));
}

TEST_F(CommandChangesTest, FlakPaysOnlyForLeavingACity) {
  const UnitId hq = AddHq("OKW", kSideAxis, {12, 12}, kHqHighCommand);
  const CityId city = AddDepot("Lida", {14, 12}, kSideAxis);
  const UnitId flak =
      AddUnit("1st", AddToe("Flak", kNationGermany, {}, kToeTypeAntiAircraft, kToeClassSupport), {}, hq);
  ASSERT_TRUE(AttachSupportUnit(flak, LocationOfCity(city)));
  EXPECT_EQ(gGame.adminPoints[kSideAxis], 100);
  EXPECT_THAT(GatherCityUnits(city).others, ElementsAre(flak));
  // Joining the city left all 100 points in place. With none left, going back from the city to an
  // HQ fails, so that direction has a price.
  gGame.adminPoints[kSideAxis] = 0;
  EXPECT_FALSE(AttachSupportUnit(flak, hq));

  gUnits[flak].atCity = 0;
  // The higher HQ field can hold the location of a city instead of a unit. The release finds the
  // flak an HQ again, and works with the admin points still at 0.
  SetUnitHq(flak, LocationOfCity(city));
  ReleaseCityUnit(flak);
  EXPECT_EQ(gUnits[flak].hhq, hq);
}

TEST_F(CommandChangesTest, AppointmentIsPaidAndNeverWritesLeaderZero) {
  const UnitId hq = AddHq("I", kSideAxis, {12, 12});
  const UnitId left = AddHq("II", kSideAxis, {13, 12});
  const LeaderId leader = AddLeader("New", kNationGermany, left, 7);
  AppointLeader(leader, hq);
  EXPECT_EQ(gUnits[hq].leader, leader);
  EXPECT_EQ(gUnits[left].leader, 0);
  // The HQ had no leader before, so its old leader number is 0. Relieving that "leader" must not
  // write to record 0.
  EXPECT_EQ(gLeaders[0].unit, 0);
  EXPECT_LE(gGame.adminPoints[kSideAxis], 97);
}

TEST_F(CommandChangesTest, BuiltUnitsWaitEmptyInReserveAndEmptyPartsAreChargedForGood) {
  const ToeId part = AddToe("Brigade", kNationGermany);
  const ToeId toe = AddToe("Ski Division", kNationGermany, {{AddElement("Squad"), 100}});
  // Template and part each need a chain entry with a cost. Its year, 1941, lies before the date
  // set below.
  for (ToeId id : {part, toe}) {
    gObList[id].chainId = id;
    gObList[id].chainYear[0] = 1941;
    gObList[id].chainCost[0] = id == toe ? 10 : 2;
  }
  gObList[toe].buildable = 1;
  gObList[toe].buildFrom.fill(part);
  SetDate(1943, 9, 1);
  // No existing units are given as parts, so the missing parts are paid for in the price of 32.
  const BuildSources sources[2] = {};
  EXPECT_THAT(ListBuildTemplates(kSideAxis), ElementsAre(toe));
  EXPECT_EQ(UnitBuildCost(toe, sources), 32);
  gGame.selectedStack.Add(AddDivision(kSideAxis, {12, 12}), true);
  SaveUndoState();

  BuildUnits(toe, sources);
  // 100 - 32 = 68, the price quoted by UnitBuildCost.
  EXPECT_EQ(gGame.adminPoints[kSideAxis], 68);
  EXPECT_EQ(gUnits[1801].theaterBox, kBoxAxisReserve);
  // The template asks for 100 squads, but the new unit starts with none.
  EXPECT_EQ(gUnits[1801].sqd[0].num, 0);
  EXPECT_GE(gUnits[1801].morale, 30);
  EXPECT_NE(gUnits[1800].name.view(), gUnits[1801].name.view());
  // The new units stay, so taking back the move made before them must not refund them.
  UndoLastMove();
  EXPECT_TRUE(frontend.Saw(u"May not undo last move"));
  EXPECT_EQ(gGame.adminPoints[kSideAxis], 68);
}

TEST_F(CommandChangesTest, StepBackAlongTheUpgradeChainStopsOnALoop) {
  const ToeId first = AddToe("Infantry Division", kNationGermany);
  const ToeId second = AddToe("Infantry Division (1942)", kNationGermany);
  const ToeId third = AddToe("Infantry Division (1943)", kNationGermany);
  gObList[first].upgrade = second;
  gObList[second].upgrade = third;
  EXPECT_EQ(ToeUpgradeBefore(first, third), second);
  EXPECT_EQ(ToeUpgradeBefore(first, second), first);
  // A number that the chain never reaches gives 0, whereas a chain that runs in a circle gives no
  // value at all. Callers have to tell the two apart.
  EXPECT_EQ(ToeUpgradeBefore(first, first + 100), 0);
  gObList[third].upgrade = second;
  EXPECT_EQ(ToeUpgradeBefore(first, first), std::nullopt);
}

TEST_F(CommandChangesTest, AirGroupOrdersKeepToTheirScope) {
  const UnitId base = AddAirBase(AddCity("Lida", {14, 12}, kSideAxis));
  const AircraftId model = AddAircraft("Bf 109");
  const AirGroupId first = AddAirGroup("I", model, base);
  const AirGroupId second = AddAirGroup("II", model, base);
  const AirGroupId enemy = AddAirGroup("III", model, base);
  // The third group shares base and model with the others, so the side is all that keeps the
  // copied setting from it.
  gAirGroups[enemy].player = kSideSoviet;
  airGroup_s& group = gAirGroups[first];
  group.curWS = 3;
  CopyLoadout(first, LoadoutScope::AirForce);
  EXPECT_EQ(gAirGroups[second].curWS, 3);
  EXPECT_EQ(gAirGroups[enemy].curWS, 0);

  group.withTurn[0] = 60;
  group.withDest[0] = kBoxItaly;
  group.withTurn[1] = 70;
  group.withDest[1] = kDestinationDisband;
  // The trip to Italy is dropped and the disbanding moves up from slot 1 to slot 0.
  ClearAirGroupTransfers(first);
  EXPECT_EQ(group.withTurn[0], 70);
  EXPECT_EQ(group.withTurn[1], 0);
}

}  // namespace
}  // namespace qv
