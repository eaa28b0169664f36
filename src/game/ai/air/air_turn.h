#pragma once

// The air turn of the computer-run side to move: its directives and missions.
namespace qv {

void RunAIAirTurn();

}  // namespace qv
