/*
 * Checks how units and air groups travel between the map and the theater boxes: how long a trip
 * takes, what a sent HQ leaves behind, which schedule entries survive and who may go where. The
 * fixture gives three boxes different delays, and the expected travel times follow from those
 * figures. Most tests place a unit, call a transfer function and then read the global unit, box
 * and game records that the call has changed. Answers to prompts are queued in the frontend before
 * the call that asks for them.
 */
#include "game/orders/box_transfer.h"

#include <gmock/gmock.h>

#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/unit.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/undo.h"
#include "game/turn/supply/side_pools.h"
#include "support/theater_fixture.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class BoxTransfer : public TheaterTest {
 protected:
  BoxTransfer() {
    AddLand({10, 10}, {20, 20}, kSideAxis);
    gTheaterBoxes[kBoxWesternEurope].transferDelay = 3;
    gTheaterBoxes[kBoxAfrika].transferDelay = 7;
    gTheaterBoxes[kBoxAxisReserve].transferDelay = 1;
  }
};

// With the map at one end, the delay of the other end counts alone. Between two boxes the expected
// values equal both delays less twice the reserve's 1: Western Europe to Afrika is 3 + 7 - 2 = 8,
// and reserve to Afrika is 1 + 7 - 2 = 6. A number that is no box, such as 99, still gives one
// turn. Air groups take half the time rounded down, so 3 becomes 1 and 7 becomes 3.
TEST_F(BoxTransfer, TakesTheDelaysOfBothEnds) {
  EXPECT_EQ(TheaterBoxTransferTurns(kBoxMap, kBoxAfrika), 7);
  EXPECT_EQ(TheaterBoxTransferTurns(kBoxWesternEurope, kBoxMap), 3);
  EXPECT_EQ(TheaterBoxTransferTurns(kBoxAxisReserve, kBoxAfrika), 6);
  EXPECT_EQ(TheaterBoxTransferTurns(kBoxWesternEurope, kBoxAxisReserve), 2);
  EXPECT_EQ(TheaterBoxTransferTurns(kBoxWesternEurope, kBoxAfrika), 8);
  EXPECT_EQ(TheaterBoxTransferTurns(kBoxAfrika, 99), 1);
  EXPECT_EQ(UnitBoxTransferTurns(kBoxMap, kBoxNorway), 1);
  EXPECT_EQ(AirGroupBoxTransferTurns(kBoxMap, kBoxWesternEurope), 1);
  EXPECT_EQ(AirGroupBoxTransferTurns(kBoxMap, kBoxAfrika), 3);
}

TEST_F(BoxTransfer, AnHqLeavesItsUnitsToItsOwnHqAndComesBackAtTheArrivalHex) {
  const UnitId army = AddHq("Army", kSideAxis, {12, 12}, kHqArmy);
  const UnitId corps = AddHq("Corps", kSideAxis, {13, 13}, kHqCorps, army);
  const UnitId division = AddDivision(kSideAxis, {14, 14}, corps);
  gGame.assaultHqs[2].axis = static_cast<std::int16_t>(corps);
  const int revision = gTheaterBoxes[kBoxAxisReserve].revision;

  SetUnitTransfer(corps, kBoxAxisReserve, false, true);
  // The division moves up to the HQ above the one that leaves, so it is not left under an HQ that
  // is off the map.
  EXPECT_EQ(gUnits[division].hhq, army);
  EXPECT_EQ(gUnits[corps].hhq, 0);
  EXPECT_EQ(gUnits[corps].hex(), Hex{});
  // The field holds the box id plus one, so code that reads it must subtract one.
  EXPECT_EQ(gUnits[corps].transferToBox, kBoxAxisReserve + 1);
  EXPECT_EQ(gGame.assaultHqs[2].axis, 0);
  EXPECT_NE(gTheaterBoxes[kBoxAxisReserve].revision, revision);

  gTheaterBoxes[kBoxAxisReserve].arrival = {15, 16};
  SetUnitTransfer(corps, kBoxMap, false, true);
  // Coming back, the HQ takes the arrival hex of the box it leaves, which is why that hex is set
  // before the second transfer. The delay of 1 is the reserve's own.
  EXPECT_EQ((Hex{gUnits[corps].ax, gUnits[corps].ay}), (Hex{15, 16}));
  EXPECT_EQ(gUnits[corps].delay, 1);
}

// The undo of the HQ's move would put it back on the map, while its units stay with the HQ above it.
TEST_F(BoxTransfer, ASentUnitCannotBeCalledBackByTakingBackItsMove) {
  const UnitId army = AddHq("Army", kSideAxis, {12, 12}, kHqArmy);
  const UnitId corps = AddHq("Corps", kSideAxis, {13, 13}, kHqCorps, army);
  const UnitId division = AddDivision(kSideAxis, {14, 14}, corps);
  // The corps is selected before the undo state is saved, and the state before the move, so there
  // is a real move that could be taken back.
  gGame.selectedStack.Add(corps, true);
  SaveUndoState();
  MoveUnitToHex(corps, {13, 14});

  SetUnitTransfer(corps, kBoxAxisReserve, false, true);
  UndoLastMove();
  EXPECT_TRUE(frontend.Saw(u"May not undo last move"));
  EXPECT_EQ(gUnits[corps].theaterBox, kBoxAxisReserve);
  EXPECT_EQ(gUnits[corps].hex(), Hex{});
  EXPECT_EQ(gUnits[division].hhq, army);
}

