/*
 * Brackets the phases of a computer turn. BeginAITurn resets the shared support counts and posture
 * floor, then sets posture, unit strengths, order states and move allowances; FinishAITurn updates
 * the order states again, writes the support report and runs the air turn. ResetAiTurnValues
 * clears the planning data separately.
 */
#include "game/ai/operations/turn_progress.h"

#include "game/ai/air/air_command_organisation.h"
#include "game/ai/air/air_turn.h"
#include "game/ai/assists/air_assist.h"
#include "game/ai/assists/ground_support_report.h"
#include "game/ai/computer_turn.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/operations/command_upkeep.h"
#include "game/ai/operations/hq_safety.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/ai/operations/unit_status_upkeep.h"
#include "game/ai/unit_values.h"
#include "game/air/war/support_counts.h"
#include "game/data/game_record.h"
#include "game/turn/phase_progress.h"

namespace qv {

void ResetAiTurnValues() {
  ClearPlanningState();
  ResetAITurnState();
  ClearFrontPicture();
}

void AnnounceAIPhase(int step, std::u16string_view text, int percent) {
  SetAIProgressStep(step);
  ShowPhaseProgress(text, percent);
}

void BeginAITurn(Side side, std::u16string_view text) {
  gAIAttackContext = AIAttackContext::Phases;
  gGroundSupportAirCounts = {};
  gGame.groundSupport[side] = true;
  AnnounceAIPhase(0, text, 1);
  // The floor goes back to 0 before SetAIPosture, so no value from an earlier turn is left when
  // the posture is chosen.
  gAIPostureFloor = 0;
  SetComputerSideLevels();
  SetAIPosture(side);
  ComputeAIUnitStrengths();
  ClearAIOrderStates(side);
  RefreshAIOrderStates(side);
  if (side == kSideAxis) {
    RestoreAxisMoveAllowances();
  } else {
    RestoreSovietMoveAllowances();
  }
  BoostMoveAllowanceBehindLine();
  EnableAutoSupportForAirBases(side);
}

void FinishAITurn(Side side, std::u16string_view text) {
  RefreshUnitAIStatesEndOfTurn(side);
  // Written before the air turn below, so the report is finished before new air missions run.
  WriteGroundSupportAirReport();
  SetAIProgressStep(90);
  ResetAirGroupsOfProfile8(side);
  OrganizeAIAirCommands(side);
  PlanAIAirForces(side);
  RunAIAirTurn();
  AnnounceAIPhase(99, text, 100);
}

}  // namespace qv
