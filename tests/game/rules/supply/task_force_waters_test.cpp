/*
 * Checks that a TaskForceWaters built for one side tells, hex by hex, whether that side has a
 * naval task force near. One test scatters random sea, land and fleets over three patches, two of
 * them at corners of the grid, and compares each answer with a plain HasNavalTaskForceNear call.
 * The other places three task forces by hand to pin down the cases at sea, ashore and off the map.
 * In both, the units and terrain are set up before the object is built.
 */
#include "game/rules/supply/task_force_waters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "game/data/game_record.h"
#include "game/rules/naval/task_forces.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class TaskForceWatersTest : public GameTest {
 protected:
  // A patch of sea and of both sides' land, partly outside the map's limits, with task forces of both sides at sea
  // and ashore; some share a hex, and one has moved since the stacks were built.
  void ScatterPatch(Hex northWest, Hex southEast) {
    // Draws 0 to 3: 0 and 1 make sea, 2 Axis land and 3 Soviet land, so about half the patch is
    // water.
    std::uniform_int_distribution<int> coin(0, 3);
    for (int x = northWest.x; x < southEast.x; ++x) {
      for (int y = northWest.y; y < southEast.y; ++y) {
        const int pick = coin(random_);
        if (pick < 2) {
          AddSea({x, y}, {x, y});
        } else {
          AddLand({x, y}, {x, y}, pick == 2 ? kSideAxis : kSideSoviet);
        }
      }
    }
    std::uniform_int_distribution<int> column(northWest.x, southEast.x - 1);
    std::uniform_int_distribution<int> row(northWest.y, southEast.y - 1);
    const auto limit = [](int value) { return static_cast<std::uint16_t>(value); };
    // The north-western limit falls on a random hex of the patch, so columns and rows before it
    // lie off the map though they hold terrain and perhaps fleets. The braces also fix the order
    // of the two draws, which function arguments would not.
    gGame.mapLimits = {limit(column(random_)), limit(row(random_)), limit(southEast.x), limit(southEast.y)};
    const auto anywhere = [&] { return Hex{column(random_), row(random_)}; };
    for (int i = 0; i < 8; ++i) {
      const Hex hex = anywhere();
      const Side side = coin(random_) < 2 ? kSideAxis : kSideSoviet;
      gUnits[AddHq("Fleet", side, hex)].hq = kHqNavalTaskForce;
      if (i % 3 == 0) gUnits[AddHq("Twin", side, hex)].hq = kHqNavalTaskForce;
    }
    AddHq("Corps", kSideSoviet, anywhere());
    const UnitId moved = AddHq("Moved", kSideSoviet, anywhere());
    gUnits[moved].hq = kHqNavalTaskForce;
    const Hex to = anywhere();
    // Written straight into the record, so that the unit's position may disagree with the stack
    // that AddHq put it in.
    gUnits[moved].x = to.x;
    gUnits[moved].y = to.y;
  }

  // Compares the two answers over the patch and the ring around it that lies in the grid.
  static void ExpectSameAsPlainCall(Hex northWest, Hex southEast) {
    for (Side side : {kSideAxis, kSideSoviet}) {
      const TaskForceWaters waters(side);
      // Starts at column 1 because column 0 is off the map. The patch's southEast is exclusive, so
      // <= takes in the ring's far column, and the second test stops at the grid's edge.
      for (int x = std::max(northWest.x - 1, 1); x <= southEast.x && x < kMapColumns; ++x) {
        for (int y = std::max(northWest.y - 1, 0); y <= southEast.y && y < kMapRows; ++y) {
          ASSERT_EQ(waters.Near({x, y}), HasNavalTaskForceNear({x, y}, side)) << x << "," << y << " side " << side;
        }
      }
    }
  }

  // The fixed seed repeats the same draws on every run, while the trials of one test differ
  // because the generator runs on between them.
  std::mt19937 random_{12};
};

TEST_F(TaskForceWatersTest, AnswersAsTheSearchAroundEachHexOnRandomPatches) {
  struct Patch {
    Hex northWest, southEast;
  };
  const Patch patches[] = {
      {{1, 0}, {9, 7}},                                            // the north-western corner of the grid
      {{kMapColumns - 8, kMapRows - 7}, {kMapColumns, kMapRows}},  // the south-eastern one
      {{150, 150}, {162, 160}},
  };
  for (const Patch& patch : patches) {
    for (int trial = 0; trial < 12; ++trial) {
      ResetTestGame();
      ScatterPatch(patch.northWest, patch.southEast);
      ExpectSameAsPlainCall(patch.northWest, patch.southEast);
    }
  }
}

TEST_F(TaskForceWatersTest, OnlyTaskForcesAtSeaOnTheMapWatchTheirNeighbours) {
  gGame.mapLimits = {100, 100, 110, 110};
  AddSea({100, 100}, {110, 110});
  AddLand({104, 104}, {105, 105}, kSideSoviet);
  gUnits[AddHq("At sea", kSideSoviet, {102, 102})].hq = kHqNavalTaskForce;
  gUnits[AddHq("In port", kSideSoviet, {104, 104})].hq = kHqNavalTaskForce;
  gUnits[AddHq("Off the map", kSideSoviet, {112, 102})].hq = kHqNavalTaskForce;
  // With water under it, this task force differs from the first one just in lying beyond the
  // limits.
  AddSea({112, 102}, {113, 103});
  const TaskForceWaters waters(kSideSoviet);
  EXPECT_TRUE(waters.Near({102, 102}));
  EXPECT_TRUE(waters.Near({103, 102}));
  EXPECT_TRUE(waters.Near({104, 104}));
  EXPECT_FALSE(waters.Near({105, 104})) << "beside a task force ashore";
  EXPECT_TRUE(waters.Near({112, 102})) << "its own hex, though off the map";
  EXPECT_FALSE(waters.Near({111, 102}));
  EXPECT_FALSE(TaskForceWaters(kSideAxis).Near({102, 102}));
}

}  // namespace
}  // namespace qv
