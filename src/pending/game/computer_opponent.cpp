// Stands in for the computer's opening values, its plan for a side handed over, its note of a battle, the recorded
// opening script and the assists.
#include "game/ai/computer_turn.h"
#include "game/data/game_record.h"
#include "game/log/messages.h"

namespace qv {
void InitAiOpeningValues() {}
void PrepareComputerSidePlan() {}
void PlayRecordedScriptOnce() {}

// Silent under the option that runs it before every air phase; only the player's own request gets an answer.
void RunAirAIAssist(Side /*side*/) {
  if (gGame.SharedOptions().autoAirAssist != 0) return;
  ShowTimedMessage(u"The AI air assist is not available in this version.");
}

void RunDepotAIAssist(Side /*side*/) { ShowTimedMessage(u"AI depot management is not available in this version."); }

}  // namespace qv
