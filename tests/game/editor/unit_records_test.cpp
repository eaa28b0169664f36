/*
 * Covers the editor's work on whole unit records: moving, copying, inserting, deleting and
 * disabling them, and the limits on withdrawals, move points, supplies and motorization. Units,
 * leaders and air groups refer to units by slot number, so an operation that shifts a unit must
 * rewrite those numbers wherever they are held. The fixture builds such links around one corps: a
 * division, an air base and a leader under it, and an air group at the base.
 */
#include "game/editor/unit_records.h"

#include <gtest/gtest.h>

#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/unit.h"
#include "game/editor/unit_edits.h"
#include "game/theatre/theater_box.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class UnitRecords : public GameTest {
 protected:
  UnitRecords() {
    AddNations();
    AddLand({40, 40}, {60, 60}, kSideAxis);
    corps = AddHq("XXXIX Corps", kSideAxis, {50, 50});
    division = AddDivision(kSideAxis, {50, 51}, corps);
    leader = AddLeader("Schmidt", kNationGermany, corps);
    const CityId city = AddCity("Minsk", {45, 45}, kSideAxis);
    base = AddAirBase(city, corps);
    group = AddAirGroup("JG 51", AddAircraft("Bf 109F"), base);
    // A planned transfer is set here so that the move test can show it being dropped.
    gAirGroups[group].transferTo = static_cast<int16_t>(base);
  }

  UnitId corps = 0;
  UnitId division = 0;
  LeaderId leader = 0;
  UnitId base = 0;
  AirGroupId group = 0;
};

TEST_F(UnitRecords, PastingACutUnitMovesEveryReferenceWithIt) {
  constexpr UnitId kTarget = 900;
  // A unit that is its own parent is the awkward case: the number inside the moved record must
  // change as well, or it would go on naming the emptied slot.
  gUnits[corps].subTo = static_cast<int16_t>(corps);  // its own parent
  // The status is kept in gGame, outside the unit record, so copying the record alone would lose
  // it. The old slot's status must be reset too.
  gGame.unitStatus[corps] = UnitStatus::Refit;
  MoveUnitToSlot(kTarget, corps);

  EXPECT_EQ(gUnits[kTarget].name.view(), "XXXIX Corps");
  EXPECT_EQ(gUnits[kTarget].subTo, kTarget);
  EXPECT_EQ(gGame.unitStatus[kTarget], UnitStatus::Refit);
  EXPECT_EQ(gUnits[division].hhq, kTarget);
  EXPECT_EQ(gUnits[base].hhq, kTarget);
  EXPECT_EQ(gLeaders[leader].unit, kTarget);
  EXPECT_EQ(gUnits[corps].type, 0);
  EXPECT_EQ(gGame.unitStatus[corps], UnitStatus::None);

  // An air group based at the moved unit follows it and forgets its planned transfer.
  MoveUnitToSlot(kTarget + 1, base);
  EXPECT_EQ(gAirGroups[group].base, kTarget + 1);
  EXPECT_EQ(gAirGroups[group].transferTo, 0);
}

TEST_F(UnitRecords, PastingACopySharesTheLinksAndMovesNothing) {
  constexpr UnitId kTarget = 900;
  // The copy has the same HQ and hex as its source, but no reference is redirected: the source
  // stays filled and the leader stays with the corps.
  CopyUnitToSlot(kTarget, division);
  EXPECT_EQ(gUnits[kTarget].hhq, corps);
  EXPECT_EQ(gUnits[kTarget].hex(), gUnits[division].hex());
  EXPECT_EQ(gUnits[division].type, gUnits[kTarget].type);
  EXPECT_EQ(gLeaders[leader].unit, corps);
}

