/*
 * Tests the computer's routine care for its units and HQs: move allowances, side levels, the order
 * of the fronts, and who reports to whom. Most cases set cur, move or moved by hand, run one
 * routine over the whole side and compare the whole-number result. The map has Axis land up to
 * column 130 and Soviet land from 131, with both on the network, so a test picks a unit's
 * situation by its column and the date.
 */
#include "game/ai/operations/command_upkeep.h"

#include <algorithm>
#include <vector>

#include "game/ai/front/front_records.h"
#include "game/ai/front/front_targets.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/command/command_load.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AICommandUpkeepTest : public GameTest {
 protected:
  AICommandUpkeepTest() {
    AddCostTables();
    AddLand({100, 100}, {130, 130}, kSideAxis);
    AddLand({131, 100}, {160, 130}, kSideSoviet);
    TraceNetwork({100, 100}, {160, 130}, 3000);
    SetDate(1941, 8, 4);
  }
};

TEST_F(AICommandUpkeepTest, TheBoostBehindTheLineFollowsTheSideLevel) {
  gGame.side = kSideAxis;
  const UnitId tanks = AddDivision(kSideAxis, {110, 110});
  const UnitId foot = AddDivision(kSideAxis, {110, 112});
  gUnits[tanks].motorized = 1;
  gUnits[tanks].cur = 40;
  gUnits[foot].cur = 10;
  gGame.options[kSideAxis].moraleLevel = 125;
  BoostMoveAllowanceBehindLine();
  // (40 + 100) / 3 and, at 115, (10 + 16) / 2.
  EXPECT_EQ(gUnits[tanks].cur, 46);
  EXPECT_EQ(gUnits[tanks].move, 46);
  gGame.options[kSideAxis].moraleLevel = 115;
  // Set back to 10 because the first boost ran over this division too; the expected 13 holds only
  // from that start.
  gUnits[foot].cur = 10;
  BoostMoveAllowanceBehindLine();
  EXPECT_EQ(gUnits[foot].cur, 13);
  // At 109 the level is too low for any boost, so the 10 stays.
  gGame.options[kSideAxis].moraleLevel = 109;
  gUnits[foot].cur = 10;
  BoostMoveAllowanceBehindLine();
  EXPECT_EQ(gUnits[foot].cur, 10);
}

TEST_F(AICommandUpkeepTest, TheBoostGivesAFrozenUnitNoMovement) {
  gGame.side = kSideAxis;
  const UnitId hq = AddDivision(kSideAxis, {110, 110});
  gUnits[hq].hq = kHqArmy;
  gUnits[hq].motorized = 1;
  gUnits[hq].frozen = 1;
  gUnits[hq].cur = gUnits[hq].move = 0;
  // The same level that lifted the motorized division above from 40 to 46. Here the unit is
  // frozen, and both cur and move must stay at 0.
  gGame.options[kSideAxis].moraleLevel = 125;
  BoostMoveAllowanceBehindLine();
  EXPECT_EQ(gUnits[hq].cur, 0);
  EXPECT_EQ(gUnits[hq].move, 0);
}

TEST_F(AICommandUpkeepTest, SovietUnitsOnTheirNetworkGetAtLeastTwelveMovePoints) {
  const UnitId id = AddDivision(kSideSoviet, {140, 110});
  gUnits[id].move = 8;
  gUnits[id].moved = 6;
  // The allowance is raised before the spent points are charged: from the old 8 the result would
  // be 8 - 3 = 5. Half of 12 is 6, so that floor does not come into play. moved is cleared last
  // because the charge is worked out from it.
  RestoreSovietMoveAllowances();
  // 12 - 6 / 2 = 9; on its own ground the spent points are forgotten and at least half the allowance stays.
  EXPECT_EQ(gUnits[id].move, 12);
  EXPECT_EQ(gUnits[id].cur, 9);
  EXPECT_EQ(gUnits[id].moved, 0);
}

