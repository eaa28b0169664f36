#include "game/ai/air/air_turn.h"

#include "game/air/detection.h"
#include "game/air/execution_progress.h"
#include "game/air/missions.h"
#include "game/data/game_record.h"
#include "game/data/stat_counters.h"
#include "game/frontend.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/supply/supply_trace.h"
#include "game/state/selection.h"
#include "game/turn/supply/supply_draws.h"
#include "game/turn/turn_logs.h"
#include "game/turn/units/offset_moves.h"
#include "game/window_keys.h"

namespace qv {
namespace {

// The air execution window's bar stands at the percentage once all steps are done.
void ShowAirTurnProgress(int percent) {
  gAirExecutionProgress.stepsPlanned = 100;
  gAirExecutionProgress.stepsDone = percent;
  gFrontend->InvalidateWindow(kWindowTopBar);
  gFrontend->InvalidateWindow(kWindowAirExecution);
  gFrontend->RedrawAllWindows();
}

void SettleAfterAirExecution(Side side) {
  ResupplyLowUnits(OtherSide(side));
  gFrontend->KeepAlive();
  SettleHexInterdiction(side);
  gFrontend->KeepAlive();
  SettleWaterInterdiction(side);
  gFrontend->KeepAlive();
  ApplySeaInterdiction();
  gFrontend->KeepAlive();
  AutoOffsetMoves();
}

}  // namespace

void RunAIAirTurn() {
  if (gGame.airPhaseDone) return;
  const Side side = gGame.side;
  gGame.mapMode = MapMode::AirExecution;
  gSelectedAirDirective = 0;
  RunAirExecution(side);
  ShowAirTurnProgress(98);
  SettleAfterAirExecution(side);
  ShowAirTurnProgress(99);
  // The trace reads the map as the move phase sees it; the hex values come from the air phase's view.
  gGame.mapMode = MapMode::Move;
  TraceSupplyNetwork();
  gGame.mapMode = MapMode::AirExecution;
  ApplyHexValuesToUnits(side);
  ShowAirTurnProgress(100);
  WriteAirExecLogFile();
  gGame.mapMode = MapMode::Move;
  ClearTurnStatistics();
  gGame.airPhaseDone = true;
  gFrontend->ClosePanel(kWindowAirDirectiveSummary);
  gFrontend->ClosePanel(kWindowAirExecution);
  gFrontend->OpenPanel(kWindowTopBar);
  gFrontend->OpenPanel(kWindowMap);
}

}  // namespace qv
