/*
 * Runs the turn as a state machine: `gGame.gameState` says what is due, and each call of
 * `RunGameState` handles one state. Ending a turn plays the computer's moves if it runs the side,
 * switches sides, runs the new side's logistics and hands over, which sets the next state.
 * Starting a turn then checks for victory and either asks for the next end of turn, for a computer
 * side, or gives the map to the player. `gGame.side` changes midway, so steps before the switch
 * serve the old side and steps after it the new one.
 */
#include "game/turn/turn_machine.h"

#include "engine/scoped_value.h"
#include "engine/text/format.h"
#include "game/ai/computer_turn.h"
#include "game/air/aog/selection.h"
#include "game/air/directive.h"
#include "game/combat/record/losses.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/frontend.h"
#include "game/metrics/metrics.h"
#include "game/orders/hq_assignment.h"
#include "game/rules/move/undo.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/save_commands.h"
#include "game/save/save_folders.h"
#include "game/save/setup/side_ui_states.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/turn/logistics_phase.h"
#include "game/turn/phase_progress.h"
#include "game/turn/steps/phase_reports.h"
#include "game/turn/turn_logs.h"
#include "game/turn/victory/victory_points.h"
#include "game/turn/victory/victory_rules.h"

namespace qv {
namespace {

constexpr int kDaysPerTurn = 7;
constexpr int kMusicFadeMs = 2000;
constexpr int kShowHexesAndMessages = 2;  // as `displayOverride`

// Selections are backed out of one level at a time, and a detail display makes a second.
void CancelSelection() {
  gFrontend->CancelSelectionStep();
  gFrontend->CancelSelectionStep();
}

void BringMapForward() {
  gFrontend->ClosePanel(kWindowMainMenu);
  gFrontend->InvalidateWindow(kWindowTopBar, false);
  gFrontend->InvalidateWindow(kWindowMap, false);
}

void PutAwayOrders() {
  ClearAirDivSelection();
  gFrontend->TurnEndRequested();
  CancelSelection();
  gGame.ClearUnitLists();
  gFrontend->PumpMessages();
  BringMapForward();
  gFrontend->SetCursor(MouseCursor::Arrow);
  // Nothing is ended yet; `EndSideTurn` runs when the main loop next sees this state, or directly
  // from `EndTurnAtOnce`.
  gGame.gameState = GameState::EndOfTurn;
}

void UploadOnceSummaryIsClosed() {
  // The state stays as it is, so this is tried again on each call until the window is closed.
  if (gFrontend->IsWindowOpen(kWindowAirDirectiveSummary)) return;
  // Leaving the pending state first keeps the next call from starting a second upload.
  gGame.gameState = GameState::Play;
  gFrontend->UploadTurnToServer(true, false);
}

void PlayComputerTurn() {
  const ScopedValue playing(gGame.computerTurnActive, true);
  const ScopedValue playersDetail(gPreferences.airExecutionDetail);
  if (gGame.side == kSideAxis) {
    RunAxisAI();
  } else {
    RunSovietAI();
  }
}

void FinishMoves() {
  const bool computerRun = gGame.IsComputerRun(gGame.side);
  const std::uint32_t start = gFrontend->Milliseconds();
  CaptureSideUiStates(gGame.side);
  // On the last turn the victory points are added instead of computer moves, though a computer
  // side still gets its time entry and debug log.
  if (gGame.turn >= gGame.lastTurn) {
    AddVictoryControlPoints();
  } else if (computerRun) {
    PlayComputerTurn();
  }
  RestoreSideUiStates(gGame.side);
  if (computerRun) {
    LogExecutionTime(u"AI Turn", start);
    // Has to come before the side switch, since the file's name and heading use the current side
    // and date.
    WriteDebugLogFile();
  }
  gFrontend->ClosePanel(kWindowAirExecution);
  gFrontend->ResetPhaseProgressPercent();
}

void SaveBeforeLogistics() {
  const std::u16string name =
      Format(gGame.side == kSideAxis ? u"axisPreLogistics%d" : u"sovietPreLogistics%d", gGame.turn);
  SaveGameCommand(false, BuildSavePath(name, gGame.pbemGame ? kPbemSaveExtension : kSaveExtension));
}

void SwitchSides() {
  gGame.computerTurnActive = false;
  gFrontend->ResetMapSelection();
  gGame.ClearUnitLists();
  gUndoAllowed = false;
  EndMetricsPhase();
  gGame.mapMode = MapMode::Logistics;
  // The Axis moves first in each turn, so the date advances only when the Soviet side has finished
  // and play wraps round to the Axis.
  if (++gGame.side > kSideSoviet) {
    gGame.side = kSideAxis;
    AdvanceGameDate();
  }
}

void RunNewSidesLogistics() {
  gFrontend->InvalidateWindow(kWindowTopBar);
  gGame.logisticsRunning = true;
  CaptureSideUiStates(gGame.side);
  ClearPhaseProgressLines();
  gFrontend->SideChanged();
  BringMapForward();
  gFrontend->SetCursor(MouseCursor::Wait);
  // Set for a human side too while logistics runs, and cleared again below.
  gGame.computerTurnActive = true;

  CheckInitiativeSwitch();
  RunLogisticsPhase(gGame.side);
  RecordTurnMetrics();
  RefreshAirDirectivesOfSide();

  ClearLastActionTables();
  gGame.ClearUnitLists();
  gFrontend->SetCursor(MouseCursor::Arrow);
  gGame.logisticsRunning = false;
  gGame.computerTurnActive = false;
  gGame.mapMode = MapMode::AirPlanning;
  gGame.airPhaseDone = false;
  RestoreSideUiStates(gGame.side);
}

void HandOver() {
  if (gGame.pbemGame) {
    gFrontend->ClosePanel(kWindowTopBar);
    gFrontend->ClosePanel(kWindowMap);
    gReturnScreen = kWindowMap;
    // `RunGameState` does nothing in this state, so the turn goes no further until something else
    // changes it.
    gGame.gameState = GameState::PbemSave;
    gFrontend->OpenPanel(kWindowSaveGame);
  } else if (gGame.onlineGame) {
    // A finished upload leaves the game. One that fails must not find the turn still waiting to be ended.
    gGame.gameState = GameState::Play;
    gFrontend->UploadTurnToServer(true, gGame.gameOver);
  } else {
    if (gPreferences.autoSave != 0) SaveGameCommand(false);
    // The new side's turn begins on the next call of `RunGameState`. The two branches above never
    // reach that state, so their games do not go straight on to the other side.
    gGame.gameState = GameState::TurnStart;
  }
  gGame.mapMode = MapMode::AirPlanning;
}

void ShowNewSide() {
  gGame.selectedStack.Clear();
  gFrontend->PumpMessages();
  if (const UnitId hq = FindTopHqOfSide(gGame.side); hq > 0) gFrontend->ShowHexOnMap(GetUnitHex(hq));
  gGame.logisticsRunning = false;
  gFrontend->RedrawAllWindows();
  gFrontend->SetCursor(MouseCursor::Arrow);
}

void GiveMapToPlayer() {
  gReturnScreen = kWindowMap;
  // Where the players sit apart, the landings were made before the turn was sent.
  if (!gGame.pbemGame && !gGame.onlineGame) ExecutePendingLandings();
  gFrontend->TurnHandedToPlayer();
  gFrontend->InvalidateWindow(kWindowMap);
  // The window is skipped if the side's air phase is already done, as well as in the editor or
  // when the player has turned it off.
  if (gPreferences.startOfTurnWindow != 0 && !gEditorActive && !gGame.airPhaseDone) {
    gGame.startOfTurnWindowSeen[gGame.side] = false;
    gFrontend->OpenPanelCentered(kWindowStartOfTurn);
  }
}

// Answers the state that follows.
GameState StartTurn() {
  ShowNewSide();
  if (CheckSuddenVictory()) {
    gGame.displayOverride = kShowHexesAndMessages;
    gFrontend->ShowFinalResultScreen();
    // Going to play instead of the end of the turn stops a run of computer turns once the game is
    // decided.
    return GameState::Play;
  }
  BringMapForward();
  // This is what chains computer sides: their moves are made at the start of `EndSideTurn`, so the
  // turn is ended at once. A human side, or a computer side without continuous play, gets the map
  // instead.
  if (gGame.continuousPlay && gGame.IsComputerRun(gGame.side)) return GameState::EndOfTurn;
  GiveMapToPlayer();
  return GameState::Play;
}

// The map was handed over while the turn was still starting; the admin points show once it is the player's.
void BeginTurn() {
  gGame.gameState = StartTurn();
  gFrontend->InvalidateWindow(kWindowTopBar);
}

void LeaveGame() {
  const WindowKey home = gEditorActive ? kWindowEditorMain : kWindowMainMenu;
  // Cleared first, so that the next call does not leave the game a second time.
  gGame.gameState = GameState::Play;
  gFrontend->ClosePanel(kWindowMap);
  gReturnScreen = home;
  CancelSelection();
  gFrontend->ClosePanel(kWindowTopBar);
  gFrontend->OpenPanel(kWindowTileBackground);
  gFrontend->OpenPanel(home);
  gFrontend->ClosePanel(kWindowTileBackground);
  gFrontend->InvalidateWindow(home);
}

}  // namespace

void RunGameState() {
  gFrontend->IdleInBackground();
  switch (gGame.gameState) {
    case GameState::EndRequested: PutAwayOrders(); break;
    case GameState::UploadPending: UploadOnceSummaryIsClosed(); break;
    case GameState::EndOfTurn:
      // Sets the next state itself through `HandOver`, so none is assigned here.
      EndSideTurn();
      gFrontend->FadeMusic(kMusicFadeMs);
      break;
    case GameState::TurnStart: BeginTurn(); break;
    case GameState::LeaveGame: LeaveGame(); break;
    case GameState::Play:
    case GameState::PbemSave: break;
  }
}

void EndSideTurn() {
  gFrontend->ReleaseCounterImages();
  ResetAiTurnValues();
  // Lets `StartTurn` pass straight on if the next side is the computer's.
  gGame.continuousPlay = true;
  FinishMoves();
  // The save belongs between these two steps: the old side's moves are complete, while the side
  // and turn used in its name are not yet changed.
  if (gPreLogisticsSave && !gGame.onlineGame) SaveBeforeLogistics();
  SwitchSides();
  RunNewSidesLogistics();
  HandOver();
}

void EndTurnAtOnce() {
  PutAwayOrders();
  EndSideTurn();
  // PBEM and online games end up in another state, and for them the next side's turn is not
  // started here.
  if (gGame.gameState == GameState::TurnStart) BeginTurn();
}

void AdvanceGameDate() {
  if (gGame.turn >= gGame.lastTurn) return;
  ++gGame.turn;
  gGame.day += kDaysPerTurn;
  const int monthLength = DaysInMonth(gGame.year, gGame.month);
  // One step of a month is enough, because a week is shorter than any month. June 28 becomes day
  // 35, and less June's 30 days that is July 5.
  if (gGame.day <= monthLength) return;
  gGame.day -= monthLength;
  if (++gGame.month > 12) {
    gGame.month = 1;
    ++gGame.year;
  }
}

}  // namespace qv