TEST_F(AICommandUpkeepTest, AxisUnitsNextToAnEnemyTargetCityKeepTheirAllowance) {
  const UnitId near = AddDivision(kSideAxis, {130, 110});
  const UnitId back = AddDivision(kSideAxis, {110, 110});
  // Orsha stands one column east of the first division and far from the second, which is the only
  // difference between them. The second gets 16 less half of its 10 spent points.
  gCities[AddCity("Orsha", {131, 110}, kSideSoviet)].targeted = 1;
  for (const UnitId id : {near, back}) {
    gUnits[id].cur = 2;
    gUnits[id].moved = 10;
  }
  RestoreAxisMoveAllowances();
  EXPECT_EQ(gUnits[near].cur, 2);
  EXPECT_EQ(gUnits[back].cur, 16 - 5);
}

TEST_F(AICommandUpkeepTest, TheSideLevelsAreLeftAloneWhenAPlayerPlaysEitherSide) {
  gGame.options[kSideAxis].moraleLevel = 100;
  gGame.options[kSideAxis].computerRun = 1;
  gGame.options[kSideSoviet].computerRun = 0;
  SetComputerSideLevels();
  EXPECT_EQ(gGame.options[kSideAxis].moraleLevel, 100);
  gGame.options[kSideSoviet].computerRun = 1;
  SetComputerSideLevels();
  EXPECT_EQ(gGame.options[kSideAxis].moraleLevel, 125);
  EXPECT_EQ(gGame.options[kSideSoviet].moraleLevel, 100);
}

TEST_F(AICommandUpkeepTest, TheFrontsAreOrderedOnlyWhenTheirObjectiveRowIsInUse) {
  gFrontRecords[2].hq = AddHq("9th Army", kSideAxis, {110, 110}, kHqArmy);
  // The record has an HQ and a target point, but nothing has filled objective row 4, and that
  // alone keeps the front out of the order.
  gFrontRecords[2].objectiveRow = 4;
  gFrontRecords[2].targetPoint = 3;
  OrderFrontsAlongLine();
  EXPECT_EQ(gFrontOrder.fronts[1], 0);
}

TEST_F(AICommandUpkeepTest, SubordinatesTakeTheHigherHqAndFrontOfTheUnitTheyCameFrom) {
  const UnitId army = AddHq("4th Army", kSideAxis, {110, 110}, kHqArmy);
  const UnitId division = AddDivision(kSideAxis, {112, 112}, army);
  gUnits[division].front = 3;
  const UnitId regiment = AddDivision(kSideAxis, {112, 113});
  // subTo is the only link between the two; the regiment starts with neither an HQ nor a front of
  // its own.
  gUnits[regiment].subTo = static_cast<std::int16_t>(division);
  PropagateHQFieldsToSubordinates(division);
  EXPECT_EQ(static_cast<int>(gUnits[regiment].hhq), army);
  EXPECT_EQ(gUnits[regiment].front, 3);
}

TEST_F(AICommandUpkeepTest, AnOverloadedArmouredCorpsKeepsItsMotorizedUnitsUntilDecember1941) {
  const UnitId army = AddHq("4th Army", kSideAxis, {105, 105}, kHqArmy);
  const UnitId corps = AddHq("XXXXVII Panzer Corps", kSideAxis, {110, 110}, kHqCorps, army);
  std::vector<UnitId> divisions;
  // Divisions are added until the load first passes the capacity, with 40 as a stop against an
  // endless loop. Each one stands a column farther east within a row of ten, and the last check
  // relies on the newest being the farthest from the corps.
  for (int k = 0; HqCommandLoad(corps) <= HqCommandCapacity(corps) && k < 40; ++k) {
    divisions.push_back(AddDivision(kSideAxis, {112 + k % 10, 112 + k / 10}, corps));
    gUnits[divisions.back()].motorized = 1;
  }
  ASSERT_GT(HqCommandLoad(corps), HqCommandCapacity(corps));
  const auto underCorps = [&] {
    return std::ranges::count_if(divisions, [&](UnitId id) { return static_cast<int>(gUnits[id].hhq) == corps; });
  };
  // In August 1941 the overload is tolerated because all the divisions are motorized. The same
  // call in January 1942 moves some of them up.
  RelieveOverloadedHqs(kSideAxis);
  EXPECT_EQ(underCorps(), static_cast<long>(divisions.size()));
  SetDate(1942, 1, 5);
  RelieveOverloadedHqs(kSideAxis);
  EXPECT_LT(underCorps(), static_cast<long>(divisions.size()));
  // The farthest one went up to the army.
  EXPECT_EQ(static_cast<int>(gUnits[divisions.back()].hhq), army);
}

}  // namespace
}  // namespace qv
