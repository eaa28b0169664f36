/*
 * Checks how units, leaders, air groups and air commands enter play, thaw, change their names and
 * leave again. Most tests set delays or schedules straight in the records and then call
 * ProcessArrivalsAndFrozenUnits, WithdrawUnits or WithdrawAirGroups for one side; a few play whole
 * turns to show that the turn machine makes these calls. The outcome is read from the records, the
 * pools and the log. The game stands at turn 50 when a test begins, and the turn numbers in the
 * schedules are chosen around it.
 */
#include "game/turn/units/arrivals.h"

#include "game/air/aog/air_div.h"
#include "game/data/air_group.h"
#include "game/data/leader.h"
#include "game/data/pools.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/turn_machine.h"
#include "game/turn/units/renames.h"
#include "game/turn/units/withdrawals.h"
#include "support/roster_fixture.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

class Arrivals : public RosterTest {
 protected:
  // The delay is written directly into the record, so the hex stacks have to be rebuilt afterwards
  // to agree with it.
  static UnitId Delayed(UnitId unit, int turns) {
    gUnits[unit].delay = turns;
    RebuildHexStacks();
    return unit;
  }

  // A rename is stored as a unit of its own: an off-map pattern with the new name and the target's
  // type, pointing at the unit it will change. Its delay holds the number of the turn on which it
  // applies, not a count of turns to wait as it does for an arriving unit.
  static UnitId AddRename(UnitId target, std::string_view name, int turn) {
    const UnitId pattern = AddUnit(name, gUnits[target].type, {});
    gUnits[pattern].renameUnit = target;
    return Delayed(pattern, turn);
  }

  static AirDivId AddWing(std::u16string_view name) {
    const AirDivId id = gAirDivs.Append();
    gAirDivs.divs[id].SetName(name);
    gAirDivs.divs[id].player = kSideAxis;
    return id;
  }

  // One end of turn for each side, so the Axis phase of the following turn has just run when this
  // returns.
  static void PlayUntilNextAxisTurn() {
    EndTurnAtOnce();
    EndTurnAtOnce();
  }

  TempGameFolder folder;
};
using Withdrawals = Arrivals;

TEST_F(Arrivals, DelayTwoArrivesInTheSidesSecondPhase) {
  const UnitId division = Delayed(AddInfantryDivision(kSideAxis, {}), 2);
  // The first phase takes the delay from 2 to 1 and must neither place the unit nor log it; the
  // second brings it in.
  PlayUntilNextAxisTurn();
  EXPECT_FALSE(IsUnitOnMap(division) || Logged(u"ARRIVED"));
  PlayUntilNextAxisTurn();
  EXPECT_TRUE(IsUnitOnMap(division));
  EXPECT_TRUE(Logged(u"Infantry Division ARRIVED at"));
  // The division was created without an HQ, so the arrival itself attached it to the high command.
  EXPECT_EQ(gUnits[division].hhq, okh);
  EXPECT_EQ(CountArrivedUnits(kSideAxis), 1);
}

TEST_F(Arrivals, SupportUnitsJoinTheirHqBoxedUnitsTheirBoxAndLongDelaysStay) {
  const UnitId guns = Delayed(AddArtilleryRegiment(kSideAxis, okh), 1);
  const UnitId boxed = Delayed(AddDivision(kSideAxis, {}, okh), 1);
  // A delay of 300 is not counted down at all: it must still be 300 after the phase.
  const UnitId shelved = Delayed(AddDivision(kSideAxis, {}), 300);
  gUnits[boxed].theaterBox = kBoxNorway;
  ProcessArrivalsAndFrozenUnits(kSideAxis);
  // An attached support unit has no coordinates of its own. Its x stays 0 and GetUnitHex answers
  // with the hex of its HQ.
  EXPECT_EQ(gUnits[guns].x, 0);
  EXPECT_EQ(GetUnitHex(guns), gUnits[okh].hex());
  EXPECT_TRUE(Logged(u"Regiment ARRIVED (men "));
  EXPECT_TRUE(Logged(u"ARRIVED to 'Box 4' (men 3000, guns 0, afv 0)"));
  // It was created under okh, but a unit that arrives in a theater box loses its HQ link.
  EXPECT_EQ(gUnits[boxed].hhq, 0);
  EXPECT_EQ(gUnits[shelved].delay, 300);
}

