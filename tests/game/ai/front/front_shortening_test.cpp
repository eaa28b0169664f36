/*
 * Checks which hexes the computer marks as not worth holding, and how units and HQs are then
 * arranged along the front. Marks go into the global no-go cache, which the tests count or probe
 * after a call. Several rules depend on date and posture, so those tests keep the same map and
 * change only these values.
 */
#include "game/ai/front/front_shortening.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/re_planning.h"
#include "game/ai/grids.h"
#include "game/data/game_record.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Axis ground up to column 119, Soviet ground from 120, all on the network.
class FrontShorteningTest : public GameTest {
 protected:
  FrontShorteningTest() {
    AddCostTables();
    AddLand({90, 90}, {119, 140}, kSideAxis);
    AddLand({120, 90}, {140, 140}, kSideSoviet);
    gGame.mapLimits = {.west = 90, .north = 90, .east = 141, .south = 141};
    gSupplyTrace.fill(2000);
    // The side's own flood, without which an Axis unit counts as cut off.
    for (int x = 90; x <= 119; ++x) {
      for (int y = 90; y <= 140; ++y) gAINetworkGrid(x, y) = 1000;
    }
    gGame.side = kSideAxis;
  }

  static int MarkedCount() {
    int count = 0;
    for (int x = 90; x <= 140; ++x) {
      for (int y = 90; y <= 140; ++y) count += gAINoGoCache(x, y) ? 1 : 0;
    }
    return count;
  }

  // Points down column 119, each with the HQs given.
  static void LineOfPoints(int count, UnitId hq, UnitId sector) {
    // Points are numbered from 1: a count of 5 fills rows 111 to 115 and leaves gFrontPointCount
    // at 6. The grid entry lets a hex find its point again.
    for (int i = 1; i <= count; ++i) {
      gFrontPoints[i].hex = {119, 110 + i};
      gFrontPoints[i].hqs = {hq, sector};
      gAITargetGrid(119, 110 + i) = static_cast<std::int16_t>(i);
    }
    gFrontPointCount = count + 1;
  }
};

TEST_F(FrontShorteningTest, ADiskMarksHexesWithinItsRadiusButNeverTheSovietFarNorth) {
  MarkNoGoDisk({110, 120}, 2);
  // A full disk of radius 2 has 1 + 6 + 12 = 19 hexes.
  EXPECT_EQ(MarkedCount(), 19);
  gAINoGoCache.clear();
  gGame.side = kSideSoviet;
  MarkNoGoDisk({130, 104}, 1);
  // A disk of radius 1 would have 7 hexes, but the two on row 103 are left out for the Soviet
  // side, which leaves 5.
  EXPECT_EQ(MarkedCount(), 5);
  EXPECT_FALSE(gAINoGoCache(130, 103));
}

TEST_F(FrontShorteningTest, APointOpenOnOppositeSidesIsWeakAndOneAmidItsOwnGroundIsNot) {
  EXPECT_FALSE(MarkWeakPointNoGo({110, 120}));
  EXPECT_FALSE(gAINoGoCache(110, 120));
  // East and west of the point in enemy hands: 5 for each of the pair.
  gHexControl(109, 120).controller = kSideSoviet;
  gHexControl(111, 120).controller = kSideSoviet;
  EXPECT_TRUE(MarkWeakPointNoGo({110, 120}));
  EXPECT_TRUE(gAINoGoCache(110, 120));
}

TEST_F(FrontShorteningTest, NoThinFrontMarksInAprilOrTheFirstWeekOfOctoberOrOnTheOffensive) {
  gGame.side = kSideSoviet;
  LineOfPoints(5, 0, 0);
  // The first two cases have posture 0, so only the date stops them, and day 7 still belongs to
  // the first week. The third has an ordinary date, so only the posture does.
  const struct { int month, day, posture; } cases[] = {{4, 10, 0}, {10, 7, 0}, {6, 1, 1}};
  for (const auto& each : cases) {
    SetDate(1943, each.month, each.day);
    gAIPosture = each.posture;
    MarkThinFrontNoGoHexes(kSideSoviet);
    EXPECT_EQ(MarkedCount(), 0) << each.month << " " << each.day;
  }
}

// The total must be zero both with no front points at all and with five points that have no HQ.
TEST_F(FrontShorteningTest, NothingMarkedGivesATotalOfZero) {
  EXPECT_EQ(MarkSalientNoGoHexes(), 0);
  gGame.scenarioAiId = 105;
  LineOfPoints(5, 0, 0);
  EXPECT_EQ(MarkSalientNoGoHexes(), 0);
  EXPECT_EQ(MarkedCount(), 0);
}

TEST_F(FrontShorteningTest, InMay1942AnEmptyPointGetsAUnitOfItsSector) {
  const UnitId army = AddHq("Army", kSideAxis, {100, 120}, kHqArmy);
  const UnitId corps = AddHq("Corps", kSideAxis, {101, 120}, kHqCorps, army);
  // The division gets the same front number below, so that army, corps and division belong
  // together when a unit is sought for the point.
  gUnits[army].front = gUnits[corps].front = 1;
  LineOfPoints(1, army, corps);
  const UnitId division = AddDivision(kSideAxis, {115, 111}, corps);
  gUnits[division].front = 1;
  gGame.options[kSideAxis].moraleLevel = 110;
  SetDate(1942, 4, 20);
  ManFrontPointsMay1942();
  // Nothing but the date differs between the two calls: in April the division stays put, and in
  // May it moves four columns east onto point 1.
  EXPECT_EQ(gUnits[division].hex(), (Hex{115, 111}));
  SetDate(1942, 5, 20);
  ManFrontPointsMay1942();
  EXPECT_EQ(gUnits[division].hex(), (Hex{119, 111}));
}

TEST_F(FrontShorteningTest, UnitsNextToASectorsPointsComeUnderItsHq) {
  const UnitId army = AddHq("Army", kSideAxis, {100, 120}, kHqArmy);
  const UnitId corps = AddHq("Corps", kSideAxis, {101, 120}, kHqCorps, army);
  LineOfPoints(3, army, corps);
  // This one touches the point at (119, 112) and goes from the army to the corps; the other is
  // nine columns behind the line and keeps its HQ.
  const UnitId beside = AddDivision(kSideAxis, {118, 112}, army);
  const UnitId far = AddDivision(kSideAxis, {110, 130}, army);
  gAIPosture = 1;
  PositionFrontHqs(kSideAxis);
  EXPECT_EQ(gUnits[beside].hhq, corps);
  EXPECT_EQ(gUnits[far].hhq, army);
}

TEST_F(FrontShorteningTest, EachPassStartsFromAClearNoGoCacheAndAFullMotorizedAllowance) {
  const UnitId army = AddHq("Army", kSideAxis, {100, 120}, kHqArmy);
  LineOfPoints(5, army, army);
  AddDivision(kSideAxis, {119, 112}, army);
  AddDivision(kSideSoviet, {121, 112});
  for (const auto pass : {RefreshAIPlanA, RefreshAIPlanB}) {
    // Both values are spoiled again before each pass, so the second cannot succeed merely because
    // the first cleaned up. The marked hex lies well behind the line.
    gAINoGoCache(105, 105) = true;
    gAIMotorizedAllowance = 1;
    pass(1);
    EXPECT_FALSE(gAINoGoCache(105, 105));
    EXPECT_EQ(gAIMotorizedAllowance, 100);
  }
}

}  // namespace
}  // namespace qv
