#pragma once

#include <cstdint>

#include "game/data/hex_map.h"

// The computer opponent's working state. None of it is saved.
namespace qv {

// Scratch marks of the computer's plans, such as the hexes that it is moving into.
extern MapGrid<std::uint8_t> gAIMarkGrid;
// Each side's reach over a hex, as the computer last worked it out.
extern MapGrid<SidePair<std::uint16_t>> gAIInfluence;
// What FloodHexGridFrom found: 0 where it did not reach, and less the nearer a source is.
extern MapGrid<std::int32_t> gAINetworkGrid;
// The hexes known to be closed to the side to move for this turn.
extern MapGrid<bool> gAINoGoCache;

// How boldly the computer plays the running turn: 0 on the defensive, up to 8.
extern int gAIPosture;
// Whether both sides had forces in the Crimea when the computer's turn began.
extern bool gCrimeaContested;

// Resets all of the above.
void ClearPlanningState();

}  // namespace qv
