/*
 * Checks the steps that prepare a side's AI turn: move fractions, assault HQs, army sizes,
 * landings, trucks, staging cities, threatened ports and late disbanding. The fixture gives an
 * all-Axis map in June 1942, and tests change the date, side or scenario where a rule depends on
 * them. Tallies and front records are written by hand before the call that reads them. Results are
 * read from the global unit, HQ and game records.
 */
#include "game/ai/operations/turn_set_ups.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/forces/hq_support.h"
#include "game/ai/front/front_records.h"
#include "game/ai/operations/command_chain.h"
#include "game/ai/operations/hq_assignment.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/ai/operations/soviet_sub_driver.h"
#include "game/ai/operations/unit_clean_ups.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AITurnSetUpTest : public GameTest {
 protected:
  AITurnSetUpTest() {
    AddCostTables();
    AddLand({100, 110}, {140, 140}, kSideAxis);
    gGame.side = kSideAxis;
    gGame.year = 1942;
    gGame.month = 6;
    gGame.day = 1;
  }
};

TEST_F(AITurnSetUpTest, TheStrategicMoveFractionIsWhatIsLeftOfTheMoves) {
  struct Case {
    int moved;
    int fraction;
  };
  // The expected values follow 200 x (16 - moved) / 16: with 4 moved, 200 x 12 / 16 = 150, and at
  // 16 nothing is left.
  for (const Case c : {Case{0, 200}, Case{4, 150}, Case{8, 100}, Case{16, 0}}) {
    const UnitId unit = AddDivision(kSideAxis, {120, 120});
    gUnits[unit].moved = static_cast<std::int16_t>(c.moved);
    SetStrategicMoveFractions(kSideAxis);
    EXPECT_EQ(gUnits[unit].curStrat, c.fraction) << c.moved;
  }
}

TEST_F(AITurnSetUpTest, OnlyAnHqOfTheAssaultLevelIsDesignatedAndEveryTryWithACandidateEarnsPoints) {
  const UnitId army = AddHq("IX Army", kSideAxis, {120, 120}, kHqArmy);
  const UnitId corps = AddHq("XX Corps", kSideAxis, {121, 120});
  gGame.adminPoints[kSideAxis] = -15;
  // The corps scores 0 and beats the army, which has room to spare; it is of the wrong level, so the five tries of
  // 1942 designate nobody and earn 20 points each.
  PickAssaultHQs(kSideAxis);
  for (int slot = 0; slot < kAssaultHqSlots; ++slot) EXPECT_EQ(gGame.assaultHqs[slot].axis, 0);
  // Five tries at 20 points each: -15 + 100 = 85.
  EXPECT_EQ(gGame.adminPoints[kSideAxis], 85);

  // Alone, the army is tried with 5 points, short of its 10, and taken at the second try.
  ClearUnit(corps);
  gGame.adminPoints[kSideAxis] = -15;
  PickAssaultHQs(kSideAxis);
  EXPECT_EQ(gGame.assaultHqs[0].axis, army);
  // The first try brings -15 to 5, short of the 10 needed; the second makes 25, and the pick costs
  // 10, leaving 15. The remaining tries have no candidate and so earn nothing.
  EXPECT_EQ(gGame.adminPoints[kSideAxis], 15);

  // A new pick first strikes the side's own entries, so the army is not listed twice.
  PickAssaultHQs(kSideAxis);
  EXPECT_EQ(gGame.assaultHqs[0].axis, army);
  EXPECT_EQ(gGame.assaultHqs[1].axis, 0);
}

TEST_F(AITurnSetUpTest, AnArmyPastItsSizeGivesItsFarthestUnitToTheNearestArmyWithRoom) {
  const UnitId army = AddHq("IX Army", kSideAxis, {120, 120}, kHqArmy);
  const UnitId nearArmy = AddHq("II Army", kSideAxis, {130, 120}, kHqArmy);
  // A second army with room, but farther off in the corner of the map, so that the choice has to
  // go by distance.
  AddHq("XVI Army", kSideAxis, {139, 139}, kHqArmy);
  const UnitId close = AddDivision(kSideAxis, {121, 120}, army);
  const UnitId far = AddDivision(kSideAxis, {126, 120}, army);
  // The tally is set by hand instead of being counted from units. At 36 the army still keeps
  // everything; at 40 it has to give a unit up.
  gHqSupportTally[army][kTallyOnMapSize] = 36;
  RebalanceArmySizes(army);
  EXPECT_EQ(gUnits[far].hhq, army);

  gHqSupportTally[army][kTallyOnMapSize] = 40;
  RebalanceArmySizes(army);
  EXPECT_EQ(gUnits[far].hhq, nearArmy);
  EXPECT_EQ(gUnits[close].hhq, army);
  // Both tallies must follow the unit: the old army's goes down and the new one's up.
  EXPECT_LT(gHqSupportTally[army][kTallyOnMapSize], 40);
  EXPECT_GT(gHqSupportTally[nearArmy][kTallyOnMapSize], 0);
}

TEST_F(AITurnSetUpTest, AMotorizedUnitCountsANonArmouredHqHalfAgainAsFar) {
  const UnitId unit = AddDivision(kSideAxis, {120, 120});
  const UnitId corps = AddHq("XX Corps", kSideAxis, {124, 120});
  const UnitId panzer = AddHq("XLI Panzer Corps", kSideAxis, {125, 120});
  // The corps is 4 hexes away and the panzer corps 5, so a unit on foot takes the nearer. For a
  // motorized unit the plain corps counts as 4 x 1.5 = 6, and the panzer corps at 5 wins.
  EXPECT_EQ(PickHqOfLevelForUnit(unit, kHqCorps), corps);
  gUnits[unit].motorized = kMotorizedPermanent;
  EXPECT_EQ(PickHqOfLevelForUnit(unit, kHqCorps), panzer);
}

