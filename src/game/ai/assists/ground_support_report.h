#include <cstdint>
#include "game/data/ids.h"
#pragma once

// The report of the ground support flown in the computer's battles, written at the end of its turn.
namespace qv {

void WriteGroundSupportAirReport();

// True on a scenario map of fewer than 220 rows, where the supply-depot search takes its small-map paths.
bool TwelfthArmyGroupPathExists();
// The side's men: its disabled, its nations' manpower in the pools and on the way back to them, and the men of its
// arrived units other than forts, on the map, in a theatre box or at a city.
std::int32_t SideTotalManpower(Side side);

}  // namespace qv
