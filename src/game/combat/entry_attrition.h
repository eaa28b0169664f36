#pragma once

#include "game/data/ids.h"

// What it costs a unit to move, or to go into battle.

namespace qv {

// Charges the fuel, supplies, trucks, fatigue and breakdowns of spending the move points. False, charging nothing,
// when the unit is at sea or cannot detrain.
bool ReserveActivationCheck(UnitId unit, int movePoints, bool withAttached);
// The same for a support unit that travels `distance`.
void RollSupportVehicleLoss(UnitId unit, int distance);
// Disrupts a unit that fights in the deep snow of the first winter.
void ApplyFirstWinterDisruption(UnitId unit);
// Disrupts the short-ranged elements of a unit that attacks across water.
void ApplyRiverCrossingDisruption(UnitId unit, int hexsideCost);

}  // namespace qv