TEST_F(AITurnSetUpTest, SeaborneUnitsLandInATemporaryPortUpToAFullStackAndTaskForcesStayAtSea) {
  AddSea({100, 100}, {140, 109});
  const CityId port = AddCity("Kerch", {120, 110}, kSideAxis);
  gCities[port].temporaryPort = 1;
  std::vector<UnitId> afloat;
  // Four divisions wait two rows off the port, one more than the three that fit in a stack, so one
  // has to stay at sea.
  for (int i = 0; i < 4; ++i) {
    afloat.push_back(AddDivision(kSideAxis, {120 + i, 108}));
    gUnits[afloat.back()].loaded = kLoadedSea;
  }
  const UnitId fleet = AddHq("Black Sea Fleet", kSideAxis, {119, 108});
  // The HQ is made at the default level and then turned into a task force, which must stay put
  // although it is loaded like the others.
  gUnits[fleet].hq = kHqNavalTaskForce;
  gUnits[fleet].loaded = kLoadedSea;
  LandSeaborneUnits();
  int ashore = 0;
  for (UnitId id : afloat) ashore += gUnits[id].hex() == Hex{120, 110} ? 1 : 0;
  EXPECT_EQ(ashore, 3);
  EXPECT_EQ(gUnits[afloat.front()].loaded, kLoadedNone);
  // Landing uses up the unit's move points for the turn.
  EXPECT_EQ(gUnits[afloat.front()].cur, 0);
  EXPECT_EQ(gUnits[fleet].hex(), (Hex{119, 108}));
}

TEST_F(AITurnSetUpTest, ThePriorityAttackRaisesThePostureOnlyWhileItRuns) {
  // With 5 stored here, the call on turn 5 must leave the posture at 2 and the call on turn 6 the
  // allowance at 3.
  gGame.attackTurns[kSideAxis] = 5;
  gGame.attackArea[kSideAxis] = {.topX = 110, .topY = 115, .bottomX = 115, .bottomY = 120};
  gGame.turn = 5;
  gAIPosture = 2;
  RunPriorityAttacks();
  EXPECT_EQ(gAIPosture, 2);
  gGame.turn = 6;
  gAIMotorizedAllowance = 3;
  RunPriorityAttacks();
  EXPECT_EQ(gAIMotorizedAllowance, 3);
}

TEST_F(AITurnSetUpTest, TrucksGoFromQuietFrontsToAnAttackingFront) {
  const UnitId hq = AddHq("XX Corps", kSideAxis, {130, 130});
  gUnits[hq].truck = 0;
  gFrontRecords[1].hq = hq;
  gFrontRecords[1].mode = FrontMode::Attack;
  const UnitId panzer = AddDivision(kSideAxis, {120, 120});
  gUnits[panzer].motorized = kMotorizedPermanent;
  // This ties the unit to front record 1, whose attack mode is what entitles it to trucks.
  gUnits[panzer].front = 1;
  gUnits[panzer].truck = 0;
  const UnitId first = AddDivision(kSideAxis, {121, 120});
  const UnitId second = AddDivision(kSideAxis, {122, 120});
  for (UnitId id : {first, second}) gUnits[id].truck = 40;
  ShareTrucksWithActiveFronts();
  // The first donor goes from 40 to 30; 10 from each of the two donors make up the 20.
  EXPECT_EQ(gUnits[panzer].truck, 20);
  EXPECT_EQ(gUnits[first].truck, 30);
  // This fixture has no destructor to clear the front records, so the test does it itself.
  ClearFrontPicture();
}

TEST_F(AITurnSetUpTest, AnItalianUnitStagesAtItsFixedCity) {
  // No city is created here: the Italian unit gets the fixed id all the same, while the German one
  // finds nothing and gets 0.
  EXPECT_EQ(FindStagingCityForUnit(kSideAxis, {120, 120}, kNationItaly), 172);
  EXPECT_EQ(FindStagingCityForUnit(kSideAxis, {120, 120}, kNationGermany), 0);
}

TEST_F(AITurnSetUpTest, NoPortIsThreatenedFarFromTheEnemyExceptEarlyInTheBalticScenario) {
  gGame.side = kSideSoviet;
  EXPECT_FALSE(IsHexNearThreatenedPort({120, 120}));
  // The test places no city and no unit, so the answer turns on the scenario id and the turn
  // alone: yes on turn 3, no on turn 10.
  gGame.scenarioAiId = 109;
  gGame.turn = 3;
  EXPECT_TRUE(IsHexNearThreatenedPort({120, 120}));
  gGame.turn = 10;
  EXPECT_FALSE(IsHexNearThreatenedPort({120, 120}));
}

TEST_F(AITurnSetUpTest, NoLateWarDisbandingBefore1944) {
  gGame.year = 1943;
  // The points and the traced hex are in place for both calls, so the change of date alone decides
  // between them.
  gGame.adminPoints[kSideAxis] = 100;
  const UnitId corps = AddHq("XX Corps", kSideAxis, {130, 130});
  gSupplyTrace[{130, 130}] = 1000;
  DisbandLateWarAxisUnits();
  EXPECT_EQ(gUnits[corps].hq, kHqCorps);
  gGame.year = 1944;
  gGame.month = 1;
  DisbandLateWarAxisUnits();
  // A German corps on the map without a single combat unit goes.
  EXPECT_NE(gUnits[corps].hq, kHqCorps);
}

}  // namespace
}  // namespace qv
