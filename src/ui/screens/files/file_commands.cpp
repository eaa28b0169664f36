/*
 * Carries out the commands of the load and save screens: loading the selected file, saving under a
 * new or existing name, deleting a save, making a folder and leaving the screen. Both ways of
 * saving meet in SaveChosenGame, which returns to the map, stays on the save screen after a
 * failure, or leaves the game when the sitting is over. Where to go next is held in the shared
 * current and return screens. Leaving a game also sets the game state, which the turn machine acts
 * on later.
 */
#include "ui/screens/files/file_commands.h"

#include "engine/dialogs/prompts.h"
#include "engine/files/game_folder.h"
#include "engine/gui/cursor.h"
#include "engine/gui/panels.h"
#include "engine/scoped_value.h"
#include "engine/text/unicode.h"
#include "game/data/clear.h"
#include "game/data/game_record.h"
#include "game/log/messages.h"
#include "game/save/save_commands.h"
#include "game/save/save_folders.h"
#include "game/save/setup/setup_after_load.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "platform/files/files.h"
#include "ui/dialogs/message_box.h"
#include "ui/lobby/lobby.h"
#include "ui/map/map_modes.h"
#include "ui/screens/files/load_screens.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

constexpr int kLongestName = 30;

// Empty when the prompt is cancelled, or the name would lead to another folder.
std::u16string AskFileName(std::u16string_view question) {
  std::u16string name;
  if (AskWideText(name, kLongestName + 1, question) < 1) return {};
  // Trimming comes before the checks, so a name of spaces alone counts as cancelled and brings up
  // no message.
  TrimSpacesWide(name);
  if (name.empty() || IsPlainFileName(name)) return name;
  ShowTimedMessage(u"'%s' is not a valid name", name);
  return {};
}

// The turn goes to the opponent, or there is nothing left to play.
bool IsLastSaveOfSitting() { return (gGame.pbemGame && gGame.gameState == GameState::PbemSave) || gGame.gameOver; }

// The turn machine opens the main menu at its next tick.
void LeaveGame() {
  ClosePanel(kWindowSaveGame);
  ClosePanel(kWindowTopBar);
  ClosePanel(kWindowMap);
  gCurrentScreen = gReturnScreen = kWindowMainMenu;
  gMapCovered = false;
  gGame.gameState = GameState::LeaveGame;
}

void DropLoadedGame() {
  if ((gScenarioLoaded || gGenericDataLoaded) && !gDeveloperMode) ClearGameData();
}

bool WriteChosenSave() {
  const ScopedValue returnScreen(gReturnScreen);  // the progress window makes it the save screen itself
  SetCursorShape(Cursor::Wait, true);
  // The result is kept so that the arrow cursor comes back after a failed save as well.
  const bool saved = SaveScenarioCommand();
  SetCursorShape(Cursor::Arrow, true);
  return saved;
}

void SaveChosenGame(std::u16string name) {
  ResetLoadScreen();
  // SaveScenarioCommand takes no arguments, so the name reaches it through the shared choice,
  // which has to be set after the reset.
  SetChosenSaveName(name);
  if (!WriteChosenSave()) {
    ShowTimedMessage(u"ERROR unable to save %s", name);
    RefreshScreen(kWindowSaveGame);
  } else if (IsLastSaveOfSitting()) {
    LeaveGame();
  } else {
    gReturnScreen = kWindowMap;
    ReturnToMap(kWindowSaveGame);
  }
}

// The first file of a play-by-e-mail game is written before anybody moves, so that it holds the new password.
void AskForFirstEmailSave() {
  // This state also makes IsLastSaveOfSitting true for an e-mail game, so both saving and leaving
  // the save screen end the sitting.
  gGame.gameState = GameState::PbemSave;
  ClosePanel(kWindowScenarioList);
  OpenPanel(kWindowSaveGame);
  RedrawAllWindows();
}

