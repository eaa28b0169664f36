// This turn's losses in one phase slot, 1 to 6, or with slot 0 in all of them.
#pragma once

#include "game/data/ids.h"

namespace qv {

// The side's aircraft of one type, such as fighters.
int AircraftTypeLosses(int aircraftType, Side side, int slot);
// The aircraft of one model.
int AircraftLosses(AircraftId aircraft, int slot);
// The elements of one kind; the side matters only for trucks.
int GroundElementLosses(ElementId element, Side side, int slot);

}  // namespace qv