TEST_F(UnitRecords, InsertingAndDeletingASlotRenumberTheReferences) {
  // An empty slot opens at the corps' number, and the corps and the division behind it move up by
  // one. Links held in units and leaders must move up with them.
  ASSERT_TRUE(InsertUnitSlot(corps));
  const UnitId movedCorps = corps + 1;
  EXPECT_EQ(gUnits[corps].type, 0);
  EXPECT_EQ(gUnits[movedCorps].name.view(), "XXXIX Corps");
  EXPECT_EQ(gUnits[division + 1].hhq, movedCorps);
  EXPECT_EQ(gLeaders[leader].unit, movedCorps);

  // Deleting the empty slot undoes the insertion, so the old numbers hold again, also for the air
  // group's base.
  ASSERT_TRUE(DeleteUnitSlot(corps));
  EXPECT_EQ(gUnits[corps].name.view(), "XXXIX Corps");
  EXPECT_EQ(gUnits[division].hhq, corps);
  EXPECT_EQ(gAirGroups[group].base, base);
}

TEST_F(UnitRecords, DisablingTakesTheUnitOutOfTheScenario) {
  // These start above zero so that the sum of 0 at the end shows they were cleared. The unit keeps
  // its slot, but loses its HQ, hex, city and theater box.
  gUnits[division].theaterBox = 3;
  gUnits[division].thBoxLock = 1;
  gUnits[division].atCity = 4;
  DisableUnit(division);
  const unit_s& unit = gUnits[division];
  EXPECT_EQ(unit.delay, kDelayDisabled);
  EXPECT_EQ(unit.hhq, 0);
  EXPECT_EQ(unit.hex(), Hex{});
  EXPECT_EQ(unit.atCity + unit.theaterBox + unit.thBoxLock, 0);
}

TEST_F(UnitRecords, NextHqEndsOnTheLastSlot) {
  EXPECT_EQ(NextHqUnitAfter(0), corps);
  // The division behind the corps is passed over. With no further HQ the search stops at the last
  // slot and does not wrap round.
  EXPECT_EQ(NextHqUnitAfter(corps), kUnitSlots - 1);
}

TEST_F(UnitRecords, AWithdrawalKeepsTheScheduleInOrder) {
  // Valid box numbers run from 0 to 3, which makes 4 the first one that does not exist.
  gTheaterBoxes.resize(4);
  gTheaterBoxes[1].player = kSideAxis;
  gTheaterBoxes[2].player = kSideSoviet;
  unit_s& unit = gUnits[division];
  // Entry 1 is left open between turns 5 and 12, so its turn must lie strictly between them: 8
  // passes, 5 and 12 do not. Entry 0 has none before it, so 3 passes, yet 250 is refused although
  // entry 1 is empty.
  unit.withTurn[0] = 5;
  unit.withDest[0] = 1;
  unit.withTurn[2] = 12;

  const struct {
    int entry;
    int turn;
    WithdrawalTurnCheck check;
  } turns[] = {
      {1, 0, WithdrawalTurnCheck::Clear},          {1, 8, WithdrawalTurnCheck::AskDestination},
      {1, 12, WithdrawalTurnCheck::Refused},  // not before the next entry
      {1, 5, WithdrawalTurnCheck::Refused},   // not after the one before
      {0, 250, WithdrawalTurnCheck::Refused},      {0, -1, WithdrawalTurnCheck::Refused},
      {0, 3, WithdrawalTurnCheck::AskDestination},
  };
  for (const auto& c : turns) EXPECT_EQ(CheckWithdrawalTurn(division, c.entry, c.turn), c.check) << c.turn;

  const struct {
    int entry;
    int destination;
    bool fits;
  } destinations[] = {
      {1, 0, true},                    // the map, for either side
      {1, 1, false},                   // the box of the entry before
      {1, 2, false},                   // the other side's box
      {1, 4, false},                   // no such box
      {0, 1, true},                    //
      {1, kDestinationDisband, true},  // disbanding and removal pass always
      {1, kDestinationRemove, true},
  };
  for (const auto& c : destinations) {
    EXPECT_EQ(WithdrawalDestinationFits(division, c.entry, c.destination), c.fits) << c.destination;
  }
  // The rule against repeating the destination of the entry before does not hold for disbanding.
  unit.withDest[0] = kDestinationDisband;
  EXPECT_TRUE(WithdrawalDestinationFits(division, 1, kDestinationDisband));
  gTheaterBoxes.clear();
}

