#pragma once

#include <optional>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Stepping from one unit of the side in play to another.

// The next hex that holds units of the side, column by column and round the map limits; `from` itself comes last.
std::optional<Hex> FindAdjacentUnitHex(Hex from, bool previous);

enum class ChainStep { Up, Down, Previous, Next };
// The HQ, the first subordinate, or the neighbour under the same HQ, of the first marked unit of the selected stack
// that has one standing on the map; else 0.
UnitId StepThroughCommandChain(ChainStep step);

}  // namespace qv
