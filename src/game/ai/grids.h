#pragma once

#include <cstdint>

#include "game/data/hex_map.h"

// The computer opponent's maps of the running turn, one cell a hex of the map. None of it is saved. The computer
// reads the supply trace (gSupplyTrace) as the reach of the side's network: positive on the network, in thousands
// of cost units, so value / 1000 is the hex's network distance.
namespace qv {

// Scratch marks of the computer's plans, such as the hexes that it is moving into.
extern MapGrid<std::uint8_t> gAIMarkGrid;
// The mark of a hex on a chosen route.
inline constexpr std::uint8_t kAIRouteMark = 'N';
// A cell of the cost searches and of the spreading of influence.
struct AIPathCell {
  std::int32_t budget = 0;  // the best remaining allowance found so far; 0 not reached
  std::int32_t from = 0;    // scratch of the searches
  std::int32_t extra = 0;
};
extern MapGrid<AIPathCell> gAIPathGrid;
// The front point (an index into gFrontPoints) that lies on a hex; 0 for none.
extern MapGrid<std::int16_t> gAITargetGrid;
// Each side's reach over a hex, as the computer last worked it out. Additions wrap at 16 bits.
extern MapGrid<SidePair<std::uint16_t>> gAIInfluence;
// How the enemy's influence weighs when influence spreads: 2 normally; from 10 on each unit spreads at factor 1.
extern int gAIInfluenceMode;
// What FloodHexGridFrom found: 0 where it did not reach, and less the nearer a source is.
extern MapGrid<std::int32_t> gAINetworkGrid;
// The hexes known to be closed to the side to move for this turn.
extern MapGrid<bool> gAINoGoCache;

// Whether both sides had forces in the Crimea when the computer's turn began.
extern bool gCrimeaContested;

// Resets all of the above.
void ClearPlanningState();

}  // namespace qv
