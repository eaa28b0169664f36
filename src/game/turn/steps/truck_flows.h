#pragma once

#include "game/data/ids.h"

// Where the truck pools gain from, outside production and the freight network.

namespace qv {

// The trucks that made last turn's deliveries in the side's theatre boxes are free again.
void ReturnUsedTrucksToBoxes(Side side);
// A quarter of the trucks in the side's theatre boxes go back to its pool.
void ReturnBoxTrucksToPool(Side side);
// Calls up civilian trucks in the first weeks of the war.
void MobilizeSovietTrucks();
// The Western Allies keep their trucks in the British pool.
void GatherWesternAlliedTrucks();
// Takes in the trucks of the side's static units and of its connected cities that have no depot.
void ReturnIdleTrucksToPool(Side side);
// Returns a share of the side's damaged trucks to service, and logs it.
void RepairDamagedTrucks(Side side);

}  // namespace qv
