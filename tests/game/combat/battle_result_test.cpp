// Strength, command and the verdict, without the fire.

#include "game/combat/battle_result.h"

#include <gmock/gmock.h>

#include <set>

#include "game/combat/battle_context.h"
#include "game/combat/battle_values.h"
#include "game/rules/hex/hex_queries.h"
#include "support/battlefield_fixture.h"

namespace qv {
namespace {

using ::testing::ElementsAre;

class BattleVerdict : public BattlefieldTest {
 protected:
  // Worth `value` before leadership, at full experience and morale, and without a leader to pass any check.
  static UnitId AddPlainUnit(Side side, Hex hex, int value) {
    // The squad's combat value is set to 1, so the number of squads is the unit's worth: 5,000
    // squads give 5,000. The change is made to the shared class, and so holds for both sides.
    const ElementId squad = AddElement("Squad", kRifleSquadClass, MainNationOf(side));
    gGroundTypes[kRifleSquadClass].combatValue = 1;
    const UnitId id = AddUnit("1st", AddToe("Division", MainNationOf(side), {{squad, value}}), hex);
    gUnits[id].morale = gUnits[id].sqd[0].exp = 100;
    return id;
  }
};

// Two failed leadership tests and a failed check leave 4/5 x 4/5 x 1/2: 1,600 of 5,000.
TEST_F(BattleVerdict, StrengthFollowsGroundSupplyAndPreparation) {
  const UnitId defender = AddPlainUnit(kSideSoviet, kTarget, 5000);
  const UnitId reserve = AddPlainUnit(kSideSoviet, {112, 200}, 5000);
  BeginBattle({}, {defender, reserve});
  EXPECT_EQ(UnitBattleStrength(defender, false), 1600);

  gHexControl[kTarget].fortPoints = 100;
  gHexes[kTarget].terrain = kTerrainWoods;
  // The woods add 1 and the 100 fort points add 2 to a base of 1, which gives 6,400. Passing true
  // leaves these gains out.
  EXPECT_EQ(UnitBattleStrength(defender, false), 1600 * (1 + 2 + 1));
  EXPECT_EQ(UnitBattleStrength(defender, true), 1600);
  EXPECT_EQ(UnitBattleStrength(reserve, false), 1600) << "it is not in the positions";

  AddCity("City", kTarget, kSideSoviet);
  gHexes[kTarget].terrain = kTerrainUrban;
  // In a city hex the reserve shares the positions that it was denied in the woods: 1,600 x 4 x 6
  // x 4 = 153,600.
  EXPECT_EQ(UnitBattleStrength(reserve, false), 1600 * 4 * (1 + 2 + 3) * 4) << "cover, streets, supply";

  // Clear ground takes the reserve out of the positions again, so the fort points still in the hex
  // don't disturb the next figure.
  gHexes[kTarget].terrain = kTerrainClear;
  gUnits[reserve].comPrep = 50;
  gGame.options[kSideSoviet].moraleLevel = 110;
  // The figure equals 1,600 x 1.5 x 1.1 x 1.1: half as much again for a preparation of 50, and a
  // tenth twice over for the morale level of 110.
  EXPECT_EQ(UnitBattleStrength(reserve, false), 2904);
  gUnits[reserve].routed = 1;
  EXPECT_EQ(UnitBattleStrength(reserve, false), 0);
}

// Against 1,000, a deliberate 1,990 falls just short of two to one. A hasty 3,990 counts as 1,995
// and falls short too, while a deliberate 2,000 meets the odds exactly and wins. Leadership cuts
// both sides alike, so the odds stay as written.
TEST_F(BattleVerdict, ItTakesTwoToOneAndAHastyAttackCountsHalf) {
  struct Case {
    int attack;
    AttackKind kind;
    bool beaten;
  };
  const UnitId attacker = AddPlainUnit(kSideAxis, kStart, 1);
  const UnitId defender = AddPlainUnit(kSideSoviet, kTarget, 1000);
  const unit_s fresh = gUnits[defender];
  for (const Case& attack : {Case{1990, AttackKind::Deliberate, false}, Case{3990, AttackKind::Hasty, false},
                             Case{2000, AttackKind::Deliberate, true}}) {
    // The result changes the defender, so each case starts from the saved copy. The attacker gets
    // its squads, experience and morale anew for the same reason.
    CopyUnit(defender, fresh);
    gUnits[attacker].sqd[0] = {.u = gUnits[attacker].sqd[0].u,
                               .num = static_cast<std::int16_t>(attack.attack),
                               .dis = 0,
                               .dam = 0,
                               .fat = 0,
                               .fired = 0,
                               .exp = 100,
                               .expAccum = 0};
    gUnits[attacker].morale = 100;
    BeginBattle({attacker}, {defender}, attack.kind);
    EXPECT_EQ(ApplyBattleResult(kSideAxis, kSideSoviet, kTarget), attack.beaten) << attack.attack;
  }
  // This is the mark of the last case alone, because the defender was restored before it. The hex
  // was not, so its delay adds up over the three battles: 3 for each deliberate attack and 1 for
  // the hasty one.
  EXPECT_EQ(gUnits[defender].moved, 9);
  EXPECT_EQ(gHexes[kTarget].battleDelay, 3 + 1 + 3);
}

TEST_F(BattleVerdict, NearWinCostsTheDefenderALevelOfFortsAndHalfItsPreparation) {
  const UnitId attacker = AddPlainUnit(kSideAxis, kStart, 7000);
  const UnitId defender = AddPlainUnit(kSideSoviet, kTarget, 1000);
  gHexControl[kTarget].fortPoints = 150;
  gUnits[defender].comPrep = 80;
  BeginBattle({attacker}, {defender});

  EXPECT_FALSE(ApplyBattleResult(kSideAxis, kSideSoviet, kTarget));
  // One level is worth 50 points here: 150 less one level leaves 100.
  EXPECT_EQ(gHexControl[kTarget].fortPoints, 100);
  EXPECT_EQ(CurrentBattle().fortLevelLost, 1);
  EXPECT_EQ(gUnits[defender].comPrep, 40);
  // A defender that holds narrowly pays 6 points, against the 9 of one that is beaten in the test
  // above.
  EXPECT_EQ(gUnits[defender].moved, 6);
}

TEST_F(BattleVerdict, HaltedAttackIsHeldWhateverTheOdds) {
  const UnitId defender = AddPlainUnit(kSideSoviet, kTarget, 100);
  BeginBattle({AddPlainUnit(kSideAxis, kStart, 5000)}, {defender});
  // A range left above zero tells the verdict that the attack stopped there. Without it, 5,000
  // against 100 would win easily.
  gBattleRange = 750;
  CurrentBattle().attackerFinalValue = 3000;
  CurrentBattle().defenderFinalValue = 10'000;
  gUnits[defender].comPrep = 100;

  EXPECT_FALSE(ApplyBattleResult(kSideAxis, kSideSoviet, kTarget));
  // The shares are cut to whole points before they are added: 2.1 gives 2 and 1.2 gives 1, so 3 in
  // all.
  EXPECT_EQ(gUnits[defender].moved, 2 + 1) << "35 and 20 percent of 6";
  // The loss is 7 of 100, far from the half that a near win takes.
  EXPECT_EQ(gUnits[defender].comPrep, 93);
}

TEST_F(BattleVerdict, MoraleStaysWithinItsBounds) {
  const UnitId id = AddDivisions(kSideAxis, kStart, 1).front();
  // The change is random, so it is applied 400 times from the same start and the distinct results
  // are gathered. That many tries make it very unlikely that a possible outcome is missed, and the
  // set keeps them sorted for ElementsAre.
  const auto outcomes = [id](int morale, void (*apply)(UnitId)) {
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
      gUnits[id].morale = morale;
      apply(id);
      seen.insert(gUnits[id].morale);
    }
    return seen;
  };
  EXPECT_THAT(outcomes(80, ApplyDefeatMoraleLoss), ElementsAre(77, 79));
  EXPECT_THAT(outcomes(20, ApplyDefeatMoraleLoss), ElementsAre(20)) << "a defeat never raises it to the floor";
  EXPECT_THAT(outcomes(50, ApplyVictoryMoraleGain), ElementsAre(51, 52, 53));
  // 99 is the ceiling: a gain of 1 to 3 would otherwise show up as 100 or more.
  EXPECT_THAT(outcomes(99, ApplyVictoryMoraleGain), ElementsAre(99));
}

// The commander is the corps, and its chain runs through the army and the group to the top. The
// division is put under one HQ after another: 100 for the commander itself, 97 for its army, then
// 87, 82 and 62, and 50 for an HQ outside the chain.
TEST_F(BattleVerdict, CommandWeakensWithTheDistanceToTheCommandersChain) {
  const UnitId top = AddHq("OKH", kSideAxis, {100, 195}, kHqHighCommand);
  const UnitId group = AddHq("Group", kSideAxis, {100, 196}, kHqArmyGroup, top);
  SetUnitHq(army[kSideAxis], group);
  const UnitId otherArmy = AddHq("Other", kSideAxis, {100, 197}, kHqArmy, group);
  const UnitId stranger = AddHq("Stranger", kSideAxis, {100, 198});
  const UnitId division = AddDivisions(kSideAxis, kStart, 1).front();
  const UnitId attached = AddEngineerBattalion(kSideAxis, division);
  gBattleCommander[kSideAxis] = corps[kSideAxis];

  const std::pair<UnitId, int> cases[] = {{corps[kSideAxis], 100}, {army[kSideAxis], 97},  {otherArmy, 100 - 3 - 5 - 5},
                                          {group, 90 - 3 - 5},     {top, 80 - 3 - 5 - 10}, {stranger, 50}};
  for (const auto& [hq, percent] : cases) {
    SetUnitHq(division, hq);
    EXPECT_EQ(UnitCommandPercent(division), percent) << gUnits[hq].name.view();
    // The battalion's own HQ is not touched in the loop, so an equal figure shows that it takes
    // the percentage of the division it is attached to.
    EXPECT_EQ(UnitCommandPercent(attached), percent);
  }
}

TEST_F(BattleVerdict, AirHqIsTheNearestUnlessACompatriotIsAtMostTwiceAsFar) {
  // Places the HQ straight west of the corps, so the difference in x is the distance in hexes.
  const auto addAirHq = [this](int distance, NationId nation) {
    const Hex commander = gUnits[corps[kSideAxis]].hex();
    const UnitId hq = AddHq("Air", kSideAxis, {commander.x - distance, commander.y}, kHqCorps, army[kSideAxis]);
    gUnits[hq].airHq = 1;
    gUnits[hq].nat = nation;
    return hq;
  };
  const auto chosen = [this] {
    gBattleCommander[kSideAxis] = corps[kSideAxis];
    // Cleared before each choice, so that the second answer can't be the first one left over.
    gBattleAirHq = {};
    RecordBattleCommanders(kAirHqsOfCommanders);
    return gBattleAirHq[kSideAxis];
  };
  // The ally stands at 2, so a German HQ may be at most 4 away. The one at 5 loses to the ally;
  // the one at 4 is just near enough and is chosen.
  const UnitId ally = addAirHq(2, kNationRumania);
  addAirHq(5, kNationGermany);
  EXPECT_EQ(chosen(), ally);
  const UnitId compatriot = addAirHq(4, kNationGermany);
  EXPECT_EQ(chosen(), compatriot);
}

}  // namespace
}  // namespace qv
