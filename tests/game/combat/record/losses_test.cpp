/*
 * Follows losses from a single recorded element into the books that keep them: men by fate and
 * cause, elements by last action, turn and game, statistic counters, pilot credit and the battle
 * record. Most tests push losses through the fixture's Lose helper and then read the global
 * tables. Where a battle is needed, StartBattle has to come first, because the battle counts go to
 * the current record and depend on the stage. The last tests clear some of the tables and check
 * which counts survive.
 */
#include "game/combat/record/losses.h"

#include "game/air/planes.h"
#include "game/combat/battle_context.h"
#include "game/combat/record/battle_counts.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/battle_stats.h"
#include "game/data/pilot.h"
#include "game/data/stat_counters.h"
#include "support/forces_fixture.h"

namespace qv {
namespace {

class LossBooksTest : public ForcesTest {
 protected:
  LossBooksTest() {
    AddLand({5, 5}, {20, 20}, kSideAxis);
    division = AddInfantryDivision(kSideSoviet, {10, 10});
    squad = ElementOf(kSideSoviet, Arm::RifleSquad);
    // Losses are booked under whatever cause is set here at the time, which is why the first test
    // finds its dead under Combat.
    gGame.lossCause = LossCause::Combat;
  }

  // Makes a new record the current one and opens the ground fire stage. The tests read its
  // statistics at index 1 of gBattleStats.
  static void StartBattle() {
    gCurrentBattle = AllocateBattleRecord();
    CurrentBattle().x = 10;
    gBattleStage = kStageGroundFire;
  }

  // Each element goes through its own call, so a count of 1000 means 1000 separate decisions about
  // the fate of the men.
  void Lose(ElementId element, Casualty fate = Casualty::Killed, int count = 1) const {
    for (int i = 0; i < count; ++i) RecordElementLoss(division, 0, element, kSideSoviet, fate, true);
  }

