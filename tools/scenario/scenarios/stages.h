#pragma once

#include "scenario/scenarios/scenario.h"

namespace qv {

// The stages of BuildScenario, in its order.
void ApplySettings(const Scenario& scenario);
void RaiseGroundForces(const Scenario& scenario);
void RaiseAirForces(const Scenario& scenario);
void FillPools(const Scenario& scenario);
void OpenDepots(const Scenario& scenario);
void MakeUnitsReady();
void SetVictoryConditions(const Scenario& scenario);
void ScheduleEvents(const Scenario& scenario);

// Gives a filled unit all the stocks that it needs, and a share of the trucks.
void IssueStocks(UnitId unit, int truckPercent);

}  // namespace qv
