#pragma once

#include "game/data/ids.h"

// The logistics phase's short rounds of the units and air groups.

namespace qv {

// A unit that stands on a hex is no longer at a city.
void ReleaseMapUnitsFromCities();
// Gives every unit in a theatre box the supply priority of that theatre.
void SetTheaterBoxSupplyPriorities();
// Releases the side's frozen units that have a supplied enemy combat unit within three hexes.
void ThawUnitsNearEnemy(Side side);
// Marks the German air bases as Luftwaffe units.
void MarkLuftwaffeAirBases();
// Takes out of play for two turns the air groups whose base or its city has changed hands.
void EvacuateLostAirBases();
void RemoveUnitsDisruption(Side side);
// From 1942, the panzer divisions absorb the panzer battalions attached to them.
void MergePanzerBattalions();
// Paratroops that wait at an air base with a target gain preparation; the side's other units lose theirs.
void UpdateAirbornePreparation(Side side);
// Takes back the trucks lent for one turn, and charges an admin point for each unit that keeps them for longer.
void RemoveTemporaryMotorization(Side side);
void RallyRoutedUnits(Side side);
// Forgets the miles that all air groups have flown, and which of the side's units have changed HQ.
void ClearTurnMarks(Side side);
// Sets `inSupply` of both sides' units where the supply trace reaches them.
void UpdateSupplyOfTracedUnits();

}  // namespace qv
