// The report on ground-support air missions that closes the computer's turn, and small counts that other rules ask.
#pragma once

#include <cstdint>

#include "game/data/ids.h"

namespace qv {

// Appends the sorties, flak hits and damage of both sides' ground-support missions to the air execution log.
void WriteGroundSupportAirReport();
// True on a scenario map of fewer than 220 rows, where the supply-depot search takes its small-map paths.
bool TwelfthArmyGroupPathExists();
// The side's men: its disabled, its nations' manpower in the pools and on the way back to them, and the men of its
// arrived units other than forts, on the map, in a theatre box or at a city.
std::int32_t SideTotalManpower(Side side);

}  // namespace qv
