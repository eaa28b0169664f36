/*
 * Covers how groups move between bases and when a move is refused. A plan is a base number in the
 * group's transferTo, which its AOG gathers when it is recomputed; carrying the plan out moves the
 * group and clears the plan, while a refusal leaves it pending. The remaining tests let the
 * computer pick bases for a whole AOG and check the limits for groups joining from the reserve.
 */
#include <gmock/gmock.h>

#include "game/air/aog/transfers.h"
#include "game/data/pilot.h"
#include "game/rules/supply/supply_trace.h"
#include "game/text/names.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AogTransfers : public AogTest {
 protected:
  // Recomputes from the top AOG, so a plan for a group of wing is gathered as well.
  void Plan(AirGroupId group, UnitId base) {
    gAirGroups[group].transferTo = base;
    Div(fleet).Recompute();
  }

  const UnitId home = AddAirfield("Home", {20, 20});
  const UnitId front = AddAirfield("Front", {30, 20});
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
  const AirDivId wing = AddAirDiv(u"JG 54", kLowLevel, fleet);
  const AirGroupId bombers = AddGroupTo(fleet, "Bombers", bomber, home);
  const AirGroupId fighters = AddGroupTo(wing, "Fighters", fighter, home);
};

TEST_F(AogTransfers, APendingTransferIsCarriedOutFightersFirst) {
  Plan(bombers, front);
  Plan(fighters, front);
  gHexes(20, 20).weather = 5;
  gHexes(30, 20).weather = 2;
  ASSERT_EQ(AirTransferWearFactor(bombers), 50);
  gSupplyTrace(20, 20) = 1;
  gPlanes[Div(fleet).ListPlanes().front()].state = kPlaneDamaged;
  gAirGroups[bombers].ready = 3;
  gAirGroups[bombers].damaged = 1;

  // Without a scripted yes nothing moves and both transfers stay pending.
  ExecuteAirTransfer(fleet, AirTransferMode::Immediate);
  EXPECT_EQ(Div(fleet).CountTransferring(), 2);
  frontend.answers = {true};
  ExecuteAirTransfer(fleet, AirTransferMode::Immediate);
  gSupplyTrace(20, 20) = 0;

  EXPECT_TRUE(frontend.Saw(u"Luftflotte 1 : 2 out of 2 air groups have been transferred"));
  // The bombers were planned first, so the order of the log shows that fighters go ahead whatever
  // the order of planning.
  EXPECT_THAT(TakeLog(LogCategory::AirExecution),
              ElementsAre(u"Fighters air group transfers to " + FormatUnitName(front),
                          u"Bombers air group transfers to " + FormatUnitName(front)));
  EXPECT_EQ(gAirGroups[bombers].base, front);
  EXPECT_EQ(gAirGroups[bombers].traveled, 50 * 3 * 100);
  // The one damaged bomber does not move with its group but goes to the national pool.
  EXPECT_EQ(gAircraftPools[kNationGermany][bomber], 1);
  EXPECT_THAT(Div(wing).bases, ElementsAre(front));
  EXPECT_FALSE(Div(wing).transferPlan.active);
}

TEST_F(AogTransfers, ABaseShortOfFuelRefusesOnlyPlannedTransfers) {
  Plan(bombers, front);
  Plan(fighters, front);
  gAircraft[fighter].sortieFuel = 1000;
  gUnits[front].fuel = 0;
  gUnits[front].truck = 0;

  Div(fleet).ExecuteTransfers(AirTransferMode::Planned);
  // The failure of the fighters holds up the bombers too: the log has one line and both transfers
  // remain.
  EXPECT_THAT(TakeLog(LogCategory::AirExecution),
              ElementsAre(u"Fighters air group failed to transfer to " + FormatUnitName(front)));
  EXPECT_TRUE(gUnits[front].airTransferDelay & kResupplyLowFuel);
  EXPECT_EQ(Div(fleet).CountTransferring(), 2);

  Div(fleet).ExecuteTransfers(AirTransferMode::Immediate);
  EXPECT_EQ(Div(fleet).CountTransferring(), 0);
}

TEST_F(AogTransfers, CancellingOrLosingTheBaseEndsThePlan) {
  Plan(fighters, front);
  Div(fleet).CancelTransfers();
  EXPECT_THAT(Div(fleet).ListTransferPairs(), IsEmpty());

  Plan(fighters, front);
  gAirDivs.RemoveBaseFromPlans(front);
  EXPECT_EQ(gAirGroups[fighters].transferTo, 0);
}

TEST_F(AogTransfers, TheComputerSpreadsAnAogOverTheBasesNearAHex) {
  const UnitId second = AddAirfield("Second", {32, 22});
  AddAirfield("Too far", {33, 20});
  gAircraft[bomber].engineNum = 4;
  // Two groups of 40 authorised planes weigh more than 80, because a four-engined bomber counts
  // for more than one aircraft.
  ASSERT_EQ(Div(fleet).WeightedAircraft(/*useToe=*/true), 160);

  ASSERT_TRUE(AiTransferAirDiv(fleet, {30, 20}, 150, /*countAll=*/true));
  EXPECT_EQ(gAirGroups[bombers].base, front);
  EXPECT_EQ(gAirGroups[fighters].base, second);
  EXPECT_FALSE(AiTransferAirDiv(fleet, {30, 20}, 1000, /*countAll=*/true));
}

TEST_F(AogTransfers, AFullBaseAndAFullCommandRefuseReserves) {
  const AirGroupId reserve = AddGroupTo(0, "Reserve", fighter, 0);
  PendingAirTransfer transfer{home, wing, false, {}};
  const auto addGroups = [&](int count) {
    for (int i = 0; i < count; ++i) AddGroupTo(0, "Crowd", fighter, home);
  };
  // With the two groups of the fixture these make 14 groups or 560 aircraft. The reserve group
  // brings that to 600, exactly 300 % of 200, and one more group takes it over the limit.
  addGroups(12);
  EXPECT_TRUE(CheckAirGroupAssignment(transfer, reserve, /*show=*/true));
  addGroups(1);
  EXPECT_FALSE(CheckAirGroupAssignment(transfer, reserve, /*show=*/true));
  // Capacity 200 less 15 groups of 40.
  EXPECT_EQ(Div(wing).FreeCapacitySum(/*countArriving=*/false, /*byToe=*/true), -400);

  addGroups(5);
  // At 20 groups the base gives 0 instead of a larger negative number.
  EXPECT_EQ(Div(wing).FreeCapacitySum(/*countArriving=*/false, /*byToe=*/true), 0);
  // The wing holds one group at 9 points; the four picked here add 36, so the 45 are used up
  // before the reserve group is counted.
  transfer.selected = {{{reserve + 1, reserve + 2, reserve + 3, reserve + 4}, front}};
  EXPECT_FALSE(CheckAirGroupAssignment(transfer, reserve, /*show=*/true));
  EXPECT_THAT(frontend.messages, ElementsAre(u"Air base is more than 300% of it's capacity.",
                                             u"Can't assign more than 20 groups to the airbase.~"
                                             u"Air operation group reached command limit of 45 command points."));
}

}  // namespace
}  // namespace qv
