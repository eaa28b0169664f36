#include "game/save/save_commands.h"

#include "engine/files/game_folder.h"
#include "engine/text/unicode.h"
#include "game/data/clear.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/log/messages.h"
#include "game/rules/hex/sides.h"
#include "game/rules/naval/amphibious.h"
#include "game/save/container.h"
#include "game/save/data_file_store.h"
#include "game/save/passwords.h"
#include "game/save/save_folders.h"
#include "game/save/setup/setup_after_load.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/turn/turn_logs.h"

namespace qv {
namespace {

constexpr int kLastRecordedTurn = 2;
constexpr int kScriptBlocks[] = {kBlockRecordedScript};

std::string ScriptRecordPath() { return MakePath(Folder::kData, u"scriptRec.dat"); }

std::string ChosenScenarioPath() { return MakePath(Folder::kScenario, u"%s.scn", gChosenSaveName); }

std::string SavePath(std::u16string_view name, bool byEmail) {
  return BuildSavePath(name, byEmail ? kPbemSaveExtension : kSaveExtension);
}

std::string ChosenPathToSave() {
  const bool inEditor = gEditorActive || (gCurrentScreen == kWindowSaveGame && gReturnScreen == kWindowEditorMain);
  return inEditor ? ChosenScenarioPath() : SavePath(gChosenSaveName, gGame.pbemGame);
}

std::string ChosenPathToLoad() {
  return gCurrentScreen == kWindowScenarioList ? ChosenScenarioPath() : SavePath(gChosenSaveName, gPlayByEmail);
}

bool ReportFailedSave() {
  ShowTimedMessage(u"### ERROR : game failed to save ###");
  return false;
}

LoadedFile DescribeLoadedFile(const std::string& path, const SaveFileInfo& info) {
  return {.startsScenario =
              gCurrentScreen == kWindowScenarioList || gReturnScreen == kWindowScenarioList || gServerScenarioLoad,
          .name = FromUtf8(path.substr(path.find_last_of("/\\") + 1)),
          .productMarker = info.productMarker,
          .version = info.version};
}

void AbandonLoad(const std::string& path) {
  ClearGameData();
  gGame.gameState = GameState::Play;
  gFrontend->CloseProgressWindow();
  if (gReturnScreen != kNoWindow) gFrontend->OpenPanel(gReturnScreen);
  // The multiplayer client reports on its own temporary files.
  if (path.find(".tmp") == std::string::npos) ShowTimedMessage(u"Failed to load game '%s'", FromUtf8(path));
}

// False when the load goes no further than the password.
bool AdmitEmailPlayer() {
  if (gGame.passwordsSet == 0 && gCurrentScreen != kWindowEditorMain) {
    gGame.passwordsSet = 1;
    SetPlayerPassword(OtherSide(gGame.side));
    return false;
  }
  if (!HasChosenPassword(gGame.side)) {
    SetPlayerPassword(gGame.side);
    return true;
  }
  if (AskPlayerPassword(gGame.side)) return true;
  ClearGameData();
  gGame.gameState = GameState::LeaveGame;
  return false;
}

void OpenMap() {
  const bool hasRemoteOpponent = gGame.pbemGame || gGame.onlineGame;
  if (hasRemoteOpponent) WriteEventLogFile();
  gFrontend->ClosePanel(kWindowTileBackground);
  gCurrentScreen = gReturnScreen = kWindowMap;
  gFrontend->OpenPanel(kWindowTopBar);
  gFrontend->OpenPanel(kWindowMap);
  if (gEditorActive) return;

  if (!hasRemoteOpponent) ExecutePendingLandings();
  const bool computerMovesFirst = IsPlayingSide(gGame.side) && gGame.IsComputerRun(gGame.side);
  if (computerMovesFirst && !gDeveloperMode && !BothSidesAreComputer()) gFrontend->ResetTurnUiState();
}

void LeaveLoadScreens() {
  for (const WindowKey screen : {kWindowScenarioList, kWindowLoadGame, kWindowMainMenu}) gFrontend->ClosePanel(screen);
  gSelectedUnit = 0;
  gMapCovered = false;
  if (gReturnScreen == kWindowMainMenu || gReturnScreen == kNoWindow) {
    OpenMap();
  } else {
    gFrontend->OpenPanel(kWindowEditorMain);
  }
}

}  // namespace

std::u16string AutomaticSaveName(bool quick) {
  if (quick) return u"QuickSave";
  return Format(u"Save turn %3.3d %d-%d-%d %.2s", gGame.turn, gGame.month, gGame.day, gGame.year,
                gSideNames[gGame.side]);
}

bool SaveGameCommand(bool quick, const OptionalPath& path) {
  if (gUnitCount <= 0) return ReportFailedSave();
  const bool saved =
      SaveGameFile(path ? *path : SavePath(AutomaticSaveName(quick), gGame.pbemGame)) || ReportFailedSave();
  SaveScriptRecord();
  return saved;
}

bool SaveScenarioCommand(const OptionalPath& path) {
  if (gUnitCount <= 0) return false;
  if (!SaveGameFile(path ? *path : ChosenPathToSave())) return ReportFailedSave();
  SaveScriptRecord();
  return true;
}

bool LoadGameCommand(const OptionalPath& path, bool setUp) {
  const std::string file = path ? *path : ChosenPathToLoad();
  const bool onlineGame = gGame.onlineGame;
  ClearGameData();
  const std::optional<SaveFileInfo> info = ReadGameFileSections(file);
  if (!info) {
    AbandonLoad(file);
    return false;
  }
  gGame.onlineGame = onlineGame;
  return !setUp || SetupAfterLoad(DescribeLoadedFile(file, *info));
}

bool DispatchLoadGame(const OptionalPath& path, bool openMap) {
  gFrontend->SetCursor(MouseCursor::Wait);
  const bool loaded = LoadGameCommand(path, true);
  gFrontend->SetCursor(MouseCursor::Arrow);
  if (!loaded) return false;

  const bool needsPassword = gGame.pbemGame && !gEditorActive && !gDeveloperMode;
  if (needsPassword && !AdmitEmailPlayer()) return true;
  if (openMap) LeaveLoadScreens();
  return true;
}

void SaveScriptRecord() {
  if (gGame.turn <= kLastRecordedTurn) SaveGameFile(ScriptRecordPath(), kScriptBlocks);
}

bool LoadScriptRecord() { return ReadGameFileSections(ScriptRecordPath(), kScriptBlocks).has_value(); }

void LoadMapTextFile() {
  const DataFile_s& labels = *FindDataFileEntry(kDataMapText);
  const std::string path = DataFilePath(labels);
  if (!ReadGameFileSections(path, labels.blocks)) ShowTimedMessage(u"### Failed to load %s ###", FromUtf8(path));
}

}  // namespace qv