void ExitSaveScreen() {
  if (IsLastSaveOfSitting()) {
    // Leaving without a save drops the loaded data, except in developer mode, before the main menu
    // is asked for.
    ResetMapSelection();
    DropLoadedGame();
    LeaveGame();
  } else if (gEditorActive && gReturnScreen != kWindowMap) {
    ClosePanel(kWindowSaveGame);
    OpenPanel(gReturnScreen);
  } else {
    ReturnToMap(kWindowSaveGame);
  }
}

void ExitChallengeScreen() {
  gChallengeMode = gServerScenarioLoad = false;
  ClosePanel(kWindowScenarioList);
  OpenPanel(kWindowServer);
}

}  // namespace

void LoadSelectedFile() {
  // Worked out before the load, because loading can change the current screen that it depends on.
  const bool startsEmailGame = gPlayByEmail && gCurrentScreen == kWindowScenarioList && !gEditorActive;
  // The load closes the screen and asks for the folder of the saves over its last picture.
  TakeDownTooltip();
  gGame.onlineGame = false;
  ResetLoadScreen();
  if (!DispatchLoadGame({}, !startsEmailGame)) return RefreshScreen(gCurrentScreen);
  // A refused password leaves this state behind although the load reports success, so it has to be
  // told apart here or the first e-mail save would be asked for.
  const bool isPasswordRefused = gGame.gameState == GameState::LeaveGame;
  if (gGame.pbemGame && !gEditorActive && !isPasswordRefused && !IsWindowOpen(kWindowMap)) AskForFirstEmailSave();
}

void PromptNewSave() {
  const std::u16string name = AskFileName(u"Enter Save Name");
  if (name.empty()) return RefreshScreen(kWindowSaveGame);
  // The question comes up only when the file exists; a new name is saved at once. Answering no
  // leaves everything as it was.
  if (!platform::FileExists(SaveScreenPath(name)) || ShowMessage(u"Overwrite save?")) SaveChosenGame(name);
}

void ConfirmOverwrite() {
  // The copy keeps the name steady through the prompt and the reset that SaveChosenGame starts
  // with.
  const std::u16string name = gChosenSaveName;
  if (ShowMessage(u"Overwrite save?")) SaveChosenGame(name);
}

void DeleteSelectedSave() {
  const std::string path = BuildSavePath(gChosenSaveName, gGame.pbemGame ? kPbemSaveExtension : kSaveExtension);
  if (path.empty() || !ShowMessage(u"Delete save file?")) return;
  ShowTimedMessage(u"Deleting %s", FromUtf8(path));
  platform::RemoveFile(path);
  // Success is judged by looking for the file again, not by what RemoveFile reports.
  if (platform::FileExists(path)) ShowTimedMessage(u"Can't delete '%s'", gChosenSaveName);
  ResetLoadScreen();
  RefreshScreen(kWindowSaveGame);
}

void CreateSaveFolder() {
  const std::u16string name = AskFileName(u"Enter Folder Name");
  // A cancelled or refused name makes no folder, but the screen is refreshed all the same.
  if (!name.empty() && !platform::MakeFolders(MakePath(Folder::Save, name))) {
    ShowTimedMessage(u"Can't create folder '%s'", name);
  }
  RefreshScreen(kWindowSaveGame);
}

void StartServerChallenge() {
  ResetLoadScreen();
  gChallengeMode = false;
  ClosePanel(kWindowScenarioList);
  OpenLobbyChallengeView();
}

void ExitLoadScreen() {
  ResetLoadScreen();
  // The save screen and the challenge list have exits of their own and must be sorted out first.
  // Any other screen goes back to the return screen, and the loaded data is dropped on the way
  // only if that is the main menu.
  if (gCurrentScreen == kWindowSaveGame) return ExitSaveScreen();
  if (gCurrentScreen == kWindowScenarioList && gChallengeMode) return ExitChallengeScreen();
  if (gReturnScreen == kWindowMainMenu) DropLoadedGame();
  ClosePanel(gCurrentScreen);
  OpenPanel(gReturnScreen);
}

}  // namespace qv
