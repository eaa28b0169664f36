/*
 * Checks how losses are filed by kind, by side and by the phase in which they fall. Enter sets the
 * acting side and map mode in gGame, which decide the phase, so it must be called before counters
 * are added. The global records used here are reset before and after each test.
 */
#include "game/data/stat_counters.h"

#include <gtest/gtest.h>

#include "game/data/game_record.h"

namespace qv {
namespace {

class StatCountersTest : public testing::Test {
 protected:
  static constexpr ElementId kTruck = 5;

  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

  static void Enter(Side side, MapMode mode) {
    gGame.side = static_cast<int16_t>(side);
    gGame.mapMode = mode;
  }

 private:
  static void Reset() {
    gStatCounters = {};
    gGame = {};
    gGroundElements[kTruck] = {};
  }
};

TEST_F(StatCountersTest, LossesAreKeptByPhaseAndClearedWithTheirPhaseOnly) {
  Enter(kSideSoviet, MapMode::AirPlanning);
  AddStatCounter(StatKind::MenKilled, 0, 100, kSideAxis);
  Enter(kSideAxis, MapMode::Logistics);
  AddStatCounter(StatKind::MenKilled, 0, 20, kSideAxis);
  AddStatCounter(StatKind::MenDisabled, 0, 3, kSideAxis);

  EXPECT_EQ(gStatCounters.menTotal[5][kSideAxis], 100);
  // Without a phase the counter sums them: 100 from index 5, the Soviet air planning, and 20 from
  // index 1, the Axis logistics.
  EXPECT_EQ(GetStatCounter(StatKind::MenKilled, kSideAxis), 120);
  EXPECT_EQ(GetStatCounter(StatKind::MenKilled, kSideAxis, 1), 20);
  EXPECT_EQ(GetLossTotal(LossTotalKind::Men, kSideAxis), 123);
  EXPECT_EQ(GetLossTotal(LossTotalKind::Men, kSideSoviet), 0);

  ClearTurnStatistics();
  // The current phase's 20 + 3 are gone, the 100 of the other phase stays.
  EXPECT_EQ(GetLossTotal(LossTotalKind::Men, kSideAxis), 100);
}

TEST_F(StatCountersTest, TrucksCountThroughTheirOwnKindsOnly) {
  Enter(kSideAxis, MapMode::Move);
  gGroundElements[kTruck].type = kClassTruck;

  AddStatCounter(StatKind::ElementsLost, kTruck, 1, kSideAxis);
  AddStatCounter(StatKind::TrucksLostInOwnTurn, kTruck, 7, kSideAxis);
  AddStatCounter(StatKind::TrucksCaptured, kTruck, 1, kSideAxis);

  EXPECT_EQ(gStatCounters.elementsLost[3][kTruck], 0);
  EXPECT_EQ(GetStatCounter(StatKind::TrucksLostInOwnTurn, kSideAxis, 3), 7);
  EXPECT_EQ(gGame.elementLosses.lastAction[kSideAxis][kTruck], 0);
  // 1 and not 8: the seven own-turn losses stay out of these tables.
  EXPECT_EQ(gGame.elementLosses.turn[kSideAxis][kTruck], 1);
  EXPECT_EQ(gGame.elementLosses.total[kSideAxis][kTruck], 1);
}

}  // namespace
}  // namespace qv
