/*
 * Decides whether the computer may move a unit to another HQ, and sends support units up the chain
 * of command. AITryAttachUnitToHq reports whether the move took place, and hhq must be unchanged
 * after a refusal. Its answer depends on globals as well as on the two units: the turn, the last
 * turn, the posture and the motorized allowance. A successful call changes the command, so later
 * steps of a test start from the new superior.
 */
#include "game/ai/forces/hq_attachment.h"

#include <tuple>

#include "game/ai/core/turn_state.h"
#include "game/ai/forces/hq_support.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AIHqAttachmentTest : public GameTest {
 protected:
  // Turn 30 with posture 0 is the permissive baseline, and a test of a restriction moves one of
  // these values away from it. Both corps serve the same army, so a transfer between them stays
  // inside one command.
  AIHqAttachmentTest() {
    AddLand({100, 100}, {130, 130}, kSideAxis);
    AddLand({131, 100}, {160, 130}, kSideSoviet);
    rifle_ = AddElement("Rifle Squad");
    army_ = AddHq("9th Army", kSideAxis, {102, 102}, kHqArmy);
    corps_ = AddHq("V Corps", kSideAxis, {104, 104}, kHqCorps, army_);
    other_ = AddHq("VI Corps", kSideAxis, {106, 106}, kHqCorps, army_);
    gGame.turn = 30;
    gAIPosture = 0;
  }

  // The default hex puts the unit on the map, between the two corps HQs. Tests of off-map support
  // pass {0, 0} and the support class.
  UnitId German(std::string_view suffix, UnitId hq, Hex hex = {105, 105}, int type = kToeTypeInfantry,
                int obClass = kToeClassCombat) {
    return AddUnit("1st", AddToe(suffix, kNationGermany, {{rifle_, 10}}, type, obClass), hex, hq);
  }

  ElementId rifle_ = 0;
  UnitId army_ = 0;
  UnitId corps_ = 0;
  UnitId other_ = 0;
};

TEST_F(AIHqAttachmentTest, TurnOneMovesNothingButAnAirHq) {
  const UnitId division = German("Infantry Division", corps_);
  gGame.turn = 1;
  EXPECT_FALSE(AITryAttachUnitToHq(division, other_));
  EXPECT_EQ(gUnits[division].hhq, corps_);

  const UnitId airHq = AddHq("Fliegerkorps I", kSideAxis, {103, 103}, kHqCorps, army_);
  // The airHq flag is what exempts this HQ from the freeze; by level and superior it is a corps
  // like the others.
  gUnits[airHq].airHq = 1;
  EXPECT_TRUE(AITryAttachUnitToHq(airHq, other_));
  EXPECT_EQ(gUnits[airHq].hhq, other_);

  // The same division and target were refused a turn earlier, so turn 2 alone lifts the freeze.
  gGame.turn = 2;
  EXPECT_TRUE(AITryAttachUnitToHq(division, other_));
  EXPECT_EQ(gUnits[division].hhq, other_);
}

TEST_F(AIHqAttachmentTest, ShortCampaignsKeepTheirCommandEarly) {
  // Turn 10 of 40 lies in the frozen opening of a short campaign. The division under the army must
  // stay, while the one under the high command may still be handed out, so the current superior
  // decides.
  gGame.lastTurn = 40;
  gGame.turn = 10;
  gAIPosture = 2;
  const UnitId okw = AddHq("OKW.", kSideAxis, {103, 105}, kHqHighCommand);
  // Despite its name, this division serves the army directly.
  const UnitId underCorps = German("Infantry Division", army_);
  const UnitId underOkw = German("Panzer Division", okw);
  EXPECT_FALSE(AITryAttachUnitToHq(underCorps, other_));
  EXPECT_TRUE(AITryAttachUnitToHq(underOkw, other_));
  // A free hand for the motorized forces lifts the freeze.
  gAIMotorizedAllowance = 9;
  // The posture goes back to 0 as well, the value at which a German division may leave an army.
  // Otherwise a refusal could come from that rule and not from the freeze.
  gAIPosture = 0;
  EXPECT_TRUE(AITryAttachUnitToHq(underCorps, other_));
}

TEST_F(AIHqAttachmentTest, FormationsMoveWholeAndByTheirNames) {
  struct Case {
    const char* suffix;
    int type;
    bool moves;
  } const cases[] = {
      {"Infantry Regiment", kToeTypeInfantry, true},
      {"Panzer Brigade", kToeTypeArmor, true},
      {"Infantry Battalion", kToeTypeInfantry, false},
      {"Fortified Battalion", kToeTypeFort, true},
  };
  // The four units share strength, hex and superior, so suffix and type decide. A battalion is
  // refused as infantry but moves as a fort, which shows that the type can override the size in
  // the name.
  for (const Case& c : cases) {
    const UnitId unit = German(c.suffix, corps_, {105, 105}, c.type);
    EXPECT_EQ(AITryAttachUnitToHq(unit, other_), c.moves) << c.suffix;
  }
}

TEST_F(AIHqAttachmentTest, GermanUnitsUnderArmiesStayWhileTheSideIsCautious) {
  const UnitId division = German("Infantry Division", army_);
  gAIPosture = 1;
  EXPECT_FALSE(AITryAttachUnitToHq(division, corps_));
  gAIPosture = 0;
  EXPECT_TRUE(AITryAttachUnitToHq(division, corps_));
}

