/*
 * Checks the price of single steps between hexes, for one unit or a stack, in both directions of
 * travel. The fixture puts a foot and a motorized division in kStart, with the border between Axis
 * and Soviet land running just east of kNext. Costs prices the same step for both divisions
 * without moving them, so a test can change one condition at a time and compare the pairs.
 */
#include "game/rules/move/move_costs.h"

#include "engine/hex_grid.h"
#include "game/data/weather.h"
#include "game/rules/hex/hex_control.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

constexpr Hex kStart{58, 60};
constexpr Hex kNext{59, 60};
constexpr Hex kEnemyHex{60, 60};

class MoveCostTest : public GameTest {
 protected:
  MoveCostTest() {
    AddCostTables();
    AddLand({50, 50}, {59, 70}, kSideAxis);
    AddLand({60, 50}, {70, 70}, kSideSoviet);
    foot_ = AddDivision(kSideAxis, kStart);
    tanks_ = AddDivision(kSideAxis, kStart);
    gUnits[tanks_].motorized = kMotorizedPermanent;
    gUnits[tanks_].move = 50;
  }

  // On foot and motorized.
  std::pair<int, int> Costs(Hex to, Hex from = kStart) const {
    // The origin is passed separately from the unit's position, so a step can be priced from a hex
    // where the unit does not stand.
    return {UnitMoveCostFrom(foot_, to, true, from), UnitMoveCostFrom(tanks_, to, true, from)};
  }

  hexUnitList_s Both() const {
    hexUnitList_s stack;
    stack.Add(foot_, true);
    stack.Add(tanks_, true);
    return stack;
  }

  UnitId foot_;
  UnitId tanks_;
};

TEST_F(MoveCostTest, TermsAddUp) {
  gHexes[kNext].terrain = kTerrainSwamp;
  EXPECT_EQ(Costs(kNext), std::pair(2, 6));
  AddRiver(kStart, kEast, true);
  EXPECT_EQ(Costs(kNext), std::pair(4, 10));
  gHexes[kStart].roadSystem = kRoadAverage;
  gHexes[kNext].roadSystem = kRoadGood;
  EXPECT_EQ(Costs(kNext), std::pair(3, 9));
  // Losing the road brings back 4 and 10, and the interdiction adds 1 on foot and 3 motorized.
  gHexes[kNext].interdiction[kSideSoviet] = 85;  // which also closes the road
  EXPECT_EQ(Costs(kNext), std::pair(5, 13));
  // The delay is paid in the hex being left: 2 more on foot, 6 more motorized.
  gHexes[kStart].battleDelay = 2;
  EXPECT_EQ(Costs(kNext), std::pair(7, 19));
  // A cost of 7 is cut to the unit's whole allowance of 6, so a step to a neighbour stays
  // possible. The hex three rows away is no neighbour and stays impassable.
  gUnits[foot_].move = 6;
  EXPECT_EQ(Costs(kNext).first, 6);
  EXPECT_EQ(Costs({59, 63}).first, kImpassableCost);
}

// Mud is paid for in the hex entered, not in the one left; a road helps only where both hexes are the side's own.
TEST_F(MoveCostTest, GroundIsThatOfTheHexEnteredAndRoadsRunOnlyThroughOwnHexes) {
  gHexes[kStart].mud = 9;
  EXPECT_EQ(Costs(kNext), std::pair(1, 1));
  gHexes[kNext].mud = 9;
  gHexes[kNext].groundConditionCache = 0;  // as the weather leaves it
  EXPECT_EQ(Costs(kNext), std::pair(3, 5));
  gHexes[kStart].roadSystem = gHexes[kNext].roadSystem = kRoadGood;
  EXPECT_EQ(Costs(kNext), std::pair(1, 3));
  gHexControl[kStart].owner = kSideSoviet;
  EXPECT_EQ(Costs(kNext), std::pair(3, 5));
}

TEST_F(MoveCostTest, MountainsYieldToRailAndToMountainTroops) {
  gHexes[kNext].terrain = kTerrainMountain;
  EXPECT_EQ(Costs(kNext), std::pair(10, 40));
  gObList[gUnits[foot_].type].type = gObList[gUnits[tanks_].type].type = kToeTypeMountainInfantry;
  EXPECT_EQ(Costs(kNext), std::pair(3, 40));
  // Rail gives both the same price, even though the mountain troops on foot paid only 3 without
  // it.
  AddRail(kStart, kNext, kSideAxis);
  EXPECT_EQ(Costs(kNext), std::pair(4, 4));
}

TEST_F(MoveCostTest, ImpassableRiverIsBridgedOnlyBetweenQuietOwnHexes) {
  for (auto& byClass : gWeather.riverCost) byClass[kMoveClassFoot][kCrossingImpassable].fill(-1);
  // The river runs along both sides of kNext, so it lies on the way from kStart and on the way to
  // the enemy hex.
  gHexes[kNext].impassableRiver = 1 << kEast | 1 << kWest;
  EXPECT_EQ(MoveCostBetweenHexes(foot_, kStart, kNext), 2);
  EXPECT_EQ(Costs(kEnemyHex, kNext).first, kImpassableCost);
  gHexControl[kNext].zocBits = ZocBit(kSideSoviet);
  gHexes[kStart].roadSystem = gHexes[kNext].roadSystem = kRoadGood;
  EXPECT_EQ(Costs(kNext).first, kImpassableCost);
}