TEST_F(Arrivals, AUnitWithoutRoomTriesAgainAndPaysForItsTrucksOnce) {
  gGame.victoryConditionType = VictoryConditionType::Campaign;
  const UnitId division = Delayed(AddInfantryDivision(kSideAxis, {}), 1);
  gUnits[division].truck = 120;
  AdjustType108Pool(kSideAxis, 50);
  // No land here belongs to Hungary, so a Hungarian unit that must arrive in its own nation finds
  // no room.
  gGame.arriveInOwnNation = true;
  gUnits[division].nat = kNationHungary;
  ProcessArrivalsAndFrozenUnits(kSideAxis);
  // The failed attempt leaves the delay at 1, which makes the unit due again next time, and takes
  // nothing from the pool. Adjusting by 0 just reads the pool.
  EXPECT_EQ(gUnits[division].delay, 1);
  EXPECT_EQ(AdjustType108Pool(kSideAxis, 0), 50);

  gGame.arriveInOwnNation = false;
  ProcessArrivalsAndFrozenUnits(kSideAxis);
  EXPECT_TRUE(IsUnitOnMap(division));
  // The unit wants 120 trucks but the pool holds 50, so it arrives with those 50 and the pool is
  // empty.
  EXPECT_EQ(gUnits[division].truck, 50);
  EXPECT_EQ(AdjustType108Pool(kSideAxis, 0), 0);
}

TEST_F(Arrivals, UnitsThawAndLeadersComeOfAge) {
  gUnits[AddDivision(kSideAxis, {220, 112})].frozen = 1;
  const LeaderId late = AddLeader("Late", kNationGermany);
  const LeaderId due = AddLeader("Due", kNationGermany);
  const LeaderId dead = AddLeader("Dead", kNationGermany);
  // The test never hides this leader itself. His year is still ahead, so the phase must leave him
  // hidden, while the hidden one whose year has come is released and the killed one stays dead.
  gLeaders[late].availYear = 1943;
  gLeaders[due].delay = kLeaderHidden;
  gLeaders[dead].delay = kLeaderKilled;
  ProcessArrivalsAndFrozenUnits(kSideAxis);
  EXPECT_TRUE(Logged(u"104th Infantry Division in hex 220,112 is no longer frozen"));
  EXPECT_EQ(gLeaders[late].delay, kLeaderHidden);
  EXPECT_EQ(gLeaders[due].delay, 0);
  EXPECT_EQ(gLeaders[dead].delay, kLeaderKilled);
}

TEST_F(Arrivals, AnEnemyWithinThreeHexesThawsAUnitAtOnce) {
  // The enemy stands at x 240 in the same row, so this unit is 3 hexes away and the next one 4.
  // The first drops from 3 to 0 at once, the other only counts down to 2.
  const UnitId near = AddDivision(kSideAxis, {237, 110});
  const UnitId far = AddDivision(kSideAxis, {236, 110});
  AddDivision(kSideSoviet, {240, 110});
  gUnits[near].frozen = gUnits[far].frozen = 3;
  gUnits[near].nat = gUnits[far].nat = kNationHungary;  // Germans thaw anyway while a key city is lost
  ProcessArrivalsAndFrozenUnits(kSideAxis);
  EXPECT_EQ(gUnits[near].frozen, 0);
  EXPECT_EQ(gUnits[far].frozen, 2);
  // A thaw forced by the enemy is silent, unlike one that comes from the countdown.
  EXPECT_FALSE(Logged(u"no longer frozen"));
}

TEST_F(Arrivals, AStaffFlightLandsInTheReserveAndFoundsItsWing) {
  gAirDivs.divs[AddWing(u"KG 2")].delay = 1;
  const AirGroupId staff = AddAirGroup("Stab/JG 7", AddAircraft("Me 262"), 0, 4);
  gAirGroups[staff].delay = 1;
  ProcessArrivalsAndFrozenUnits(kSideAxis);
  EXPECT_TRUE(Logged(u"Air Operational Group KG 2 ARRIVED"));
  EXPECT_TRUE(Logged(u"Stab/JG 7 (Me 262) ARRIVED to the Box 7"));
  // No such wing existed before: its name is the part of the staff flight's name after the slash.
  EXPECT_GT(gAirDivs.FindByName(u"JG 7"), 0);
  // Only the staff flight counts here; the arriving command KG 2 is not an air group.
  EXPECT_EQ(CountArrivedAirGroups(kSideAxis), 1);
}

