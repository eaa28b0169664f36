/*
 * Checks the order in which a server operation calls its stage callback, and how it treats
 * failures. The callback records each stage and throws on request, so a test compares the recorded
 * list with the expected one and the messages with the frontend's. Work gets up to three tries, a
 * failed preparation gets one, and Finished closes each recorded run.
 */
#include "ui/lobby/server_operation.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/headless.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"

namespace qv {
namespace {

using Stage = OperationStage;

class ServerOperationTest : public GameTest {
 protected:
  ServerOperationTest() { platform::SetScriptIdleLimit(kWorkerWaitIdleLimitMs); }

  // Runs an operation whose work fails the first `failures` tries with `error`.
  void Run(int failures, const char* error = "No route to host 100%d", bool prepareFails = false) {
    // Counts Work calls only, so failures = 2 makes the third try succeed, while 3 uses up the
    // tries and leads to Failed.
    int tries = 0;
    RunServerOperation(u"signing in", [&](Stage stage) {
      stages.push_back(stage);
      if (stage == Stage::Prepare && prepareFails) throw std::runtime_error("Failed to load scenario");
      if (stage == Stage::Work && ++tries <= failures) throw std::runtime_error(error);
    });
  }

  HeadlessGui gui;
  std::vector<Stage> stages;
};

TEST_F(ServerOperationTest, WorkThatSucceedsReportsSuccessThenTheEnd) {
  Run(0);
  EXPECT_THAT(stages, testing::ElementsAre(Stage::Prepare, Stage::Work, Stage::Succeeded, Stage::Finished));
  EXPECT_TRUE(frontend.messages.empty());
}

TEST_F(ServerOperationTest, TwoFailedTriesAreRetriedSilently) {
  Run(2);
  EXPECT_THAT(stages, testing::ElementsAre(Stage::Prepare, Stage::Work, Stage::Work, Stage::Work, Stage::Succeeded,
                                           Stage::Finished));
  EXPECT_TRUE(frontend.messages.empty());
}

// The error text contains "%d" on purpose: it must reach the player unchanged instead of being
// taken as a format string.
TEST_F(ServerOperationTest, ThreeFailedTriesShowTheLastErrorAsItIs) {
  Run(3);
  EXPECT_THAT(stages, testing::ElementsAre(Stage::Prepare, Stage::Work, Stage::Work, Stage::Work, Stage::Failed,
                                           Stage::Finished));
  EXPECT_THAT(frontend.messages, testing::ElementsAre(u"No route to host 100%d"));
}

TEST_F(ServerOperationTest, AFailedPreparationGoesStraightToTheEnd) {
  Run(0, "", /*prepareFails=*/true);
  EXPECT_THAT(stages, testing::ElementsAre(Stage::Prepare, Stage::Finished));
  EXPECT_THAT(frontend.messages, testing::ElementsAre(u"Failed to load scenario"));
}

// The idle limit of 5 runs out while the work sleeps for 300 ms, so the wait ends by an exception.
// The callback refers to locals of this test, so the worker must have ended before that exception
// leaves the call.
TEST_F(ServerOperationTest, AnInterruptedWaitOutlivesItsWorkerAndIsNotRetried) {
  platform::SetScriptIdleLimit(5);
  // Atomic because the work runs on another thread than the check.
  std::atomic<int> tries = 0;
  EXPECT_THROW(RunServerOperation(u"uploading game",
                                  [&](Stage stage) {
                                    stages.push_back(stage);
                                    if (stage != Stage::Work) return;
                                    ++tries;
                                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                                  }),
               platform::ScriptExhausted);
  EXPECT_EQ(tries, 1);
  EXPECT_THAT(stages, testing::ElementsAre(Stage::Prepare, Stage::Work, Stage::Finished));
}

TEST_F(ServerOperationTest, AnOperationMayFollowFromTheSuccessOfAnother) {
  bool nestedRan = false;
  RunServerOperation(u"signing in", [&](Stage stage) {
    if (stage != Stage::Work) return;
    EXPECT_TRUE(IsServerOperationRunning());
  });
  EXPECT_FALSE(IsServerOperationRunning());
  RunServerOperation(u"registering", [&](Stage stage) {
    // The inner operation starts from inside the outer one's Succeeded stage, so the outer one
    // must by then no longer block a new start.
    if (stage == Stage::Succeeded) RunServerOperation(u"signing in", [&](Stage) { nestedRan = true; });
  });
  EXPECT_TRUE(nestedRan);
}

}  // namespace
}  // namespace qv
