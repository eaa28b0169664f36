/*
 * Runs the AI's attacks from the choice of units to the battle itself, along with the strength
 * sums and gun support behind them. The tests share the global attacker and defender lists: a unit
 * can be listed without taking part, and its flag tells which. A battle record that is still free
 * afterwards shows that no battle was fought. Tests that need exact numbers write the strengths or
 * list entries by hand.
 */
#include "game/ai/operations/attack_execution.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/battle_record.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "support/battlefield_fixture.h"

namespace qv {
namespace {

class AIAttackExecution : public BattlefieldTest {
 protected:
  // Runs before a test places its own units, so tests that depend on exact strengths set the
  // gAIUnitTable rows themselves.
  AIAttackExecution() { ComputeAIUnitStrengths(); }

  static UnitId PlaceGuns(Hex hex) {
    const UnitId guns = AddArtilleryRegiment(kSideAxis, 0);
    gUnits[guns].x = hex.x;
    gUnits[guns].y = hex.y;
    gUnits[guns].cur = gUnits[guns].move = 20;
    return guns;
  }
};

TEST_F(AIAttackExecution, AOneUnitBattleOnAnUndefendedHexSucceedsWithoutAFight) {
  const UnitId attacker = AddDivisions(kSideAxis, kStart, 1).front();
  // Gives the record a battle would use. Asking for it does not occupy it, so IsFree can later
  // tell whether there was a fight.
  const int record = AllocateBattleRecord();
  EXPECT_TRUE(AIFightBattleWithUnit(attacker, kTarget, kSideAxis));
  EXPECT_TRUE(gBattles[record].IsFree());
  EXPECT_EQ(gGame.battleAttackers.Size(), 1) << "the list holds just the unit";
}

TEST_F(AIAttackExecution, AOneUnitBattleIsFoughtLikeAPlayersAttack) {
  const UnitId attacker = AddDivisions(kSideAxis, kStart, 1).front();
  const UnitId defender = AddDivisions(kSideSoviet, kTarget, 1).front();
  Weaken(defender, 40);
  gUnits[defender].detect = 9;
  // Supply is traced once both divisions are in place and before the attack.
  TraceSupply();
  const int record = AllocateBattleRecord();
  const int pointsBefore = gUnits[attacker].cur;

  const bool taken = AIFightBattleWithUnit(attacker, kTarget, kSideAxis);

  EXPECT_FALSE(gBattles[record].IsFree());
  EXPECT_LT(gUnits[attacker].cur, pointsBefore) << "the attack was paid for";
  // The outcome is not fixed; the test demands only that the returned value agrees with who
  // controls the hex afterwards.
  EXPECT_EQ(taken, HexController(kTarget) == kSideAxis);
  EXPECT_EQ(gGame.battleAttackers.Size(), 0) << "the set-up is cleared afterwards";
}

TEST_F(AIAttackExecution, WithoutOddsThereIsNoBattleAndAnHqKeepsToItsOwnUnits) {
  const UnitId stranger = AddInfantryDivision(kSideAxis, kStart);
  const UnitId own = AddDivisions(kSideAxis, kStart, 1).front();
  AddDivisions(kSideSoviet, kTarget, 1);
  const int record = AllocateBattleRecord();

  AIAttackHex(corps[kSideAxis], kTarget, kSideAxis, true);

  EXPECT_TRUE(gBattles[record].IsFree());
  const hexUnitList_s& list = gGame.battleAttackers;
  ASSERT_EQ(list.Size(), 2);
  // Both divisions in the start hex are listed, but the one outside the corps keeps flag 0 and so
  // takes no part.
  EXPECT_EQ(list.flags[list.IndexOf(stranger)], 0);
  EXPECT_EQ(list.flags[list.IndexOf(own)], 1);
}

TEST_F(AIAttackExecution, NearbyGunsJoinUpToOneMoreThanTheFortLevel) {
  struct Case {
    int fortPoints;
    int gunsAdded;
  };
  // Four regiments within reach are more than the largest case needs, so the limit comes from the
  // fort and not from a shortage of guns.
  for (int i = 0; i < 4; ++i) PlaceGuns({kStart.x - 1, kStart.y});
  PlaceGuns({kStart.x - 5, kStart.y});  // out of reach
  // The level is the fort points divided by 100, rounded down: 250 points make level 2 and allow 3
  // regiments, 0 points still allow 1.
  for (const Case& fort : {Case{0, 1}, Case{100, 2}, Case{250, 3}}) {
    // The list is emptied for each case, otherwise guns from the case before would be counted too.
    gGame.battleAttackers.Clear();
    gGame.attackKind = AttackKind::Hasty;
    gHexControl[kTarget].fortPoints = fort.fortPoints;
    AddNearbyObType7Or17Or18UnitsToAttack(kTarget);
    EXPECT_EQ(gGame.battleAttackers.Size(), fort.gunsAdded) << fort.fortPoints;
  }
}

TEST_F(AIAttackExecution, GunsAlreadyInTheListAreMarkedRatherThanListedTwice) {
  struct Case {
    bool listed;
    int counted;  // two for a regiment appended, one for one that was listed already
  };
  const UnitId defender = AddDivisions(kSideSoviet, kTarget, 1).front();
  gAIUnitTable[defender].attack = 1000;  // the odds stay low enough to ask for guns
  for (const Case& guns : {Case{true, 1}, Case{false, 2}}) {
    // The first case leaves its regiment fighting and under the corps, so the second starts with a
    // fresh one.
    const UnitId regiment = AddArtilleryRegiment(kSideAxis, 0);
    hexUnitList_s& list = gGame.battleAttackers;
    list.Clear();
    gGame.battleDefenders.Clear();
    gGame.battleDefenders.Add(defender, true);
    // Listed with flag 0, the regiment is present but not taking part; the call has to turn the
    // flag on.
    if (guns.listed) list.Add(regiment, false);

    EXPECT_EQ(AddObType7Or17Or18SupportToAttack(corps[kSideAxis], 2), guns.counted) << guns.listed;

    // The list grows to one entry in both cases, even where the returned count is 2.
    ASSERT_EQ(list.Size(), 1) << guns.listed;
    EXPECT_EQ(list.IndexOf(regiment), 0) << guns.listed;
    EXPECT_EQ(list.flags[0], 1) << "the regiment takes part; listed before: " << guns.listed;
    EXPECT_EQ(gUnits[regiment].hhq, corps[kSideAxis]) << guns.listed;
    EXPECT_EQ(gUnits[regiment].fighting, 1) << guns.listed;
  }
}

TEST_F(AIAttackExecution, TheStrengthRatioOfEmptyListsIsZero) {
  gGame.battleAttackers.Clear();
  gGame.battleDefenders.Clear();
  EXPECT_EQ(AttackListStrengthRatio(), 0);
  // 10 x 30 / (1 + 9 + 1).
  const UnitId attacker = AddDivisions(kSideAxis, kStart, 1).front();
  const UnitId defender = AddDivisions(kSideSoviet, kTarget, 1).front();
  gAIUnitTable[attacker].attack = 30;
  gAIUnitTable[defender].attack = 9;
  gGame.battleAttackers.Add(attacker, true);
  gGame.battleDefenders.Add(defender, true);
  // 300 / 11 is 27.27, cut to 27.
  EXPECT_EQ(AttackListStrengthRatio(), 27);
  EXPECT_TRUE(IsUnitInAttackList(attacker, false));
  // The defender stands in battleDefenders, and that list does not count here.
  EXPECT_FALSE(IsUnitInAttackList(defender, true));
}

TEST_F(AIAttackExecution, TheFarNorthernRowsAreLeftAlone) {
  struct Case {
    Hex hex;
    bool below;
  };
  // The limit shifts with the column: row 10 is outside at column 200 but inside at 95, and row 11
  // is outside at 94, inside at 90 and outside again at 89.
  for (const Case& row : {Case{{200, 9}, true}, Case{{200, 10}, false}, Case{{97, 9}, true}, Case{{95, 10}, true},
                          Case{{94, 11}, false}, Case{{90, 11}, true}, Case{{93, 12}, false}, Case{{89, 11}, false}}) {
    EXPECT_EQ(IsHexBelowTargetRow(row.hex), row.below) << row.hex.x << "," << row.hex.y;
  }
}

TEST_F(AIAttackExecution, StackStrengthDoublesFullUnitsAndSumAdjacentTriplesGermans) {
  const UnitId full = AddDivisions(kSideAxis, kStart, 1).front();
  const UnitId worn = AddDivisions(kSideAxis, kStart, 1).front();
  Weaken(worn, 50);
  gUnits[worn].morale = 0;  // full strength now needs 90 % of the TOE
  // Divisions count 9: 18 at full strength, 9 worn.
  EXPECT_EQ(HexStackStrength(kStart), 27);
  // SumAdjacentOwnStrength takes no side argument, so the side to move is set first.
  gGame.side = kSideAxis;
  // From the Soviet hex next door: 9 x 3 for the full German division, 9 x 3 / 3 for the worn one.
  EXPECT_EQ(SumAdjacentOwnStrength(kTarget), 36);
  EXPECT_NE(full, worn);
}

}  // namespace
}  // namespace qv
