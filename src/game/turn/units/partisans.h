#pragma once

#include "game/data/ids.h"

// Resistance behind the Axis lines.

namespace qv {

// Lets unguarded hexes of the occupying side rise or lose their rail capacity. Only the Axis is affected.
void RunPartisanUprisings(Side side);
// How many of the four zones of France have been liberated.
int CountLiberatedZones();
// Marks in the hex mark grid the hexes that the side's units and home nations keep secure.
void BuildSecurityGrid(Side side);

}  // namespace qv