TEST_F(Arrivals, RenamesApplyOnTheirTurnUnlessExpired) {
  const UnitId division = AddDivision(kSideAxis, {220, 110});
  const UnitId expired = AddRename(division, "Stale", 40);
  const UnitId due = AddRename(division, "78th Sturm", 50);
  const UnitId later = AddRename(division, "Later", 51);
  // Valid until turn 49, so on turn 50 this rename is dropped although its own turn, 40, has long
  // passed.
  gUnits[expired].renameValid = 49;
  ProcessArrivalsAndFrozenUnits(kSideAxis);
  EXPECT_EQ(gUnits[division].name, "78th Sturm");
  EXPECT_TRUE(Logged(u"104th Infantry Division RENAMES (ON TURN)"));
  EXPECT_TRUE(Logged(u"     -----> redesignated as 78th Sturm Infantry Division"));
  // Type 0 marks an emptied slot. A pattern is used up both when it is applied and when it has
  // expired.
  EXPECT_EQ(gUnits[expired].type + gUnits[due].type, 0);
  EXPECT_EQ(gUnits[later].delay, 51);
}

TEST_F(Arrivals, ACorpsRenamedAnArmyLeavesItsOldArmy) {
  const UnitId army = AddHq("6th Army", kSideAxis, {207, 110}, kHqArmy);
  const UnitId corps = AddHq("XL Corps", kSideAxis, {208, 110}, kHqCorps);
  SetUnitHq(army, okh);
  SetUnitHq(corps, army);
  // The pattern also carries the new HQ level, so the corps becomes an army. It cannot stay under
  // another army and moves up to that army's own superior, okh.
  gUnits[AddRename(corps, "4th Army", gGame.turn)].hq = kHqArmy;
  ProcessArrivalsAndFrozenUnits(kSideAxis);
  EXPECT_EQ(gUnits[corps].hq, kHqArmy);
  EXPECT_EQ(gUnits[corps].hhq, okh);
  EXPECT_TRUE(Logged(u"redesignated as 4th Army"));
}

TEST_F(Arrivals, AReequippedGroupReturnsItsOldPlanes) {
  const AircraftId oldModel = AddAircraft("Old");
  const AirGroupId group = AddAirGroup("I./JG 1", oldModel, AddAirBase(berlin), 20);
  const AirGroupId pattern = AddAirGroup("1./JG 2", AddAircraft("New"), 0, 0);
  gAirGroups[pattern].type = kAirSizeSquadron;
  gAirGroups[pattern].renameGroup = group;
  RenameAirGroupFromTemplate(pattern, /*quiet=*/false);
  EXPECT_EQ(gAircraftReturns[kNationGermany][oldModel], 20);
  // The number of planes is not carried over: all 20 old ones go to the returns, and the group
  // ends with 12 of the new model.
  EXPECT_EQ(gAirGroups[group].ready, 12);
  EXPECT_TRUE(Logged(u"-----> redesignated as 1./JG 2 (New)"));
  // A pattern without an aircraft type is spent and cannot be applied twice.
  EXPECT_EQ(gAirGroups[pattern].airType, 0);
}

TEST_F(Withdrawals, AnAnnouncedDivisionLeavesOnItsTurn) {
  const UnitId division = AddDivision(kSideAxis, {208, 110}, okh);
  const UnitId guns = AddArtilleryRegiment(kSideAxis, division);
  // The first round reaches turn 51 and only announces the withdrawal; the second reaches turn 52
  // and carries it out.
  gUnits[division].withdrawTurn = 52;
  PlayUntilNextAxisTurn();
  EXPECT_TRUE(Logged(u"104th Infantry Division is scheduled to WITHDRAW on turn 52"));
  EXPECT_TRUE(IsUnitOnMap(division));
  PlayUntilNextAxisTurn();
  EXPECT_TRUE(Logged(u"104th Infantry Division WITHDRAWS (men "));
  EXPECT_TRUE(Logged(u", guns 0, afv 0)"));
  EXPECT_EQ(gUnits[division].type, 0);
  // Attached units do not leave with the division but pass to the HQ above it.
  EXPECT_EQ(gUnits[guns].hhq, okh);
}

TEST_F(Withdrawals, CutOffUnitsWaitAndWeakOnesRefitInACampaign) {
  gGame.victoryConditionType = VictoryConditionType::Campaign;
  const UnitId cutOff = AddDivision(kSideAxis, {220, 110}, okh);
  const UnitId weak = AddDivision(kSideAxis, {208, 110}, okh);
  gUnits[cutOff].withdraw = gUnits[weak].withdraw = 7;
  // 210 of 300 squads, or 70 percent, is weak enough for a refit: the division is frozen for 250
  // turns instead of being withdrawn.
  gUnits[weak].sqd[0].num = 210;
  // Without a supply trace the other division cannot leave, so its withdrawal stays pending.
  gSupplyTrace(220, 110) = 0;
  WithdrawUnits(kSideAxis);
  EXPECT_TRUE(IsUnitOnMap(cutOff));
  EXPECT_EQ(gUnits[weak].frozen, 250);
  EXPECT_EQ(gGame.unitStatus[weak], UnitStatus::Refit);
  EXPECT_FALSE(Logged(u"WITHDRAWS"));
}

