#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Play the whole turn of a computer-run side.
void RunAxisAI();
void RunSovietAI();
// Resets the computer's working values before its turn.
void ResetAiTurnValues();
// Stores the computer's opening values at the start of a scenario.
void InitAiOpeningValues();
// Works out the plan of a computer-run side afresh.
void PrepareComputerSidePlan();
// Lets the computer take note of the battle just fought.
void ApplyAIBattleAftermath();
// Plays the recorded opening moves, once, on turn 1.
void PlayRecordedScriptOnce();
// Marks the path between two hexes of an order script in the mark grid; false when there is none.
bool MarkScriptPath(Hex from, Hex to);
// Scrolls to a hex and pauses there, if the player has asked to follow the action.
void ShowActionHex(Hex hex);

// Manages a human player's air force for one turn.
void RunAirAIAssist(Side side);
// Places a human player's depots for one turn, for admin points.
void RunDepotAIAssist(Side side);
// Takes the Soviet units out of reserve status before the invasion, and says how many.
void ReleaseSovietReservesAtStart();

}  // namespace qv
