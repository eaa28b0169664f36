// The computer's air phase: the week's air execution and the logistics steps that follow it.
#pragma once

namespace qv {

// Flies the week's directives of the side to move and settles interdiction, resupply, offsets and supply after
// them, once a turn; a second call in the same turn does nothing.
void RunAIAirTurn();

}  // namespace qv
