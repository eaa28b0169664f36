#pragma once

#include <cstdint>

#include "game/data/table.h"

namespace qv {

template <class T>
using PlanningGrid = Grid<T, 379, 355>;

// Scratch marks of the computer's plans, such as the hexes that it is moving into.
extern PlanningGrid<std::uint8_t> gAIMarkGrid;
// Each side's reach over a hex, as the computer last worked it out.
extern PlanningGrid<SidePair<std::uint16_t>> gAIInfluence;
// What FloodHexGridFrom found: 0 where it did not reach, and less the nearer a source is.
extern PlanningGrid<std::int32_t> gAINetworkGrid;

}  // namespace qv
