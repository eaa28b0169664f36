// Deliveries inside the theatre boxes, which have a stock of freight and trucks in place of depots.
#pragma once

#include "game/data/ids.h"

namespace qv {

// What stands for the box among the depots of a unit's supply record.
constexpr int BoxDepotCode(BoxId box) { return 1'300'000 + box; }

// Pays from the stock of the unit's box for replacements. Answers their freight, or 0 when the stock is short.
int ShipElementsInBox(UnitId unit, ElementId element, int count);
// Charges the boxes of the side to move for the fuel, ammunition and supplies of their air groups.
void SupplyAirGroupsInTheaterBoxes();

}  // namespace qv
