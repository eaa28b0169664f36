#pragma once

#include <cstdint>

#include "engine/hex.h"
#include "game/ai/grids.h"

// Which of the side's units can reach a hex, and how dearly.
namespace qv {

// What the last reach search found, per hex: the cost (x 1,000) of going from there to its target on foot and
// motorized; 0 where it did not reach.
struct AIMoveFloodCell {
  std::int32_t foot = 0;
  std::int32_t motorized = 0;
};
extern MapGrid<AIMoveFloodCell> gAIMoveFlood;

}  // namespace qv
