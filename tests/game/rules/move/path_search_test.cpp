/*
 * Checks path searches for single units, rail, land, strategic moves, selected stacks and seaborne
 * forces. A search returns a step count, a cost or kNoPath and fills the path; several tests then
 * read the budget left per hex from gSearchGrid, which has to happen before another search runs.
 * Stack and sea searches also depend on the selected stack and the map mode, so those are set
 * first.
 */
#include "game/rules/move/path_search.h"

#include <gtest/gtest.h>

#include "engine/scoped_value.h"
#include "game/data/game_record.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

constexpr int kRow = 200;
constexpr Hex At(int x) { return {x, kRow}; }

// The map is one row of hexes, so every path is known.
class PathSearchTest : public GameTest {
 protected:
  PathSearchTest() {
    AddCostTables();
    AddLand(At(100), At(119), kSideAxis);
    // The upper limits are exclusive: columns 100 to 119 of row 200 are on the map, and no detour
    // is possible.
    gGame.mapLimits = {100, kRow, 120, kRow + 1};
  }

  static void Select(Hex hex) { ListSideUnitsInHex(hex, kSideAxis, &gGame.selectedStack); }
  static void AddPort(Hex hex) { gCities[AddCity("Port", hex, kSideAxis)].portValue = 100; }

  HexPath path;
};

TEST_F(PathSearchTest, PathRunsBackFromTheTargetAndLeavesOutTheStart) {
  const UnitId unit = AddDivision(kSideAxis, At(100));
  EXPECT_EQ(FindMovePath(unit, 50, At(100), At(103), &path, kMovePathOwnGround), 3);
  EXPECT_EQ(path, (HexPath{At(103), At(102), At(101)}));
  EXPECT_EQ(PathItems().size(), 3U);
  // A start that is its own target gives 0 rather than kNoPath, and the path left by the search
  // before is emptied.
  EXPECT_EQ(FindMovePath(unit, 50, At(100), At(100), &path, kMovePathOwnGround), 0);
  EXPECT_TRUE(path.empty());
}

TEST_F(PathSearchTest, CacheKeepsModesBudgetsAndDirectionsApart) {
  const UnitId unit = AddDivision(kSideAxis, At(100));
  AddLand(At(103), At(103), kSideAxis, kTerrainForest);
  // This mode returns the cost, not the length: two clear hexes at 1 and the forest at 4 make 6.
  // The way back enters only clear hexes and costs 3.
  EXPECT_EQ(FindMovePath(unit, 50, At(100), At(103), &path, kMovePathCostOnly), 6);
  EXPECT_EQ(FindMovePath(unit, 50, At(103), At(100), &path, kMovePathCostOnly), 3);
  EXPECT_EQ(FindMovePath(unit, 50, At(100), At(103), &path, kMovePathOwnGround), 3);
  // The way costs 6, so a budget of 5 must fail even though the same trip has just been found with
  // 50.
  EXPECT_EQ(FindMovePath(unit, 5, At(100), At(103), &path, kMovePathOwnGround), kNoPath);

  AddLand(At(102), At(102), kSideSoviet);
  EXPECT_EQ(FindMovePath(unit, 50, At(100), At(103), &path, kMovePathOwnGround), 3) << "still remembered";
  // Remembered paths do not notice that ground has changed hands, so they must be cleared before a
  // search can see it.
  ClearPathCaches();
  EXPECT_EQ(FindMovePath(unit, 50, At(100), At(103), &path, kMovePathOwnGround), kNoPath);
}

TEST_F(PathSearchTest, RepairedRailIsDearAndDamagedRailIsClosed) {
  AddRail(At(100), At(104), kSideAxis);
  gHexes[At(102)].railDamage = 1;
  gRailUsage[At(104)] = 4000;
  EXPECT_EQ(FindRailPath(At(100), At(104), &path, 100), 4);
  // The 15 is paid for leaving the hex with damage 1, not for entering it, and the 3 for entering
  // the hex with 4000 of traffic, so 80 remain.
  EXPECT_EQ(gSearchGrid.Budget(At(104)), 100 - 1 - 1 - 15 - 3);
  EXPECT_EQ(FindRailPath(At(100), At(105), &path, 100), kNoPath);
  gHexes[At(102)].railDamage = 2;
  EXPECT_EQ(FindRailPath(At(100), At(104), &path, 100), kNoPath);
  // Nor does a line lead out of a cut hex, whichever way it is searched.
  EXPECT_EQ(FindRailPath(At(102), At(104), &path, 100), kNoPath);
  EXPECT_EQ(FindRailPath(At(104), At(102), &path, 100), kNoPath);
  FindRailRange(At(102), 100);
  // A budget of 0 marks a hex that was not reached.
  EXPECT_EQ(gSearchGrid.Budget(At(103)), 0);
}

TEST_F(PathSearchTest, LandPathModesPriceTheEnemy) {
  // The row leaves no way round this hex, so a mode that will not enter it finds no path at all.
  AddLand(At(103), At(103), kSideSoviet, kTerrainRough);
  AddDivision(kSideSoviet, At(103));
  const struct {
    int mode;
    int cost;  // 0: no path
  } cases[] = {{kLandPathIgnoreStacks, 8}, {kLandPathCountSteps, 5}, {kLandPathAlongFront, 11},
               {kLandPathAvoidZoc, 0},     {kLandPathShunZoc, 0},    {kLandPathAvoidEnemyUnits, 0},
               {kLandPathOwnGround, 0}};
  for (const auto [mode, cost] : cases) {
    EXPECT_EQ(FindLandPath(At(100), At(105), &path, mode), cost > 0 ? 5 : kNoPath) << mode;
    // The mode's own number serves as the budget, so the target is left with mode minus cost.
    EXPECT_EQ(gSearchGrid.Budget(At(105)), cost > 0 ? mode - cost : 0) << mode;
  }
}

