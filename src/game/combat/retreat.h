#pragma once

#include "game/data/ids.h"

// Retreat, rout and surrender, and the losses of being driven from a hex.

namespace qv {

struct hexUnitList_s;

enum class UnitStock { Supplies = 1, Ammo = 2, Fuel = 3 };

// Drives the listed units from the battle hex, the harder the higher the odds, and sets the battle's result.
void RetreatBeatenDefenders(hexUnitList_s& defenders, int odds);
// Moves the unit away from the battle hex. With nowhere to go it routs or, cut off and `pursued`, is destroyed.
void RetreatUnit(UnitId unit, bool pursued, int intensity);
// Takes from the unit and its attachments what one step of retreat costs. It does not move them.
void DisplaceUnit(UnitId unit, int intensity);
// The unit loses a tenth of a stock, or half when its nerve fails. Answers the pounds lost.
int LeaveStockBehind(UnitId unit, UnitStock stock);
// The same, answering the pounds that the enemy gains.
int AbandonUnitStock(UnitId unit, UnitStock stock);
// Scatters an airborne unit that failed to take its hex onto a neighbour, or destroys it.
void RetreatFailedAirborneLanding(UnitId unit);
// Whether the unit has nothing left that will stand. May draw a random number.
bool IsUnitShattered(UnitId unit);
// Whether the unit has neither a friendly hex beside it nor a port to leave by.
bool IsUnitCutOff(UnitId unit);

}  // namespace qv