TEST_F(UnitRecords, MovePointsAreBoundedByWhatTheUnitCanHave) {
  unit_s& unit = gUnits[division];
  // Values that are too high are accepted and cut down: 30 becomes 16 in both move and cur, and
  // 500 becomes the full strategic move.
  ASSERT_TRUE(SetEditorMovePoints(division, 30, 500));
  EXPECT_EQ(unit.move, 16);
  EXPECT_EQ(unit.cur, 16);
  EXPECT_EQ(unit.curStrat, kFullStrategicMove);

  // A routed unit keeps its ordinary points but gets no strategic ones.
  unit.routed = 1;
  ASSERT_TRUE(SetEditorMovePoints(division, 10, 50));
  EXPECT_EQ(unit.cur, 10);
  EXPECT_EQ(unit.curStrat, 0);

  // A negative value is refused outright, and the 10 from the call before stays.
  EXPECT_FALSE(SetEditorMovePoints(division, -1, 50));
  EXPECT_EQ(unit.cur, 10);

  unit.x = 0;  // off the map it cannot move
  ASSERT_TRUE(SetEditorMovePoints(division, 10, 50));
  EXPECT_EQ(unit.move + unit.cur + unit.curStrat, 0);
}

TEST_F(UnitRecords, ResupplyFillsTheSharesOfTheNeedsAndLeavesTheOthers) {
  unit_s& unit = gUnits[division];
  // The same odd amount in all four stores makes a change easy to see. With every setting at -1
  // the sum must stay 4 * 1234 = 4936.
  unit.sup = unit.ammo = unit.fuel = unit.truck = 1234;
  ResupplyUnitToSettings(division, {.supply = -1, .ammo = -1, .fuel = -1, .vehicles = -1});
  EXPECT_EQ(unit.sup + unit.ammo + unit.fuel + unit.truck, 4 * 1234);

  ResupplyUnitToSettings(division, {.supply = 50, .ammo = 0, .fuel = -1, .vehicles = 100});
  EXPECT_EQ(unit.sup, unit.sNeed / 2);
  EXPECT_EQ(unit.ammo, 0);
  EXPECT_EQ(unit.fuel, 1234);
  EXPECT_EQ(unit.truck, unit.vNeed);
}

TEST_F(UnitRecords, ARenameEntryIsNeverMotorizedForATurnOnlyAndAnHqTakesItsSupportAlong) {
  const UnitId entry = AddDivision(kSideAxis, {0, 0});
  // A nonzero renameUnit makes this a rename entry. Both 2 and 9 then end as the permanent kind,
  // whatever was typed.
  gUnits[entry].renameUnit = division;
  SetEditorMotorization(entry, 2);
  EXPECT_EQ(gUnits[entry].motorized, kMotorizedPermanent);
  SetEditorMotorization(entry, 9);
  EXPECT_EQ(gUnits[entry].motorized, kMotorizedPermanent);

  // Both this unit and the division belong to the corps, but this one is off the map. Only units
  // there take over the HQ's setting.
  const UnitId support = AddDivision(kSideAxis, {0, 0}, corps);
  SetEditorMotorization(corps, kMotorizedMultiTurn);
  EXPECT_EQ(gUnits[corps].motorized, kMotorizedMultiTurn);
  EXPECT_EQ(gUnits[support].motorized, kMotorizedMultiTurn);
  EXPECT_EQ(gUnits[division].motorized, 0);  // on the map, it goes its own way
}

TEST_F(UnitRecords, ClearingSubUnitLinksClearsTheParentsOwnLink) {
  // The corps is listed as its own parent. Clearing only the division would leave the corps marked
  // as a parent without sub-units.
  gUnits[corps].subTo = static_cast<int16_t>(corps);
  gUnits[division].subTo = static_cast<int16_t>(corps);
  ClearSubUnitLinks(corps);
  EXPECT_EQ(gUnits[corps].subTo, 0);
  EXPECT_EQ(gUnits[division].subTo, 0);
}

}  // namespace
}  // namespace qv
