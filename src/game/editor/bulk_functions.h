#pragma once

#include "game/data/ids.h"

// The editor's operations on the whole of a loaded scenario. They change the records only; the screen asks its
// questions before and rebuilds after.

namespace qv {

// Plays the logistics of every week from the process-from date up to the scenario's date, for both sides, then
// shortens the delays and withdrawal turns by the weeks played. Nothing when the date is not later.
void ProcessTurnsFromDate();
// Whether the main screen offers that: the process-from date is set and lies before the scenario's date. A
// process-from date that is not set yet becomes the scenario's date.
bool OffersProcessTurns();

// Drops every plane and every pilot without a group, and gives each air group its planes and pilots afresh.
void InitializeAirUnits();
// Settles the ports and rail yards of the side, and returns the trucks in use to the cities.
void InitRailAndPortValues(Side side);
// Moves each unit in play to the latest template of its upgrade chain that is available, and refills it.
void UpdateAllUnitObs();
// Gives each location on the playable map to the home side of its hex, then applies the dated changes of owner.
void ResetAllCityControl();
// Works out what each location's factories need of supply, resources, fuel and oil, and fills its stores to that.
void SetAllCitySupplyRequirements();
// Moves each factory on along its product's upgrade chain, and closes those whose last product has ended.
void UpgradeAllFactories();

// The rail of every hex outside the playable map is wrecked.
void DamageOffMapRail();
// The rail of every hex is whole.
void RepairAllRail();
// The parts of REMOVE UNITS, each asked for in turn.
void RemoveOnMapUnits();
void RemoveAirBaseUnits();
void RemoveUnitsInCities();
void DetachAirGroupsFromBases();
// Units in play that are neither on the playable map nor in an active theatre box, and their air groups, are
// switched off.
void RemoveOffMapUnits();
void RemoveAllForts();
void ClearAmphibiousAndAirborneData();
// Runs the weather of a year of weeks from the scenario's date, and returns to that date.
void GenerateYearOfWeather();
// The recorded opening moves.
void LoadRecordedScript();
void ClearRecordedScript();
void DisableRecordedScript();
// HQs that arrive after the scenario has ended give up their leaders.
void DetachLeadersInDelayedHqs();

}  // namespace qv
