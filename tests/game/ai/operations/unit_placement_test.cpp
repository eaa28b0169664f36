#include "game/ai/operations/unit_placement.h"

#include <vector>

#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/operations/attack_list_odds.h"
#include "game/ai/operations/hq_lookup.h"
#include "game/data/game_record.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Axis ground up to column 119, Soviet ground from 120; the Axis to move.
class UnitPlacementTest : public GameTest {
 protected:
  UnitPlacementTest() {
    AddCostTables();
    AddLand({100, 110}, {119, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    gGame.mapLimits = {.west = 90, .north = 100, .east = 150, .south = 150};
    gGame.side = kSideAxis;
    gGroundTypes[kRifleSquadClass].combatValue = 100;
  }

  static void List(UnitId unit, bool flagged = true) { gGame.battleAttackers.Add(unit, flagged); }
};

TEST_F(UnitPlacementTest, NoOddsForAHeldHexOrAnEmptyList) {
  EXPECT_EQ(AttackListOddsAgainstHex({120, 120}), 0);
  List(AddDivision(kSideAxis, {119, 120}));
  EXPECT_EQ(AttackListOddsAgainstHex({118, 120}), 0);
  EXPECT_GT(AttackListOddsAgainstHex({120, 120}), 0);
}

TEST_F(UnitPlacementTest, AnUndefendedHexGetsTheAttackTotalTimesThePostureFactor) {
  List(AddDivision(kSideAxis, {119, 120}));
  gAIPosture = 0;
  const int plain = AttackListOddsAgainstHex({120, 120});
  gAIPosture = 8;
  EXPECT_EQ(AttackListOddsAgainstHex({120, 120}), plain * 3);
  // Defenders cut the odds; units out of reach or without their flag add nothing.
  AddDivision(kSideSoviet, {120, 120});
  List(AddDivision(kSideAxis, {110, 120}));
  List(AddDivision(kSideAxis, {119, 121}), false);
  EXPECT_LT(AttackListOddsAgainstHex({120, 120}), plain * 3);
}

TEST_F(UnitPlacementTest, ALowBudgetRailRouteCostsOneAStep) {
  AddRail({105, 120}, {111, 120}, kSideAxis);
  std::vector<Hex> path;
  EXPECT_EQ(FindAIRailRoute({105, 120}, {111, 120}, path, 100), 6);
  EXPECT_EQ(path.front(), (Hex{111, 120}));
  EXPECT_EQ(path.back(), (Hex{106, 120}));
  EXPECT_EQ(FindAIRailRoute({105, 120}, {105, 120}, path, 100), 0);
  // Beyond the end of the track the route ends at the hex nearest the goal; no track at all finds nothing.
  EXPECT_EQ(FindAIRailRoute({105, 120}, {115, 120}, path, 100), 6);
  EXPECT_EQ(FindAIRailRoute({105, 130}, {115, 130}, path, 100), -1);
  // A budget short of the goal stops where a step still leaves some of it.
  EXPECT_EQ(FindAIRailRoute({105, 120}, {111, 120}, path, 3), 2);
}

TEST_F(UnitPlacementTest, AnHqIsFoundByItsExactFullNameAndLevel) {
  const UnitId stavka = AddHq("STAVKA", kSideSoviet, {130, 120}, kHqHighCommand);
  const UnitId army = AddHq("1st Shock", kSideSoviet, {130, 121}, kHqArmy);
  gObList[gUnits[army].type].suffix = "Army";
  EXPECT_EQ(FindHqByExactName("STAVKA", kHqHighCommand), stavka);
  EXPECT_EQ(FindHqByExactName("STAVKA", kHqArmy), 0);
  EXPECT_EQ(FindHqByExactName("1st Shock Army", kHqArmy), army);
  EXPECT_EQ(FindHqByExactName("1st Shock", kHqArmy), 0);
}

TEST_F(UnitPlacementTest, AStretchIsTracedWhenEveryListedPointNearItIs) {
  for (int i = 1; i <= 5; ++i) {
    gFrontPoints[i].hex = {110, 110 + i};
    gSupplyTrace(110, 110 + i) = 20'000;
  }
  gFrontPointCount = 6;
  gSupplyTrace(110, 111) = 100;
  EXPECT_TRUE(IsFrontStretchTraced(4, 16'000, 2));
  EXPECT_FALSE(IsFrontStretchTraced(3, 16'000, 2));
  // Indexes beyond the list are left out.
  EXPECT_TRUE(IsFrontStretchTraced(5, 16'000, 3));
}

TEST_F(UnitPlacementTest, AHexOnABareMapEdgeOrOffTheNetworkCarriesNoPoint) {
  gSupplyTrace(110, 120) = 5000;
  gSupplyTrace(90, 120) = 5000;
  EXPECT_TRUE(IsHexFitForFrontPoint({110, 120}));
  EXPECT_FALSE(IsHexFitForFrontPoint({111, 120}));
  AddLand({90, 120}, {90, 120}, kSideAxis);
  EXPECT_FALSE(IsHexFitForFrontPoint({90, 120}));
  EXPECT_FALSE(IsHexInBox103to114x223to239({102, 230}));
  EXPECT_TRUE(IsHexInBox103to114x223to239({103, 239}));
}

}  // namespace
}  // namespace qv
