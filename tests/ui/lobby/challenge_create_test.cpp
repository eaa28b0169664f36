#include <gmock/gmock.h>

#include <filesystem>
#include <memory>

#include "game/data/game_record.h"
#include "platform/files/files.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "support/temp_game_folder.h"
#include "ui/lobby/lobby_views.h"
#include "ui/screens/files/load_screens.h"

namespace qv {
namespace {

class ChallengeCreateTest : public GameTest {
 protected:
  ChallengeCreateTest() {
    platform::SetScriptIdleLimit(kWorkerWaitIdleLimitMs);
    std::filesystem::create_directories(folder.path() + "/dat/scen");
    std::filesystem::create_directories(folder.path() + "/dat/save");
  }
  ~ChallengeCreateTest() override { gChallengeGameRecord = {}; }

  TempGameFolder folder;
  HeadlessGui gui;
};

TEST_F(ChallengeCreateTest, AScenarioThatDoesNotLoadIsLeftWhereItWas) {
  const std::string picked = folder.Write("dat/scen/picked.scn", "not a scenario");
  gChallengeGameRecord = {std::make_shared<game_s>(gGame), picked};
  ChallengeWithPickedScenario();
  EXPECT_THAT(frontend.messages, testing::Contains(u"Failed to load scenario"));
  EXPECT_TRUE(platform::FileExists(picked));
}

}  // namespace
}  // namespace qv
