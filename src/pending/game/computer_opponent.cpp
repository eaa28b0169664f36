// Stands in for the computer opponent and the assists: a computer-run side sees to its air force and passes.
#include "engine/scoped_value.h"
#include "game/ai/air/air_turn.h"
#include "game/ai/computer_turn.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/data/game_record.h"
#include "game/log/messages.h"
#include "game/turn/phase_progress.h"

namespace qv {
namespace {

void Pass() {
  const ScopedValue playing(gGame.computerTurnActive, true);
  ShowPhaseProgress(u"The computer passes", 100);
  RunAIAirTurn();
}

}  // namespace

void RunAxisAI() { Pass(); }
void RunSovietAI() { Pass(); }
void ResetAiTurnValues() {
  ClearPlanningState();
  ResetAITurnState();
  ClearFrontPicture();
}

void InitAiOpeningValues() {}
void ApplyAIBattleAftermath() {}
void PlayRecordedScriptOnce() {}

}  // namespace qv
