#pragma once

#include <string_view>

#include "game/data/ids.h"

// What both turn drivers do around their phase lists.
namespace qv {

// Announces a phase in the progress window: the sub-step, then its text at the percentage.
void AnnounceAIPhase(int step, std::u16string_view text, int percent);
// Opens the computer's turn for the side: its battles get ground support, the posture is chosen, every unit is
// valued and last turn's phase marks and order states are cleared.
void BeginAITurn(Side side, std::u16string_view text);
// The side's air week: its AOG tree, the groups handed to the fronts, their states, the AOGs' moves and the
// directives.
void PlanComputerAirWeek(Side side);
// Closes it: the order states of the end of the turn, the ground-support report, the air turn and its execution.
void FinishAITurn(Side side, std::u16string_view text);

}  // namespace qv
