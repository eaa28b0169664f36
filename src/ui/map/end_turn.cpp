/*
 * Handles the end-turn command, which does different things as the turn goes on: it switches sides
 * in a finished game, toggles planning in the editor, offers the air phase while that is still to
 * come, and otherwise offers to end the turn. An online game still in play first opens the turn
 * bar, whose button enters at `RunEndTurnSteps`. Ending a turn only sets a requested state once
 * the player agrees.
 */
#include "ui/map/end_turn.h"

#include "engine/gui/panels.h"
#include "engine/scoped_value.h"
#include "game/ai/computer_turn.h"
#include "game/air/aog/selection.h"
#include "game/air/missions.h"
#include "game/data/game_record.h"
#include "game/rules/fronts/garrisons.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "ui/air/air_task_views.h"
#include "ui/air/directive_editor.h"
#include "ui/dialogs/message_box.h"
#include "ui/map/map_modes.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

constexpr int kAdminPointsForDepotWarning = 5;

void RunAirAssistIfWanted() {
  // No help for a game just loaded, in the editor or during a computer's turn.
  if (gJustLoaded || gEditorActive || gGame.computerTurnActive || gGame.IsComputerRun(gGame.side)) return;
  if (gGame.SharedOptions().autoAirAssist != 0) RunAirAIAssist(gGame.side);
}

void ToggleEditorAirPlanning() {
  // With generic data loaded this always leads to `Move`; other map modes are left alone.
  if (gGenericDataLoaded || gGame.mapMode == MapMode::AirPlanning) {
    gGame.airPhaseDone = true;
    gGame.mapMode = MapMode::Move;
  } else if (gGame.mapMode == MapMode::Move) {
    gGame.airPhaseDone = false;
    gGame.mapMode = MapMode::AirPlanning;
  }
}

void OfferAirPhase() {
  if (!ShowMessage(u"Execute Air Directives?")) return;
  // The phase takes the player off the directive screen; a draft left open there was never made a directive.
  CloseAirDirectiveScreen();
  RunAirAssistIfWanted();
  RunAirPhase();
  // Cleared last, since `RunAirAssistIfWanted` reads it: the first air phase after loading runs
  // without the assist.
  gJustLoaded = false;
}

bool ConfirmEndOfTurn() {
  // The depot question needs at least 5 points left, no depot assist this turn and the preference
  // switched on.
  const bool depotsNeglected = gGame.adminPoints[gGame.side] >= kAdminPointsForDepotWarning && !gDepotAssistUsed &&
                               gGame.depotAssistRuns == 0 && gPreferences.showDepotWarning != 0;
  return ShowMessage(depotsNeglected ? u"End Turn Without AI Depot Management ?" : u"End Your Turn ?");
}

void OfferEndOfTurn() {
  gCurrentScreen = gReturnScreen = kWindowMap;
  ClosePanel(kWindowSaveGame);
  ClosePanel(kWindowLoadGame);
  {
    // Restored on leaving the block, also when the player declines; the turn's counters are then
    // still untouched.
    const ScopedValue asking(gEndTurnPromptOpen, true);
    if (gGame.side == kSideAxis) BuildWesternRegionTable();
    if (!ConfirmEndOfTurn()) return;
    RunAirAssistIfWanted();
  }
  gGame.collectingAirMissions = false;
  gGame.depotAssistRuns = 0;
  gDepotAssistUsed = false;
  ResetTurnUiState();
}

}  // namespace

void EndTurnCommand() {
  if (IsMapBusy()) return;
  if (gGame.onlineGame && !gGame.gameOver && !gServerGameFinished) {
    OpenPanel(kWindowTopBar);
    OpenScreenOverMap(kWindowTurnBar, false);
  } else {
    RunEndTurnSteps();
  }
}

void RunEndTurnSteps() {
  if ((gGame.gameOver && !gGame.onlineGame) || gServerGameFinished) {
    // A finished game has no turn to end, so the command just changes the side.
    gGame.side = static_cast<std::int16_t>(OtherSide(gGame.side));
    InvalidateTerrainBatches();
  } else if (gEditorActive) {
    ToggleEditorAirPlanning();
  } else if (!gGame.airPhaseDone && (gGame.onlineGame || !gGame.IsComputerRun(gGame.side))) {
    OfferAirPhase();
  } else {
    OfferEndOfTurn();
  }
  RefreshMapAndBar();
}

void ResetTurnUiState() {
  // The AOGs the player looked at are this side's; the next one starts with none.
  ClearAirDivSelection();
  // The next side plans its directives again rather than pick them for the summary.
  gGame.showDirectiveResults = false;
  gSummaryMarkedDirective = 0;
  ResetMapSelection();
  gGame.gameState = GameState::EndRequested;
}

}  // namespace qv
