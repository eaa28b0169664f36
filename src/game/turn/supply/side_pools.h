#pragma once

#include "game/data/ids.h"

// Each side's stocks of supply, fuel, oil, resources and trucks that lie at no location.

namespace qv {

// Each adds `delta` (0 only reads) and answers the new stock in loads, kept within 0..300,000,000.
int AdjustSupplyPool(Side side, int delta);
int AdjustFuelPool(Side side, int delta);
int AdjustOilPool(Side side, int delta);
int AdjustResourcePool(Side side, int delta);

// Adds the trucks to the side's pool; a count outside 0..99,999 is ignored.
void ReturnTrucksToPool(int count, Side side);
// Takes the trucks from the side's pool; false, taking none, when it is short or the count is outside 0..99,999.
bool TakeTrucksFromPool(int count, Side side);

}  // namespace qv