// Trips between map and reserve keep the schedule even without keepSchedule. From the reserve to
// Afrika the flag decides, while from the map to Afrika the schedule goes although the flag is
// set. Where it is dropped, the entries for Norway (60) and removal (80) vanish and the disbanding
// (70) moves to the front.
TEST_F(BoxTransfer, DropsTheScheduleButForADisbanding) {
  const struct {
    BoxId from;
    BoxId to;
    bool keepSchedule;
    bool kept;
  } cases[] = {
      {kBoxMap, kBoxAxisReserve, false, true},   {kBoxAxisReserve, kBoxMap, false, true},
      {kBoxMap, kBoxAfrika, true, false},        {kBoxAxisReserve, kBoxAfrika, false, false},
      {kBoxAxisReserve, kBoxAfrika, true, true},
  };
  for (const auto& move : cases) {
    const UnitId id = PutInBox(AddDivision(kSideAxis, {}), move.from);
    gUnits[id].withTurn = {{60, 70, 80}};
    gUnits[id].withDest = {{kBoxNorway, kDestinationDisband, kDestinationRemove}};
    SetUnitTransfer(id, move.to, move.keepSchedule, false);
    if (move.kept) {
      EXPECT_THAT(gUnits[id].withTurn.items, ElementsAre(60, 70, 80, 0, 0));
    } else {
      EXPECT_THAT(gUnits[id].withTurn.items, ElementsAre(70, 0, 0, 0, 0));
      EXPECT_THAT(gUnits[id].withDest.items, ElementsAre(kDestinationDisband, 0, 0, 0, 0));
    }
  }
}

TEST_F(BoxTransfer, OnlyTheReserveIsFreeWithoutTheOption) {
  const UnitId reserve = AddDivisionToBox(kBoxAxisReserve);
  const UnitId garrison = AddDivisionToBox(kBoxNorway);
  EXPECT_EQ(UnitTransferOptions(garrison).bar, TransferBar::GameOptions);
  EXPECT_THAT(UnitTransferOptions(reserve).destinations,
              testing::AllOf(Contains(kBoxMap), Contains(kBoxWesternEurope), Not(Contains(kBoxAxisReserve)),
                             Not(Contains(kBoxFarEast))));
  // One scheduled entry is enough to narrow the reserve's choice to the map.
  gUnits[reserve].withTurn[0] = 60;
  EXPECT_THAT(UnitTransferOptions(reserve).destinations, ElementsAre(kBoxMap));

  gGame.SharedOptions().enhancedTheaterBoxControl = 1;
  EXPECT_EQ(UnitTransferOptions(garrison).bar, TransferBar::None);
  gUnits[garrison].unitArrived = 1;
  EXPECT_EQ(UnitTransferOptions(garrison).bar, TransferBar::JustArrived);
  // The unit has still just arrived, so this also shows that a lock is reported ahead of a fresh
  // arrival.
  gUnits[garrison].thBoxLock = 1;
  EXPECT_EQ(UnitTransferOptions(garrison).bar, TransferBar::Locked);
}

// One unit of four goes: the second has just arrived, the third is in Norway and the fourth is on
// the map already. The return value counts the units sent.
TEST_F(BoxTransfer, ASelectionGoesToTheMapOnlyFromTheReserve) {
  const UnitId units[] = {AddDivisionToBox(kBoxAxisReserve), AddDivisionToBox(kBoxAxisReserve),
                          AddDivisionToBox(kBoxNorway), AddDivision(kSideAxis, {12, 12})};
  gUnits[units[1]].unitArrived = 1;
  EXPECT_EQ(TransferUnitsToBox(units, kBoxMap), 1);
  EXPECT_EQ(gUnits[units[0]].theaterBox, kBoxMap);
}

TEST_F(BoxTransfer, AnAirGroupUnderWayKeepsItsCourse) {
  const AirGroupId group = AddAirGroupToBox(kBoxAxisReserve, AddAircraft("Bf 109"));
  SetAirGroupTransfer(group, kBoxAfrika);
  // The group counts as being in Afrika from the first order on, with its delay still running. The
  // second order must change neither the box nor the 3 turns.
  SetAirGroupTransfer(group, kBoxNorway);
  EXPECT_EQ(gAirGroups[group].theaterBox, kBoxAfrika);
  EXPECT_EQ(gAirGroups[group].delay, 3);
}

TEST_F(BoxTransfer, AnHqGoesWestSuppliedAndWithoutItsLeader) {
  AddResourceElements();
  const UnitId hq = AddHq("Army", kSideAxis, {}, kHqArmy);
  const LeaderId leader = AddLeader("Busch", kNationGermany, hq);
  gUnits[hq].sup = gUnits[hq].sNeed - 1200;
  gUnits[hq].fuel = gUnits[hq].fNeed - 1200;
  AdjustSupplyPool(kSideAxis, 10);
  AdjustFuelPool(kSideAxis, 2);
  // The first call is declined and returns false, the second is accepted.
  frontend.answers = {false, true};

  EXPECT_FALSE(SendUnitToWestFront(hq));
  EXPECT_TRUE(SendUnitToWestFront(hq));
  EXPECT_EQ(gGame.adminPoints[kSideAxis], 97);
  EXPECT_EQ(gUnits[hq].sup, gUnits[hq].sNeed);
  // Adjusting by 0 reads the pool. Filling the shortfall of 1200 took 3 of the 10 added.
  EXPECT_EQ(AdjustSupplyPool(kSideAxis, 0), 7);
  // The fuel pool held only 2, and the HQ leaves as short of fuel as before: it gets no partial
  // fill.
  EXPECT_EQ(gUnits[hq].fuel, gUnits[hq].fNeed - 1200);
  EXPECT_EQ(gLeaders[leader].unit, 0);
}

}  // namespace
}  // namespace qv