TEST_F(MoveCostTest, AttackAcrossARiverPaysTwoThirdsOfTheContestedCrossing) {
  AddRiver(kStart, kEast, true);
  EXPECT_EQ(HexsideMoveCost(tanks_, kNext), 5);
  // There is no river on the west side of kStart, so that hexside costs nothing.
  EXPECT_EQ(HexsideMoveCost(tanks_, {57, 60}), 0);
}

TEST_F(MoveCostTest, EnemyTerritoryCostsByMoraleAndAtLeastThreeOffTheRoads) {
  gObList[gUnits[foot_].type].formSize = kFormSizeDivision;
  gHexes[kEnemyHex].roadSystem = kRoadGood;
  // The pairs sit on the edges of the bands: up to 50 costs 4, 51 to 80 costs 3, and 81 costs 2.
  for (const auto& [morale, cost] : {std::pair{30, 4}, {50, 4}, {51, 3}, {80, 3}, {81, 2}}) {
    gUnits[foot_].morale = morale;
    EXPECT_EQ(Costs(kEnemyHex, kNext).first, cost) << morale;
  }
  // Morale is still 81 here, but a poor road does not count as a road for this rule, so the 2
  // becomes 3.
  gHexes[kEnemyHex].roadSystem = kRoadPoor;
  EXPECT_EQ(Costs(kEnemyHex, kNext).first, 3);
}

TEST_F(MoveCostTest, ZonesOfControlSlowFormationsAndStopHqs) {
  AddDivision(kSideSoviet, kEnemyHex);
  const UnitId hq = AddHq("Corps", kSideAxis, kNext);
  EXPECT_EQ(Costs(kNext).first, 1);
  EXPECT_EQ(Costs(kStart, kNext).first, 2);
  // Both hexes border the enemy division, and going from zone to zone costs far more than entering
  // or leaving one.
  EXPECT_EQ(Costs({59, 61}, kNext).first, 8);
  EXPECT_EQ(UnitMoveCostToHex(hq, {59, 61}, true), kImpassableCost);
  AddDivision(kSideAxis, {59, 61});
  EXPECT_LT(UnitMoveCostToHex(hq, {59, 61}, true), kImpassableCost);
  // No enemy unit is near this hex; being enemy land is enough to stop an HQ.
  EXPECT_EQ(UnitMoveCostFrom(hq, {60, 66}, true, Hex{59, 66}), kImpassableCost);
}

TEST_F(MoveCostTest, EnemyStackCanBeEnteredOnlyFromNextToIt) {
  for (int i = 0; i < 2; ++i) gUnits[AddDivision(kSideSoviet, kEnemyHex)].detect = 1;
  EXPECT_EQ(Costs(kEnemyHex, kNext).first, kImpassableCost);
  // Only the units' own position changes here, the origin passed in was kNext before as well.
  gUnits[foot_].x = gUnits[tanks_].x = kNext.x;
  EXPECT_EQ(Costs(kEnemyHex, kNext), std::pair(10, 12));
  // The stack pays more than either of its units would alone, 14 against 10 and 12.
  EXPECT_EQ(StackMoveCost(Both(), kEnemyHex, true), 14);
}

TEST_F(MoveCostTest, FullHexMayBePassedButNotAimedAt) {
  for (int i = 0; i < 3; ++i) AddDivision(kSideAxis, kNext);
  gUnits[tanks_].tx = kNext.x;
  gUnits[tanks_].ty = kNext.y;
  EXPECT_EQ(Costs(kNext), std::pair(1, kImpassableCost));
  hexUnitList_s stack = Both();
  EXPECT_EQ(StackMoveCost(stack, kNext, true), kImpassableCost);
  // Entry 1 is the motorized division, the one aiming at the full hex. Once its flag is cleared
  // only the foot division counts.
  stack.flags[1] = 0;
  EXPECT_EQ(StackMoveCost(stack, kNext, true), 1);
}

TEST_F(MoveCostTest, ReverseStepPricesTheUnitsOwnHex) {
  gHexes[kStart].terrain = kTerrainForest;
  gHexes[kNext].battleDelay = 1;
  // Prices the step from kNext to where the unit stands, so the forest is entered and the delay in
  // kNext is paid on leaving.
  EXPECT_EQ(UnitMoveCostInto(foot_, kNext, true), 5);
  EXPECT_EQ(StackMoveCostInto(Both(), kNext, true), 11);
}

TEST_F(MoveCostTest, RailUsageIsCapped) {
  for (int amount : {64'990, 50, -10}) AddRailUsage(kStart, amount);
  // 64,990 + 50 is cut to 65,000, and the negative amount then changes nothing, or 64,990 would be
  // left.
  EXPECT_EQ(gRailUsage[kStart], 65'000);
}

}  // namespace
}  // namespace qv
