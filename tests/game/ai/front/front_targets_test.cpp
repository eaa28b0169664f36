/*
 * Checks how units find front points, how a front picks its next objective city, how its HQ slots
 * are kept and where its run of points begins and ends. Searches start from a hex and read point
 * numbers from the target grid, then look at the point's HQ to decide whether it will do. The grid
 * and the point list must therefore be filled together.
 */
#include "game/ai/front/front_targets.h"

#include "game/ai/front/front_records.h"
#include "game/ai/front/objective_lists.h"
#include "game/ai/grids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AIFrontTargetsTest : public GameTest {
 protected:
  AIFrontTargetsTest() {
    AddCostTables();
    AddLand({100, 100}, {130, 130}, kSideAxis);
    AddLand({131, 100}, {160, 130}, kSideSoviet);
    TraceNetwork({100, 100}, {160, 130}, 3000);
    gGame.side = kSideAxis;
    SetDate(1941, 9, 1);
  }
  ~AIFrontTargetsTest() override {
    gAIObjectiveLists.fill({});
    ClearFrontPicture();
  }

  // Points along column 130 from row 110 down, each on its hex.
  static void AddPoints(int count, UnitId hq = 0) {
    for (int k = 1; k <= count; ++k) {
      // The first point lies on row 110, since k starts at 1; five points reach row 114 and set
      // the count to 6.
      const Hex hex{130, 109 + k};
      gFrontPoints[k].hex = hex;
      gFrontPoints[k].hqs[0] = hq;
      gAITargetGrid(hex.x, hex.y) = static_cast<std::int16_t>(k);
    }
    gFrontPointCount = count + 1;
  }
};

TEST_F(AIFrontTargetsTest, AUnitFindsThePointOfTheSmallestRingThatItsHqsDistanceAllows) {
  const UnitId corps = AddHq("V Corps", kSideAxis, {110, 110}, kHqCorps);
  const UnitId far = AddHq("IX Corps", kSideAxis, {128, 110}, kHqCorps);
  const UnitId near = AddHq("XX Corps", kSideAxis, {111, 111}, kHqCorps);
  const auto point = [](int k, Hex hex, UnitId hq) {
    gFrontPoints[k].hex = hex;
    gFrontPoints[k].hqs[0] = hq;
    gAITargetGrid(hex.x, hex.y) = static_cast<std::int16_t>(k);
  };
  // In the first ring, but its HQ is 18 hexes off: it counts only from ring 13.
  point(1, {112, 110}, far);
  // Both in ring 4 with a near HQ; the earlier column is searched first.
  point(2, {118, 110}, near);
  point(3, {110, 114}, near);
  gFrontPointCount = 4;
  EXPECT_EQ(FindFrontPointForUnit(corps, FrontPointHexes()), 3);
  // Clearing the grid entry is enough to hide a point from the search, although its record stays
  // in the list. The three points are thus peeled off in order of preference: 3, then 2, then 1.
  gAITargetGrid(110, 114) = 0;
  EXPECT_EQ(FindFrontPointForUnit(corps, FrontPointHexes()), 2);
  gAITargetGrid(118, 110) = 0;
  EXPECT_EQ(FindFrontPointForUnit(corps, FrontPointHexes()), 1);
  // A point whose HQ is of another nation never serves.
  gUnits[far].nat = kNationRumania;
  EXPECT_EQ(FindFrontPointForUnit(corps, FrontPointHexes()), -1);
}

TEST_F(AIFrontTargetsTest, NoSearchNearTheMapEdge) {
  AddPoints(5);
  // A start too near the edge gives 0, while a search that ran and found nothing gives -1; callers
  // have to tell the two apart.
  EXPECT_EQ(FindFrontPointNear({49, 200}, 0), 0);
  // Ring 5 reaches column 130 first, and its rows from 107 down: the point on row 110.
  EXPECT_EQ(FindFrontPointNear({120, 112}, 0), 1);
}

TEST_F(AIFrontTargetsTest, APointOfAnotherHqIsPassedOver) {
  const UnitId army = AddHq("9th Army", kSideAxis, {120, 110}, kHqArmy);
  const UnitId other = AddHq("4th Army", kSideAxis, {120, 120}, kHqArmy);
  AddPoints(5, other);
  EXPECT_EQ(FindFrontPointNear({128, 112}, army), -1);
  EXPECT_EQ(FindFrontPointNear({128, 112}, other), 2);
  EXPECT_EQ(FindFrontPointWithRoom({128, 112}, army, 2), -1);
  // An HQ of 0 accepts points of any HQ, so the same start that failed for the 9th Army now finds
  // point 2.
  EXPECT_EQ(FindFrontPointWithRoom({128, 112}, 0, 2), 2);
}

