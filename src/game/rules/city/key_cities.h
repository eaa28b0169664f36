// The cities that decide the war.
#pragma once

#include "game/data/ids.h"

namespace qv {

// True when the Axis no longer holds all five of its key cities.
bool Side1LostKeyCity();
// The side's victory points at the end if it keeps what it holds; at least 1.
int ProjectedVictoryPoints(Side side);

}  // namespace qv
