#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/unicode.h"
#include "game/data/game_record.h"
#include "game/data/server_message.h"
#include "game/data/sides.h"
#include "game/save/save_commands.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "net/misc_data.h"
#include "net/payload.h"
#include "net/server_account.h"
#include "net/server_client.h"
#include "platform/files/files.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "support/loopback_server.h"
#include "support/temp_game_folder.h"
#include "ui/lobby/lobby.h"
#include "ui/lobby/lobby_state.h"
#include "ui/lobby/lobby_views.h"
#include "ui/lobby/turn_files.h"
#include "ui/screens/files/load_screens.h"
#include "ui/screens/files/progress_window.h"

namespace qv {
namespace {

using testing::CannedReply;
using web::json::value;

class ChallengeCreateTest : public GameTest {
 protected:
  ChallengeCreateTest() {
    platform::SetScriptIdleLimit(kWorkerWaitIdleLimitMs);
    std::filesystem::create_directories(folder.path() + "/dat/scen");
    std::filesystem::create_directories(folder.path() + "/dat/save");
  }
  ~ChallengeCreateTest() override {
    CloseLobby();
    gChallengeGameRecord = {};
    gServerScenarioLoad = false;
    gServerClient = {};
    gServerAccount = {};
  }

  TempGameFolder folder;
  HeadlessGui gui;
};

TEST_F(ChallengeCreateTest, AScenarioThatDoesNotLoadIsLeftWhereItWas) {
  const std::string picked = folder.Write("dat/scen/picked.scn", "not a scenario");
  gChallengeGameRecord = {std::make_shared<game_s>(gGame), picked};
  ChallengeWithPickedScenario();
  EXPECT_THAT(frontend.messages, ::testing::Contains(u"Failed to load scenario"));
  EXPECT_TRUE(platform::FileExists(picked));
}

// Loading and saving show their progress over the screen in front, as in the program.
class ProgressShowingFrontend : public ScriptedFrontend {
 public:
  void ShowProgressWindow(std::u16string_view text) override { qv::ShowProgressWindow(text); }
  void CloseProgressWindow() override { qv::CloseProgressWindow(); }
};

// The create view, entered from the main menu, with a scenario picked that loads.
class CreateViewTest : public ChallengeCreateTest {
 protected:
  CreateViewTest() {
    platform::SetScriptIdleLimit(0);  // the wait lasts as long as the loopback takes, which no script foresees
    gServerClient.baseAddress = server.Address();
    gServerAccount.userName = u"alpha";
    gServerAccount.password = u"secret42";
    server.Route("POST", "/ws/authentication/login",
                 CannedReply::Result(value::parse(R"({"Token": "t", "UserID": 10})")));

    AddLand({1, 1}, {5, 5}, kSideAxis);
    AddDivision(kSideAxis, {2, 2});
    picked = folder.path() + "/dat/scen/picked.scn";
    if (!SaveScenarioCommand(picked)) throw std::runtime_error("the scenario was not saved");

    RegisterPanel(kWindowServer, BuildLobbyWindow);
    SetPanelDrawCallback(kWindowServer, DrawLobbyWindow);
    scenario = std::make_shared<game_s>(gGame);
    gReturnScreen = kWindowMainMenu;
    Pick();
    OpenLobbyChallengeView();
  }
  ~CreateViewTest() override {
    gLobbyMessageText.clear();
    gServerMessages.clear();
  }

  // What the scenario picker leaves for the create view.
  void Pick() {
    gServerScenarioLoad = true;
    gChallengeGameRecord = {scenario, picked};
  }

  int CreateRequests() const {
    int count = 0;
    for (const testing::ReceivedRequest& request : server.Requests()) count += request.path == "/ws/challenges/create";
    return count;
  }

  // The text of the MiscData that the last request to create a challenge carried.
  std::u16string SentMiscData() const {
    std::u16string payload;
    for (const testing::ReceivedRequest& request : server.Requests()) {
      if (request.path == "/ws/challenges/create") {
        payload.clear();
        DecodeB64Payload(FromUtf8(request.body.at("MiscDataB64").as_string()), payload);
      }
    }
    return payload;
  }

  ProgressShowingFrontend screens;
  testing::LoopbackServer server;
  std::string picked;
  std::shared_ptr<game_s> scenario;
};

TEST_F(CreateViewTest, ARefusedChallengeClosesTheLobbyForTheMainMenu) {
  server.Route("POST", "/ws/challenges/create", CannedReply::Error(7, "Invalid user name or password"));
  ASSERT_TRUE(IsWindowOpen(kWindowServer));
  ChallengeWithPickedScenario();

  EXPECT_THAT(screens.messages, ::testing::Contains(u"Invalid user name or password"));
  EXPECT_EQ(CreateRequests(), 3);
  EXPECT_FALSE(IsWindowOpen(kWindowServer));
  EXPECT_TRUE(IsWindowOpen(kWindowMainMenu));
  EXPECT_FALSE(platform::FileExists(ChallengeSavePath()));
  EXPECT_TRUE(platform::FileExists(picked));
}

// The field keeps the text typed for an earlier challenge, whose messages "New Challenge" has emptied since; or the
// text was typed in this view and is in the list already. Either way the challenge carries it once.
TEST_F(CreateViewTest, TheMessageThatTheFieldShowsGoesWithTheChallengeOnce) {
  server.Route("POST", "/ws/challenges/create", CannedReply::Result(value::parse(R"({"ChallengeID": 100})")));
  server.Route("GET", "/ws/challenges/list", CannedReply::Result(value::array()));
  server.Route("GET", "/ws/instances/list", CannedReply::Result(value::array()));
  const std::u16string typed = u"Good luck, comrade";
  for (const bool typedHere : {false, true}) {
    Pick();
    gLobbyMessageText = typed;
    gServerMessages.clear();
    if (typedHere) SetOwnChallengeMessage(gServerAccount.userName, typed);
    ChallengeWithPickedScenario();

    const std::u16string sent = SentMiscData();
    const auto first = sent.find(typed);
    ASSERT_NE(first, std::u16string::npos) << typedHere;
    EXPECT_EQ(sent.find(typed, first + 1), std::u16string::npos) << typedHere;
    EXPECT_NE(sent.find(gServerAccount.userName), std::u16string::npos) << typedHere;
  }

  // An empty field adds no message: the challenge goes with an empty list.
  Pick();
  gLobbyMessageText.clear();
  gServerMessages.clear();
  ChallengeWithPickedScenario();
  gServerMessages.clear();
  std::u16string none;
  WriteServerMessages(none);
  EXPECT_TRUE(SentMiscData().ends_with(none));
}

}  // namespace
}  // namespace qv
