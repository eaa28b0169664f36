// The pools of ships and trucks. Each Adjust function returns the new stock, so a delta of 0 reads it.
#pragma once

#include "game/data/ids.h"

namespace qv {

// The lowest element of a class, or 0.
ElementId FindElementType94();   // Transport ships.
ElementId FindElementType95();   // Cargo ships.
ElementId FindElementType96();   // Vehicles in repair.
ElementId FindElementType108();  // Trucks.
ElementId FindElementType109();  // Rail yards.
// Forgets those ids. Due whenever the element table is cleared, loaded or edited.
void ClearSpecialElementCache();

// The side's transport ships in a sea zone. Ships taken come back next turn unless `forGood`.
int AdjustType94Pool(Side side, int delta, int seaZone, bool forGood = false);
// The same for cargo ships.
int AdjustType95Pool(Side side, int delta, int seaZone, bool forGood = false);
// The side's trucks.
int AdjustType108Pool(Side side, int delta);
// The vehicles in repair in a nation's pool; 0 is the side's main nation.
int AdjustType96Pool(Side side, int delta, PoolId pool = 0);

// The trucks in the side's depots and theatre boxes.
int CountDepotTrucks(Side side);

}  // namespace qv
