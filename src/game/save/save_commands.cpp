/*
 * Carries out the saving and loading of whole games and takes the player on to the map or the
 * editor. A load goes through LoadFile, which clears the game, reads the file and runs the set-up;
 * DispatchLoadGame adds the password step and the change of screens. gCurrentScreen and
 * gReturnScreen decide on folder, set-up and destination, and a load changes them, so they are
 * read beforehand. A save also refreshes the script record during the first turns.
 */
#include "game/save/save_commands.h"

#include "engine/files/game_folder.h"
#include "engine/scoped_value.h"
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
#include "game/state/settings_files.h"
#include "game/turn/turn_logs.h"

namespace qv {
namespace {

constexpr int kLastRecordedTurn = 2;
constexpr int kScriptBlocks[] = {kBlockRecordedScript};

std::string ScriptRecordPath() { return MakePath(Folder::Data, u"scriptRec.dat"); }

std::string SavePath(std::u16string_view name, bool byEmail) {
  return BuildSavePath(name, byEmail ? kPbemSaveExtension : kSaveExtension);
}

std::string ChosenPathToLoad() {
  return gCurrentScreen == kWindowScenarioList ? ScenarioFilePath(gChosenSaveName)
                                               : SavePath(gChosenSaveName, gPlayByEmail);
}

bool ReportFailedSave() {
  ShowTimedMessage(u"### ERROR : game failed to save ###");
  return false;
}

bool IsFileScreen(WindowKey screen) { return screen == kWindowScenarioList || screen == kWindowLoadGame; }

// Takes the player back to where the load was asked for. The progress window has since rewritten both screens.
void AbandonLoad(const std::string& path, WindowKey front, WindowKey behind) {
  ClearGameData();
  gGame.gameState = GameState::Play;
  gReturnScreen = kNoWindow;
  gFrontend->CloseProgressWindow();
  gReturnScreen = behind;
  // If the screen in front was the scenario list or the load screen, the player gets that back,
  // otherwise the one behind it; with neither, nothing is opened.
  if (const WindowKey screen = IsFileScreen(front) ? front : behind; screen != kNoWindow) gFrontend->OpenPanel(screen);
  // The multiplayer client reports on its own temporary files.
  if (path.find(".tmp") == std::string::npos) ShowTimedMessage(u"Failed to load game '%s'", FromUtf8(path));
}

enum class SetUp { None, SavedGame, Scenario };

SetUp SetUpOfCurrentScreen() {
  const bool isScenario =
      gCurrentScreen == kWindowScenarioList || gReturnScreen == kWindowScenarioList || gServerScenarioLoad;
  return isScenario ? SetUp::Scenario : SetUp::SavedGame;
}

bool LoadFile(const std::string& path, SetUp setUp) {
  // Kept from before the clear: the two screens for AbandonLoad, and the online flag because it
  // belongs to the session and not to the file.
  const WindowKey front = gCurrentScreen;
  const WindowKey behind = gReturnScreen;
  const bool onlineGame = gGame.onlineGame;
  ClearGameData();
  const std::optional<SaveFileInfo> info = ReadGameFileSections(path);
  if (!info) {
    AbandonLoad(path, front, behind);
    return false;
  }
  gGame.onlineGame = onlineGame;
  // The name keeps its extension: "dat/scen/A.scn" gives "A.scn". Without a separator find_last_of
  // gives npos, and adding 1 wraps that to 0, so the whole path is the name.
  return setUp == SetUp::None || SetupAfterLoad({.startsScenario = setUp == SetUp::Scenario,
                                                 .name = FromUtf8(path.substr(path.find_last_of("/\\") + 1)),
                                                 .productMarker = info->productMarker,
                                                 .version = info->version});
}

// False when the load goes no further than the password.
bool AdmitEmailPlayer() {
  // While passwordsSet is 0 the load ends here: the mark is set, the other side gets its password,
  // and DispatchLoadGame returns without opening the map. The editor's main screen is exempt.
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

  // Landings are carried out here only without a remote opponent. StartScenario does not come
  // through OpenMap and makes the same call itself.
  if (!hasRemoteOpponent) ExecutePendingLandings();
  const bool computerMovesFirst = IsPlayingSide(gGame.side) && gGame.IsComputerRun(gGame.side);
  if (computerMovesFirst && !gDeveloperMode && !BothSidesAreComputer()) gFrontend->ResetTurnUiState();
}

void LeaveLoadScreens(bool cameFromEditor) {
  for (const WindowKey screen : {kWindowScenarioList, kWindowLoadGame, kWindowMainMenu}) gFrontend->ClosePanel(screen);
  gSelectedUnit = 0;
  gMapCovered = false;
  if (cameFromEditor) {
    gFrontend->OpenPanel(kWindowEditorMain);
  } else {
    OpenMap();
  }
}

}  // namespace

std::u16string AutomaticSaveName(bool quick) {
  if (quick) return u"QuickSave";
  // Turn 7 on day 5 of month 6 in 1942 gives "Save turn 007 6-5-1942", followed by the first two
  // letters of the side's name.
  return Format(u"Save turn %3.3d %d-%d-%d %.2s", gGame.turn, gGame.month, gGame.day, gGame.year,
                gSideNames[gGame.side]);
}

std::string SaveScreenPath(std::u16string_view name) {
  const bool inEditor = gEditorActive || (gCurrentScreen == kWindowSaveGame && gReturnScreen == kWindowEditorMain);
  return inEditor ? ScenarioFilePath(name) : SavePath(name, gGame.pbemGame);
}

bool SaveGameCommand(bool quick, const OptionalPath& path) {
  if (gUnitCount <= 0) return ReportFailedSave();
  // ReportFailedSave returns false, so the result is false after its message; the script record is
  // written either way.
  const bool saved =
      SaveGameFile(path ? *path : SavePath(AutomaticSaveName(quick), gGame.pbemGame)) || ReportFailedSave();
  SaveScriptRecord();
  return saved;
}

bool SaveScenarioCommand(const OptionalPath& path) {
  if (gUnitCount <= 0) return false;
  if (!SaveGameFile(path ? *path : SaveScreenPath(gChosenSaveName))) return ReportFailedSave();
  SaveScriptRecord();
  return true;
}

bool LoadGameCommand(const OptionalPath& path, bool setUp) {
  // Path and set-up are both worked out before LoadFile starts, while the screens still show where
  // the load was asked for.
  return LoadFile(path ? *path : ChosenPathToLoad(), setUp ? SetUpOfCurrentScreen() : SetUp::None);
}

bool StartScenario(std::u16string_view name) {
  const ScopedValue options(gDefaultGameOptions);
  const ScopedValue byEmail(gPlayByEmail, false);
  ResetGameOptions();
  // LoadFile carries this flag over from the game before, so it has to be off by now.
  gGame.onlineGame = false;
  if (!LoadFile(ScenarioFilePath(name), SetUp::Scenario)) return false;
  ExecutePendingLandings();
  return true;
}

bool ResumeSavedGame(const std::string& path) { return LoadFile(path, SetUp::SavedGame); }

bool DispatchLoadGame(const OptionalPath& path, bool openMap) {
  const bool cameFromEditor = gReturnScreen == kWindowEditorMain;  // the set-up forgets it
  gFrontend->SetCursor(MouseCursor::Wait);
  const bool loaded = LoadGameCommand(path, true);
  gFrontend->SetCursor(MouseCursor::Arrow);
  if (!loaded) return false;

  const bool needsPassword = gGame.pbemGame && !gEditorActive && !gDeveloperMode;
  // A refused or postponed password still returns true, because the file was read; only the step
  // to the map or the editor is left out.
  if (needsPassword && !AdmitEmailPlayer()) return true;
  if (openMap) LeaveLoadScreens(cameFromEditor);
  return true;
}

void SaveScriptRecord() {
  // From turn 3 on the file is left alone, so later saves can't replace the recorded opening.
  if (gGame.turn <= kLastRecordedTurn) SaveGameFile(ScriptRecordPath(), kScriptBlocks);
}

bool LoadScriptRecord() { return ReadGameFileSections(ScriptRecordPath(), kScriptBlocks).has_value(); }

void LoadMapTextFile() {
  // Takes only the path and the blocks from the entry, which has to exist in the table; its status
  // and isSigned stay as they were.
  const DataFile_s& labels = *FindDataFileEntry(kDataMapText);
  const std::string path = DataFilePath(labels);
  if (!ReadGameFileSections(path, labels.blocks)) ShowTimedMessage(u"### Failed to load %s ###", FromUtf8(path));
}

}  // namespace qv
