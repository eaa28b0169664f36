/*
 * Uploads a turn to a loopback server and checks whom the request names as the next player. The
 * fixture prepares a small online game, an account and canned replies for login and upload; a test
 * then lists one server game, uploads, and reads the recorded request body. The selected game, the
 * player list and the account id together decide the outcome, so they are set before the upload.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/files/game_folder.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/state/run_flags.h"
#include "net/server_account.h"
#include "net/server_client.h"
#include "platform/files/files.h"
#include "platform/headless.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "support/loopback_server.h"
#include "support/temp_game_folder.h"
#include "ui/lobby/lobby.h"
#include "ui/lobby/lobby_state.h"

namespace qv {
namespace {

using testing::CannedReply;
using web::json::value;

class TurnUploadTest : public GameTest {
 protected:
  TurnUploadTest() {
    platform::SetScriptIdleLimit(kWorkerWaitIdleLimitMs);
    platform::SetScriptIdleLimit(0);  // the wait lasts as long as the loopback takes, which no script foresees
    std::filesystem::create_directories(folder.path() + "/dat/scen");
    std::filesystem::create_directories(folder.path() + "/dat/save");
    AddLand({1, 1}, {5, 5}, kSideAxis);
    AddDivision(kSideAxis, {2, 2});
    gGame.onlineGame = true;
    // The loopback server picks the address, so it is read from the running server before any
    // request goes out.
    gServerClient.baseAddress = server.Address();
    gServerAccount.userName = u"alpha";
    gServerAccount.password = u"secret42";
    server.Route("POST", "/ws/authentication/login",
                 CannedReply::Result(value::parse(R"({"Token": "t", "UserID": 10})")));
    server.Route("POST", "/ws/instances/file/upload/igougo", CannedReply::Result(value::object()));
  }
  ~TurnUploadTest() override {
    gServerClient = {};
    gServerAccount = {};
    ClearLobbySelections();
  }

  // Takes the player list as JSON text and splices it into the game's description. The game
  // becomes the only one listed and is also selected, and user id 10 matches the UserID in the
  // canned login reply.
  void ListGame(const char* players) {
    auto game = std::make_shared<GameInstance>(value::parse(std::string(R"({"ChallengeID": 5, "InstanceID": 3,
        "SidesNum": 2, "Status": 1, "Players": )") + players +
                                                            "}"));
    gServerClient.games = {game};
    gServerAccount.userId = 10;
    gLobbySelectedGame = game->Key();
  }

  // Returns the body of the first upload, or null when none arrived. A test that reads fields from
  // it needs exactly one upload to be sure which it sees.
  value Uploaded() const {
    for (const testing::ReceivedRequest& request : server.Requests()) {
      if (request.path == "/ws/instances/file/upload/igougo") return request.body;
    }
    return value::null();
  }

  TempGameFolder folder;
  HeadlessGui gui;
  testing::LoopbackServer server;
};

TEST_F(TurnUploadTest, PassingTheTurnNamesTheOpponent) {
  ListGame(R"([{"UserID": 10, "SideNum": 0}, {"UserID": 20, "SideNum": 1}])");
  UploadTurnToServer(/*passTurn=*/true, /*gameOver=*/false);
  const value body = Uploaded();
  ASSERT_FALSE(body.is_null());
  EXPECT_EQ(body.at("NextUserID").as_integer(), 20);
  EXPECT_EQ(body.at("NextSideNum").as_integer(), 1);
  EXPECT_FALSE(body.at("FileB64").as_string().empty());
  // The temporary save made for the upload must be gone afterwards, and the uploading flag must be
  // down again.
  EXPECT_FALSE(platform::FileExists(MakePath(Folder::Scenario, u"$$temp$$.srv")));
  EXPECT_FALSE(gUploadingTurn);
}

TEST_F(TurnUploadTest, KeepingTheTurnNamesTheUploader) {
  ListGame(R"([{"UserID": 10, "SideNum": 0}, {"UserID": 20, "SideNum": 1}])");
  UploadTurnToServer(/*passTurn=*/false, /*gameOver=*/false);
  EXPECT_EQ(Uploaded().at("NextUserID").as_integer(), 10);
}

// Both players have SideNum 0, so nobody holds the other side, and the next user id is 0 rather
// than the other player's 20.
TEST_F(TurnUploadTest, AnOpponentOnTheSameSideIsNoNextPlayer) {
  ListGame(R"([{"UserID": 10, "SideNum": 0}, {"UserID": 20, "SideNum": 0}])");
  UploadTurnToServer(/*passTurn=*/true, /*gameOver=*/false);
  EXPECT_EQ(Uploaded().at("NextUserID").as_integer(), 0);
}

}  // namespace
}  // namespace qv
