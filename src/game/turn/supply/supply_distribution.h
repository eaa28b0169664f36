#pragma once

#include "game/data/ids.h"

// The weekly distribution of stocks, vehicles and replacements to the units.

namespace qv {

// Serves the side's units in passes, by priority and rising fill percentage.
void DistributeUnitSupply(Side side);
// Fills a unit in a theatre box towards `percent` of its needs from the box's stock.
void SupplyUnitInTheaterBox(UnitId unit, int percent);
// How well the unit's staff work goes this time: a small number, the higher the better.
int UnitAdminRoll(UnitId unit, bool withPreparation);
// Whether some line of the unit's TOE is filled to `percent` or less. Draws random numbers.
bool HasToeLineAtOrBelow(UnitId unit, int percent);
// Finds the unit a depot to trade elements with; false when none will. A good depot raises `percent`.
bool PickDepotForExcessReturn(UnitId unit, int& percent);

}  // namespace qv
