#include "ui/lobby/turn_files.h"

#include <optional>
#include <stdexcept>

#include "engine/files/game_folder.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/unicode.h"
#include "game/data/clear.h"
#include "game/data/game_record.h"
#include "game/data/server_message.h"
#include "game/save/save_commands.h"
#include "game/save/save_folders.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "net/misc_data.h"
#include "net/server_account.h"
#include "net/server_client.h"
#include "platform/files/files.h"
#include "ui/lobby/lobby.h"
#include "ui/lobby/lobby_state.h"
#include "ui/lobby/server_operation.h"
#include "ui/screens/close_windows.h"
#include "ui/screens/files/load_screens.h"
#include "ui/screens/shell/main_menu.h"

namespace qv {
namespace {

std::string UploadFilePath() { return MakePath(Folder::Scenario, u"$$temp$$.srv"); }
std::string DownloadFilePath() { return MakePath(Folder::Scenario, u"$$temp$$.tmp"); }

// The player who moves after the signed-in one: the first other player on the other side, 0 when there is none.
int NextPlayerOf(const ServerGame& game) {
  const int me = gServerAccount.userId;
  const int mySide = game.SideOfUser(me);
  for (const auto& player : game.players) {
    if (player->userId != me && player->side != mySide) return player->userId;
  }
  return 0;
}

// The summary of the running game, and its messages.
std::u16string RunningGameMiscData() {
  InstanceGui summary;
  summary.FillFromGameRecord(gGame);
  std::u16string text;
  summary.WriteMiscData(text);
  WriteServerMessages(text);
  return text;
}

void LeaveForMainMenu() {
  gGame.gameState = GameState::LeaveGame;
  CloseGameWindows();
  ClosePanel(kWindowMap);
  ClosePanel(kWindowTopBar);
  gReturnScreen = gCurrentScreen = kWindowMainMenu;
  ClearGameData();
  RefreshTileBackground();
  InvalidateWindow(kWindowMainMenu);
  OpenPanel(kWindowMainMenu);
}

// The summary of a listed game, as its payload gives it; none when the server did not list it.
std::optional<serverGameSummary_s> ListedSummary(int key) {
  const std::shared_ptr<ServerGame> game = gServerClient.FindServerGameByKey(key);
  if (game == nullptr) return std::nullopt;
  InstanceGui row;
  row.FillFromServerGame(*game);
  return row.summary;
}

// After a successful upload the game is closed and the main menu open; after a failed one the game data are cleared
// and the map is back. The turn file goes either way.
ServerOperation_c::StageCallback UploadTurnStages(turnUpload_s& upload) {
  return [&upload](OperationStage stage) {
    switch (stage) {
      case OperationStage::Work:
        gServerAccount.SignInAgain(gServerClient);
        gServerClient.UploadTurnFile(upload);
        break;
      case OperationStage::Succeeded: LeaveForMainMenu(); break;
      case OperationStage::Finished:
        platform::RemoveFile(upload.turnFile);
        gUploadingTurn = false;
        break;
      case OperationStage::Failed:
        ClearGameData();
        OpenPanel(kWindowTopBar);
        OpenPanel(kWindowMap);
        break;
      case OperationStage::Prepare: break;
    }
  };
}

// Loads the downloaded turn file as a saved game, which opens the map. Throws when it does not load.
void LoadDownloadedGame(const std::string& path) {
  const std::optional<serverGameSummary_s> before = ListedSummary(gLobbySelectedGame);
  gServerScenarioLoad = before && before->started == 0;
  gGame.onlineGame = true;  // which the load keeps
  if (!DispatchLoadGame(path, true)) throw std::runtime_error("Failed to load a game!");
  CloseLobby();  // the map is in front now
  const std::optional<serverGameSummary_s> after = ListedSummary(gLobbySelectedGame);
  gServerGameFinished = after && after->gameOver > 0;
}

// The download of the selected game into `path`, loaded once it is there; a failed one leaves the lobby.
ServerOperation_c::StageCallback DownloadTurnStages(std::string path) {
  return [path = std::move(path)](OperationStage stage) {
    switch (stage) {
      case OperationStage::Work:
        gServerAccount.SignInAgain(gServerClient);
        gServerClient.DownloadTurnFile(gLobbySelectedGame, path);
        break;
      case OperationStage::Succeeded: LoadDownloadedGame(path); break;
      case OperationStage::Finished:
        gServerScenarioLoad = false;
        platform::RemoveFile(path);
        break;
      case OperationStage::Failed:
        CloseLobby();
        ClearGameData();
        OpenPanel(gReturnScreen);
        break;
      case OperationStage::Prepare: break;
    }
  };
}

}  // namespace

void UploadTurnToServer(bool passTurn, bool gameOver) {
  gUploadingTurn = true;
  turnUpload_s upload;
  upload.nextUserId = gServerAccount.userId;
  if (const std::shared_ptr<ServerGame> game = gServerClient.FindServerGameByKey(gLobbySelectedGame);
      passTurn && game != nullptr) {
    upload.nextUserId = NextPlayerOf(*game);
  }
  upload.gameKey = gLobbySelectedGame;
  upload.gameOver = gameOver;
  upload.turnFile = UploadFilePath();
  upload.miscData = RunningGameMiscData();
  if (upload.turnFile.empty() || !SaveGameCommand(false, upload.turnFile)) {
    gUploadingTurn = false;
    return;
  }
  RunServerOperation(u"uploading game", UploadTurnStages(upload));
}

void DownloadSelectedGame() { RunServerOperation(u"downloading game", DownloadTurnStages(DownloadFilePath())); }

std::string ChallengeSavePath() { return BuildSavePath(u"$srvTemp", kSaveExtension); }

void LoadScenarioForChallenge() {
  const Vector<serverMessage_s> messages = gServerMessages;
  gGame.onlineGame = true;
  if (!DispatchLoadGame(gChallengeGameRecord.path, false)) throw std::runtime_error("Failed to load scenario");
  gServerMessages = messages;
  gChallengeGameRecord.path = ChallengeSavePath();
  if (!SaveScenarioCommand(gChallengeGameRecord.path)) throw std::runtime_error("Failed to save temporary file");
}

}  // namespace qv