TEST_F(AIFrontTargetsTest, TheFirstOpenObjectiveIsTheLastCityWhenAllAreHeld) {
  gAIObjectiveLists[5].cities[0] = AddCity("Minsk", {110, 110}, kSideAxis);
  gAIObjectiveLists[5].cities[1] = AddCity("Borisov", {120, 110}, kSideAxis);
  gFrontRecords[1].objectiveRow = 5;
  EXPECT_EQ(FrontFirstOpenObjective(1), gAIObjectiveLists[5].cities[1]);
  // Asking for the open objective also records the last held city in the front's record.
  EXPECT_EQ(gFrontRecords[1].heldCity, gAIObjectiveLists[5].cities[1]);
  const CityId smolensk = AddCity("Smolensk", {140, 110}, kSideSoviet);
  gAIObjectiveLists[5].cities[2] = smolensk;
  // An enemy-held city further down the row becomes the objective, while the last held one remains
  // the city before it.
  EXPECT_EQ(FrontFirstOpenObjective(1), smolensk);
  EXPECT_EQ(FrontLastHeldObjective(1), gAIObjectiveLists[5].cities[1]);
}

TEST_F(AIFrontTargetsTest, TheHqSlotsCloseUpInTheirOrder) {
  FrontRecord& record = gFrontRecords[1];
  record.active = 1;
  const UnitId a = AddHq("I Corps", kSideAxis, {110, 110});
  const UnitId b = AddHq("II Corps", kSideAxis, {110, 112});
  const UnitId c = AddHq("III Corps", kSideAxis, {110, 114});
  record.hqSlots[0] = a;
  record.hqSlots[2] = b;
  // Slots 0, 2 and 6 close up to 0, 1 and 2 without changing their order. The unit counts follow
  // the new positions, so the two divisions of b appear at index 1.
  record.hqSlots[6] = c;
  AddDivision(kSideAxis, {111, 112}, b);
  AddDivision(kSideAxis, {111, 113}, b);
  RunArmyStrategicMoves();
  EXPECT_EQ(record.hqSlots[0], a);
  EXPECT_EQ(record.hqSlots[1], b);
  EXPECT_EQ(record.hqSlots[2], c);
  EXPECT_EQ(record.hqSlots[6], 0);
  EXPECT_EQ(record.hqSlotCount, 3);
  EXPECT_EQ(record.slotUnitCounts[1], 2);
  EXPECT_EQ(record.unitTotal, 2);
}

TEST_F(AIFrontTargetsTest, TheStopHexCountsOnlyInTheFirstWeekOfOddMonths) {
  gGame.frontStopHex[kSideAxis][2] = {120, 110};
  const UnitId far = AddDivision(kSideAxis, {100, 130});
  gUnits[far].front = 2;
  // Day 8 is too late even in an odd month, and 3 October fails because the month is even; 3
  // November meets both conditions.
  SetDate(1941, 9, 8);
  EXPECT_FALSE(ConcentrateFrontOnStopHex(2));
  SetDate(1941, 10, 3);
  EXPECT_FALSE(ConcentrateFrontOnStopHex(2));
  SetDate(1941, 11, 3);
  EXPECT_TRUE(ConcentrateFrontOnStopHex(2));
  EXPECT_EQ(gUnits[far].tx, 120);
  EXPECT_EQ(gUnits[far].ty, 110);
}

TEST_F(AIFrontTargetsTest, AFrontRunStartsAndEndsWhereItsHqChanges) {
  const UnitId army = AddHq("9th Army", kSideAxis, {120, 110}, kHqArmy);
  AddPoints(6);
  for (int k = 2; k <= 4; ++k) gFrontPoints[k].hqs[0] = army;
  gFrontRecords[3].hq = army;
  EXPECT_EQ(FrontRunStart(3), 2);
  // The end is the last point of the run itself, not the one after it, unlike endPoint in the
  // front record.
  EXPECT_EQ(FrontRunEnd(3), 4);
  // Front 4 has no HQ. Points 1, 5 and 6 carry an HQ of 0 too, yet they must not be taken for its
  // run.
  EXPECT_EQ(FrontRunStart(4), 0);
}

}  // namespace
}  // namespace qv
