#pragma once

// Passes over the tables after a load, which rebuild derived links and mend what a file left inconsistent. Those that
// change something a player would notice say so in the log. For the air groups see air_repairs.h.

namespace qv {

// A production run with a last year but no last month ends with that year.
void FillInLastMonths();
// Points every city at its air base unit.
void RelinkCityAirBases();
// Points every leader at the unit that names him.
void RebuildLeaderUnitLinks();
// Draws again the enemy's estimates of combat values that are below half the truth.
void RefreshUnitStrengthHistory();
// Gives a campaign that has none the front values of its year.
void SetHistoricalFrontValues();
// Draws the morale, experience and damage of the Soviet units in a game that starts with the invasion.
void SetupEarlySovietUnits();
// Makes the factory record of every city slot that has none.
void AddMissingFactories();
// Removes the scheduled transfers between the map and a reserve box, which are for the player to order.
void PruneReserveBoxTransfers();
void MoveUnitsOffWaterHexes();
// Takes off the list of assault HQs those that cannot be one.
void ValidateAiObjectiveHqs();

}  // namespace qv