TEST_F(PathSearchTest, StrategicPathGoesToSeaOnlyThroughPorts) {
  AddSea(At(102), At(104));
  gHexes[At(103)].interdiction[kSideSoviet] = 35;
  for (int x = 100; x < 120; ++x) gSupplyTrace[At(x)] = 1;
  AddPort(At(105));
  // A port at the far shore alone is not enough: the stack must also put to sea from one.
  EXPECT_EQ(FindStrategicPath(At(100), At(105), &path, 1000, false), kNoPath);
  AddPort(At(101));
  EXPECT_EQ(FindStrategicPath(At(100), At(105), &path, 1000, false), 5);
  // One term for each step: 500 is paid for putting to sea, and 4 instead of 1 for the sea hex
  // under interdiction. That leaves 484.
  EXPECT_EQ(gSearchGrid.Budget(At(105)), 1000 - 10 - 500 - 4 - 1 - 1);
  EXPECT_EQ(FindStrategicPath(At(100), At(105), &path, 1000, true), kNoPath);
}

TEST_F(PathSearchTest, PlanningLeavesThePathAndTheSlowestUnitsRange) {
  AddDivision(kSideAxis, At(100));
  // This unit has the fewest points in the stack and so sets the range of all.
  gUnits[AddDivision(kSideAxis, At(100))].cur = 5;
  Select(At(100));
  PlanStackMovePath(At(102));
  EXPECT_EQ(OrderMovePath(), (HexPath{At(102), At(101)}));
  // The grid holds the points left plus one: the search starts with 6 and five steps leave 1. A
  // hex reached with the last point thus differs from one out of reach, which reads 0.
  EXPECT_EQ(gSearchGrid.Budget(At(105)), 1);
  EXPECT_EQ(gSearchGrid.Budget(At(106)), 0);
  PlanStackMovePath(At(106));
  // A target out of range also wipes the path planned before.
  EXPECT_EQ(gGame.movePathCount, 0);
}

TEST_F(PathSearchTest, MovementFogOfWarKeepsAStackNextToItsOwnGround) {
  AddLand(At(102), At(119), kSideSoviet);
  AddDivision(kSideAxis, At(100));
  Select(At(100));
  EXPECT_EQ(FindStackGroundPath(At(100), At(103), &path, 300), 3);
  gGame.options[kSideAxis].movementFogOfWar = 1;
  EXPECT_EQ(FindStackGroundPath(At(100), At(103), &path, 300), kNoPath);
  // Hex 102 is enemy ground but borders the side's own 101; hex 103 borders none.
  EXPECT_EQ(FindStackGroundPath(At(100), At(102), &path, 300), 2);
}

TEST_F(PathSearchTest, AssaultSailsToAnOpenBeachAndCountsEnemyHexes) {
  AddPort(At(100));
  AddSea(At(101), At(104));
  AddLand(At(105), At(119), kSideSoviet);
  gUnits[AddHq("Task Force", kSideAxis, At(100))].hq = kHqNavalTaskForce;
  Select(At(100));
  gGame.mapMode = MapMode::Amphibious;
  const ScopedValue planning(gAmphibiousPlanning, true);

  EXPECT_EQ(FindAmphibiousPath(At(100), At(105), &path, 9999), 5);
  EXPECT_EQ(gPathEnemyHexCount, 1);
  // Hex 106 could only be reached by crossing the beach at 105, and an assault ends where it
  // lands.
  EXPECT_EQ(FindAmphibiousPath(At(100), At(106), &path, 9999), kNoPath) << "inland";
  gHexes[At(105)].terrain = kTerrainSwamp;
  EXPECT_FALSE(IsValidSeaTarget(At(105), true));
}

TEST_F(PathSearchTest, TransportReachesAPortBehindALinkedCrossing) {
  constexpr Hex kRiverPort{73, 228};
  constexpr Hex kMouth{73, 226};
  constexpr Hex kAtSea{71, 226};
  // The coordinates of this crossing lie outside the fixture's single row, so the limits are
  // widened.
  gGame.mapLimits = {1, 0, kMapColumns, kMapRows};
  AddLand({70, 227}, {76, 229}, kSideAxis);
  AddSea({70, 226}, {76, 226});
  AddPort(kRiverPort);
  gUnits[AddDivision(kSideAxis, kAtSea)].loaded = kLoadedSea;
  Select(kAtSea);
  gGame.mapMode = MapMode::NavalTransport;

  EXPECT_TRUE(IsValidSeaTarget(kRiverPort, true));
  EXPECT_FALSE(IsValidSeaTarget({71, 227}, true)) << "no port";
  EXPECT_EQ(FindAmphibiousPath(kAtSea, kRiverPort, &path, 300), 3);
  // The mouth and the port are two rows apart with land between, yet the link joins them in one
  // step, which makes three steps in all.
  EXPECT_EQ(path, (HexPath{kRiverPort, kMouth, {72, 226}}));
}

}  // namespace
}  // namespace qv
