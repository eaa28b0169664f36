#pragma once

#include "game/data/ids.h"

// Reinforcements, thawing and everything else that counts down to a date.

namespace qv {

// Counts down the side's units, air groups, factories and pilots, and brings in those whose time has come.
void ProcessArrivalsAndFrozenUnits(Side side);
// Brings the unit into play under a suitable HQ. `fromBox` is the theatre box that it comes from, or 0.
void PlaceArrivingUnit(UnitId unit, BoxId fromBox);
// In a campaign, charges the truck pool for a new unit's trucks.
void TakeArrivalTrucks(UnitId unit);
// The highest HQ on the map of the unit's own nation, else its side's high command.
UnitId FindHighCommandHq(UnitId unit);
// Closes the turn's arrivals. Units act as soon as they are placed, so it finds nothing to do.
void ActivateUnits(Side side);
// The side's units that arrived this turn.
int CountArrivedUnits(Side side);
// The side's air groups that arrived this turn.
int CountArrivedAirGroups(Side side);

}  // namespace qv
