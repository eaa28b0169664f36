#pragma once

#include "game/data/ids.h"

// The middle of the logistics phase: freight to the depots, supply to the units, production.

namespace qv {

// Runs the side's supply and production steps in order.
void RunSupplyAndProductionPhase(Side side);
// Clears every location's network number and its depot decision of the turn.
void ClearLocationTurnCounters();

}  // namespace qv