  UnitId division;
  ElementId squad;
};

TEST_F(LossBooksTest, AboutATenthOfTheMenHitAreOnlyDisabled) {
  Lose(squad, Casualty::Killed, 1000);
  const MenLosses& men = gGame.menLosses[kSideSoviet];
  // 1000 squads of 10 men each. Every man is booked once, as killed or disabled here, and the
  // split is random, hence the wide margin of 300 around a tenth.
  EXPECT_EQ(men.Total(), 10'000);
  EXPECT_NEAR(men.disabled, 1000, 300);
  EXPECT_EQ(GetStatCounter(StatKind::MenKilled, kSideSoviet), men.killed);
  EXPECT_EQ(GetStatCounter(StatKind::MenDisabled, kSideSoviet), men.disabled);
  // Only the killed are entered under the cause; the disabled are left out.
  EXPECT_EQ(gGame.lossesByCause[kSideSoviet][LossCause::Combat], men.killed);
  EXPECT_EQ(gGame.elementLosses.total[kSideSoviet][squad], 1000);
}

TEST_F(LossBooksTest, MenGoIntoTheBooksOfTheirNationOrBackToThePool) {
  Lose(squad, Casualty::Captured);
  // With the last argument false the 10 men return to the manpower pool and do not appear in the
  // side's losses.
  RecordElementLoss(division, 0, squad, kSideSoviet, Casualty::Disabled, false);
  // The unit's nation picks the book, not its side: as Poles the next 10 prisoners go to the other
  // nations. Both groups still count towards the 20 captured since recruiting.
  gUnits[division].nat = kNationPoland;
  Lose(squad, Casualty::Captured);
  EXPECT_EQ(gGame.menLosses[kSideSoviet].Total(), 10);
  EXPECT_EQ(gGame.otherNationsMenLosses.captured, 10);
  EXPECT_EQ(gGame.sovietMenCapturedSinceRecruit, 20);
  EXPECT_EQ(gGroundPools[kNationSovietUnion][kElementManpower], 10);

  gUnits[division].theaterBox = kBoxFarEast;
  Lose(squad);
  // Four squads have been passed in by now but the total is 3, so one of the calls leaves no mark
  // here.
  EXPECT_EQ(gGame.elementLosses.total[kSideSoviet][squad], 3);
}

TEST_F(LossBooksTest, TruckIsCountedOnceAndByOccasion) {
  const ElementId truck = ResourceElement(kClassTruck);
  Lose(truck);
  Lose(truck, Casualty::Captured);
  // Map mode outranks the fate: this captured truck is counted under logistics and not under
  // capture. Three losses therefore fill three different counters with 1 each.
  gGame.mapMode = MapMode::Logistics;
  Lose(truck, Casualty::Captured);
  for (StatKind kind :
       {StatKind::TrucksLostInEnemyTurn, StatKind::TrucksLostToCapture, StatKind::TrucksLostInLogistics}) {
    EXPECT_EQ(GetStatCounter(kind, kSideSoviet), 1);
  }
  // Two trucks were lost as captured, but the enemy is credited with one.
  EXPECT_EQ(GetStatCounter(StatKind::TrucksCaptured, kSideAxis), 1);
  EXPECT_EQ(gGame.elementLosses.total[kSideSoviet][truck], 3);
}

TEST_F(LossBooksTest, PilotWhoDestroysAnElementGainsAKillAndExperience) {
  const UnitId base = AddAirBase(AddCity("Minsk", {12, 12}, kSideAxis));
  // Credit follows two globals, the group and the pilot, which must be set before the loss is
  // recorded. One kill then reaches the pilot, his group and the group's air base.
  gAirCreditGroup = AddAirGroup("I./StG 2", AddAircraft("Ju 87"), base, 1);
  gAirCreditPilot = 1;
  Lose(squad);
  EXPECT_EQ(gPilots[1].kills, 1);
  EXPECT_EQ(gPilots[1].exp, 73);
  EXPECT_EQ(gAirGroups[gAirCreditGroup].kills, 1);
  EXPECT_EQ(gUnits[base].won, 1);
}

TEST_F(LossBooksTest, BattleCountsEventsByStageAndHitsOnlyInTheGroundFire) {
  StartBattle();
  CountBattleStartElements(kSideSoviet, squad, 243, 2);
  // The weapon is taken from slot 2 of the squad, and the hit is found again under that slot in
  // hitsBySlot.
  const DeviceId grenade = gGroundElements[squad].wpn[2];
  RecordElementDestroyed(squad, kSideSoviet, 0);
  CountFireOutcome(kSideSoviet, grenade, squad, kFireHighExplosive, HitOutcome::Damaged, 49);
  gBattleStage = kStageResult;
  // Same hit as before, but in the result stage, so the weapon's hit count stays at 1.
  CountFireOutcome(kSideSoviet, grenade, squad, kFireHighExplosive, HitOutcome::Damaged, 49);
  Lose(squad);
  // Only one damaged squad is on the ledger. The second removal finds nothing, so the ledger stops
  // at 0 and destroyedDamaged at 1.
  for (int i = 0; i < 2; ++i) RemoveDamagedElementRecord(squad, kSideSoviet);

  EXPECT_EQ(gGame.damagedElementLedger[kSideSoviet][squad], 0);
  const battleGroundStat_s& suffered = gBattleStats[1].groundStats.soviet[0];
  EXPECT_EQ(suffered.readyCount, 243);
  EXPECT_EQ(suffered.losses.damaged[kStageGroundFire], 1);
  EXPECT_EQ(suffered.losses.destroyed[kStageResult], 1);
  EXPECT_EQ(suffered.losses.destroyedDamaged[kStageResult], 1);
  const battleWeaponStat_s& fired = gBattleStats[1].weaponStats.soviet[0];
  EXPECT_EQ(fired.hits.damaged[kFireHighExplosive], 1);
  EXPECT_EQ(fired.hitsBySlot[kFireHighExplosive][2], 1);
  // The range of 49 enters the sum as 4.
  EXPECT_EQ(fired.rangeSum[kFireHighExplosive], 4);
}

TEST_F(LossBooksTest, ShotsFindNoRowInAFullList) {
  StartBattle();
  CountShotFired(kSideAxis, 1, kFireArmourPiercing, 3);
  CountShotFired(kSideAxis, 2, kFireArmourPiercing);
  // The second weapon gets no row of its own and its shot is not added to the first one's 3. The
  // size is asserted because the next line indexes the list.
  ASSERT_EQ(gBattleStats[1].weaponStats.axis.size(), 1u);
  EXPECT_EQ(gBattleStats[1].weaponStats.axis[0].shots[kFireArmourPiercing], 3);
}

TEST_F(LossBooksTest, RecordCountsThoseWhoFightAndThoseWhoAreGone) {
  StartBattle();
  gGame.attackSide = kSideAxis;
  gGame.defendSide = kSideSoviet;
  // Puts a unit on a battle list as the battle would, with a flag for whether it takes part. The
  // second Axis division is listed with that flag false.
  const auto join = [](hexUnitList_s& list, UnitId unit, bool takesPart = true) {
    gUnits[unit].fighting = 1;
    list.Add(unit, takesPart);
  };
  join(gGame.battleAttackers, AddDivision(kSideAxis, {9, 10}));
  join(gGame.battleAttackers, AddDivision(kSideAxis, {9, 10}), false);
  join(gGame.battleAttackers, AddHq("Corps", kSideAxis, {9, 10}));
  join(gGame.battleDefenders, AddDivision(kSideSoviet, {10, 10}));
  join(gGame.battleDefenders, AddHq("Corps", kSideSoviet, {10, 10}));
  Lose(ElementOf(kSideSoviet, Arm::Howitzer), Casualty::Killed, 2);
  Lose(ElementOf(kSideSoviet, Arm::MediumTank));
  Lose(ResourceElement(kClassTruck));
  // A damaged squad, not a lost one, so its men are missing from the 22 expected below.
  RecordElementDestroyed(squad, kSideSoviet, 0);

  // Both writers copy the present state into the record, so they run after the forces have joined
  // and the losses are booked.
  WriteBattleForcesLines();
  WriteBattleLossLines();
  const battleRecord_s& battle = CurrentBattle();
  EXPECT_EQ(battle.men, (std::array{0, 3000, 4000, 0}));
  // Two howitzers with 9 men each and a tank with 4 make 22; the truck adds none.
  EXPECT_EQ(battle.menLost[kSideSoviet], 2 * 9 + 4);
  EXPECT_EQ(battle.gunsLost[kSideSoviet], 2);
  EXPECT_EQ(battle.afvLost[kSideSoviet], 1);
}

// A battle or an air mission that begins on the tables of an earlier action counts only what it costs itself; the
// turn's tables keep both.
TEST_F(LossBooksTest, AnActionBegunOnFullTablesCountsOnlyTheLossesAfterItsStart) {
  StartBattle();
  const ElementId howitzer = ElementOf(kSideSoviet, Arm::Howitzer);
  const AircraftId yak = AddAircraft("Yak-1", kAircraftFighter, kNationSovietUnion);
  const int squadMen = gGroundElements[squad].men;
  Lose(squad, Casualty::Killed, 3);
  RecordElementDestroyed(howitzer, kSideSoviet, 0);
  CountAircraftLoss(yak, kSideSoviet, AircraftLossCause::AirCombat);

  // Marks the start of the new action. The damaged ledger and the last action's counts drop to
  // zero, while the turn's counts stay.
  ClearLastActionTables();
  EXPECT_EQ(gGame.damagedElementLedger[kSideSoviet][howitzer], 0);
  EXPECT_EQ(gGame.aircraftLosses.lastAction[kSideSoviet][yak], 0);
  EXPECT_EQ(gGame.aircraftLosses.turn[kSideSoviet][yak], 1);
  Lose(squad);
  Lose(howitzer);
  WriteBattleLossLines();
  // Of four squads and one howitzer lost in the turn, only the squad and the howitzer lost after
  // the clearing count for the battle.
  EXPECT_EQ(CurrentBattle().menLost[kSideSoviet], squadMen + gGroundElements[howitzer].men);
  EXPECT_EQ(CurrentBattle().gunsLost[kSideSoviet], 1);
  EXPECT_EQ(gGame.elementLosses.lastAction[kSideSoviet][squad], 1);
  EXPECT_EQ(gGame.elementLosses.turn[kSideSoviet][squad], 4);
}

// The turn's tables start empty for the side that flies next, the last action's with them; the game's totals stay.
TEST_F(LossBooksTest, ANewTurnOfLossesKeepsOnlyTheTotals) {
  StartBattle();
  const ElementId howitzer = ElementOf(kSideSoviet, Arm::Howitzer);
  const AircraftId yak = AddAircraft("Yak-1", kAircraftFighter, kNationSovietUnion);
  Lose(squad, Casualty::Killed, 3);
  RecordElementDestroyed(howitzer, kSideSoviet, 0);
  CountAircraftLoss(yak, kSideSoviet, AircraftLossCause::AirCombat);
  // Set by hand with different values, so that a clearing of the wrong field would show.
  gGame.trucksLostInCombat[kSideSoviet] = {.turn = 4, .total = 9};

  ClearTurnLossTables();

  // The ledger of damaged elements has no total to keep and is emptied too.
  EXPECT_EQ(gGame.damagedElementLedger[kSideSoviet][howitzer], 0);
  EXPECT_EQ(gGame.elementLosses.lastAction[kSideSoviet][squad], 0);
  EXPECT_EQ(gGame.aircraftLosses.lastAction[kSideSoviet][yak], 0);
  EXPECT_EQ(gGame.elementLosses.turn[kSideSoviet][squad], 0);
  EXPECT_EQ(gGame.aircraftLosses.turn[kSideSoviet][yak], 0);
  EXPECT_EQ(gGame.trucksLostInCombat[kSideSoviet].turn, 0);
  EXPECT_EQ(gGame.elementLosses.total[kSideSoviet][squad], 3);
  EXPECT_EQ(gGame.aircraftLosses.total[kSideSoviet][yak], 1);
  EXPECT_EQ(gGame.trucksLostInCombat[kSideSoviet].total, 9);
}

}  // namespace
}  // namespace qv