TEST_F(Withdrawals, AWeakUnitThatIsDueTodayRefitsAndStaysInPlay) {
  for (const UnitId id : {AddDivision(kSideAxis, {208, 110}, okh), AddDivision(kSideSoviet, {272, 110}, stavka)}) {
    unit_s& unit = gUnits[id];
    const Side side = unit.player;
    if (side == kSideAxis) unit.nat = kNationHungary;  // Germans are not refitted once a key city is lost
    unit.withdrawTurn = gGame.turn;
    unit.sqd[0].num = 100;
    SetUnitWithdrawals(side);
    // A type above 0 means that the record survives. The unit is logged as withdrawn but sits in
    // its side's reserve box to refit.
    EXPECT_GT(unit.type, 0);
    EXPECT_EQ(unit.theaterBox, ReserveBoxOf(side));
    EXPECT_EQ(gGame.unitStatus[id], UnitStatus::Refit);
  }
  EXPECT_TRUE(Logged(u"WITHDRAWS"));
}

TEST_F(Withdrawals, AScheduleSendsAUnitAwayBringsItBackAndEndsIt) {
  // The removal runs first because it must leave the pool at 0. After a disbanding, the 300 squads
  // already pooled would spoil that check.
  for (const auto& [end, pooled] : {std::pair{kDestinationRemove, 0}, std::pair{kDestinationDisband, 300}}) {
    const UnitId id = AddDivision(kSideAxis, {208, 110}, okh);
    const ElementId squad = gUnits[id].sqd[0].u;
    // All three turns have been reached by turn 50, yet each call carries out just one entry: away
    // to Italy, back to the map, then out of the game.
    gUnits[id].withTurn = {{48, 49, 50}};
    gUnits[id].withDest = {{kBoxItaly, kBoxMap, static_cast<std::int16_t>(end)}};
    WithdrawUnits(kSideAxis);
    EXPECT_EQ(gUnits[id].theaterBox, kBoxItaly);
    EXPECT_FALSE(IsUnitOnMap(id));
    WithdrawUnits(kSideAxis);
    EXPECT_TRUE(IsUnitOnMap(id));
    WithdrawUnits(kSideAxis);
    EXPECT_EQ(gUnits[id].type, 0);
    EXPECT_EQ(gGroundPools[kNationGermany][squad], pooled);
  }
  EXPECT_TRUE(Logged(u"from Box 2") && Logged(u"REMOVED (men 3000") && Logged(u"DISBANDED (men 3000"));
}

TEST_F(Withdrawals, AirGroupsAndTheirCommandsFollowTheirSchedules) {
  const AircraftId model = AddAircraft("Fighter");
  const UnitId base = AddAirBase(berlin);
  const AirGroupId moved = AddAirGroup("JG 1", model, base, 10);
  const AirGroupId disbanded = AddAirGroup("JG 2", model, base, 7);
  const AirDivId wing = AddWing(u"Wing");
  gAirDivs.AssignAirGroup(moved, wing, /*dropEmptied=*/false);
  // One-entry schedules that are all due now. The command is disbanded while its group is only
  // transferred, so the two must be handled independently.
  gAirGroups[moved].withTurn[0] = gAirGroups[disbanded].withTurn[0] = gAirDivs.divs[wing].withTurn[0] = 50;
  gAirGroups[moved].withDest[0] = kBoxItaly;
  gAirGroups[disbanded].withDest[0] = gAirDivs.divs[wing].withDest[0] = kDestinationDisband;
  WithdrawAirGroups(kSideAxis);
  EXPECT_EQ(gAirGroups[moved].theaterBox, kBoxItaly);
  EXPECT_TRUE(Logged(u"JG 1 (Fighter) TRANSFERRED (rdy 10, dam 0, res 0) from "));
  EXPECT_TRUE(Logged(u"JG 2 (Fighter) DISBANDED"));
  // Disbanding gives the group's 7 planes back to the nation's returns.
  EXPECT_EQ(gAircraftReturns[kNationGermany][model], 7);
  EXPECT_TRUE(Logged(u"Wing air operational group DISBANDED"));
}

}  // namespace
}  // namespace qv