TEST_F(AIHqAttachmentTest, SovietPolishAndRumanianFormationsAreNeverMoved) {
  gGame.side = kSideSoviet;
  const UnitId front = AddHq("Western Front", kSideSoviet, {140, 110}, kHqArmyGroup);
  const UnitId army = AddHq("3rd Army", kSideSoviet, {142, 110}, kHqArmy, front);
  const UnitId polishArmy = AddHq("1st Pol Army", kSideSoviet, {143, 110}, kHqArmy, front);
  // Both divisions share this Soviet TOE, so the nation cannot tell them apart; the Pol in a name
  // does. The rule is tried from both ends, with a Polish unit and then a Polish army, and the
  // last call shows that the ordinary pair passes.
  const ToeId rifle = AddToe("Rifle Division", kNationSovietUnion, {{rifle_, 10}});
  const UnitId polish = AddUnit("1st Pol", rifle, {141, 111}, front);
  const UnitId soviet = AddUnit("2nd", rifle, {141, 111}, front);
  EXPECT_FALSE(AITryAttachUnitToHq(polish, army));
  EXPECT_FALSE(AITryAttachUnitToHq(soviet, polishArmy));
  EXPECT_TRUE(AITryAttachUnitToHq(soviet, army));
}

TEST_F(AIHqAttachmentTest, AnOffMapUnitJoinsAForeignHqOnlyWhenItIsGerman) {
  const UnitId italianCorps = AddHq("XXXV Corps", kSideAxis, {108, 108}, kHqCorps, army_);
  gUnits[italianCorps].nat = kNationItaly;
  const UnitId german = German("Pioneer Regiment", corps_, {0, 0}, kToeTypeEngineer, kToeClassSupport);
  EXPECT_FALSE(AITryAttachUnitToHq(german, italianCorps));

  // Now the roles are reversed: an Italian regiment leaves an Italian corps for a German one. Both
  // units are off the map, so the nation of the receiving HQ makes the difference.
  const ToeId italian = AddToe("Artillery Regiment", kNationItaly, {{rifle_, 10}}, kToeTypeArtillery, kToeClassSupport);
  const UnitId guns = AddUnit("2nd", italian, {0, 0}, italianCorps);
  EXPECT_TRUE(AITryAttachUnitToHq(guns, corps_));
}

TEST_F(AIHqAttachmentTest, WornSupportOfADivisionGoesUpAndReleasesCountEveryTry) {
  const UnitId division = German("Infantry Division", corps_);
  const UnitId worn = German("Pioneer Battalion", division, {0, 0}, kToeTypeEngineer, kToeClassSupport);
  const UnitId fit = German("Artillery Battalion", division, {0, 0}, kToeTypeArtillery, kToeClassSupport);
  // Four squads of ten make this battalion weak enough to be sent off, while fit keeps its ten.
  // The weak one moves a single level, from the division to the corps above it.
  gUnits[worn].sqd[0].num = 4;
  ReturnWeakSupportToHq(kSideAxis);
  EXPECT_EQ(gUnits[worn].hhq, corps_);
  EXPECT_EQ(gUnits[fit].hhq, division);

  // The battalion lacks a formation name, so the gate refuses it, but the tally still counts it as gone.
  gUnits[fit].sptNeed = 0;
  // The tally is written by hand, so the change can be read without building it: fit is the one
  // battalion left under the division, and 5 - 1 = 4 although its hhq does not change.
  gHqSupportTally[division][kTallyOffMapSize] = 5;
  ReleaseOffMapUnitsOfUnit(division);
  EXPECT_EQ(gUnits[fit].hhq, division);
  EXPECT_EQ(gHqSupportTally[division][kTallyOffMapSize], 4);
  EXPECT_TRUE(HasOffMapAttachedUnitOfToe(division, gUnits[fit].type));
  // The search looks at direct subordinates. The division serves corps_, yet its battalion does
  // not count as the corps' own.
  EXPECT_FALSE(HasOffMapAttachedUnitOfToe(corps_, gUnits[fit].type));
}

// An air command on the map holds its air bases, which stand in their cities with no map position, and its air HQs;
// handing them to its ground superior would take the air force apart.
TEST_F(AIHqAttachmentTest, TheAirCommandKeepsItsAirBasesAndAirHqs) {
  const UnitId front = AddHq("Western Front", kSideSoviet, {140, 110}, kHqArmyGroup);
  const UnitId airCommand = AddHq("Western Air Command", kSideSoviet, {141, 110}, kHqArmy, front);
  gUnits[airCommand].airHq = 1;
  const UnitId base = AddAirBase(AddCity("Vyazma", {145, 112}, kSideSoviet), airCommand);
  // The empty hex leaves the air division without a map position, like the base, so position alone
  // would make both look like units to release.
  const UnitId airDivision = AddHq("43rd Air Division", kSideSoviet, {}, kHqCorps, airCommand);
  gUnits[airDivision].airHq = 1;
  // The battalion in the previous test was tried for release with this same value, so sptNeed is
  // not what protects these two.
  for (const UnitId id : {base, airDivision}) gUnits[id].sptNeed = 0;
  ReleaseOffMapUnitsOfUnit(airCommand);
  EXPECT_EQ(std::tuple(gUnits[base].hhq, gUnits[airDivision].hhq), std::tuple(airCommand, airCommand));
}

}  // namespace
}  // namespace qv
