#pragma once

#include <string_view>

#include "game/data/ids.h"

// What both turn drivers do around their phase lists.
namespace qv {

// Announces a phase in the progress window: the sub-step, then its text at the percentage.
void AnnounceAIPhase(int step, std::u16string_view text, int percent);
// Opens the computer's turn for the side: its battles get ground support and its ground-support counts start afresh,
// the side levels and the posture are chosen, every unit is valued, last turn's phase marks and order states are
// cleared, the units get their move allowances, the air bases support their groups and the HQs are taken to safety.
void BeginAITurn(Side side, std::u16string_view text);
// Closes it: the order states of the end of the turn, the ground-support report, the air commands and the air
// planning, and the air turn with its execution.
void FinishAITurn(Side side, std::u16string_view text);

}  // namespace qv
