#pragma once

#include "game/data/ids.h"

// The weekly bookkeeping of depot trucks, ledgers and pools.

namespace qv {

// Clears the location ledger and enters the freight that the side's depots start the turn with.
void OpenFreightLedger(Side side);
// Clears the HQ freight table and enters what the side's units lack.
void RecordUnitNeedsAtPhaseStart(Side side);
// Fuels the trucks that the side's depots used, tops up depots that are short and returns surplus trucks.
void AdjustDepotTrucks(Side side);
// Returns the trucks used last turn to their depots, less those worn out.
void ApplySupplyTruckAttrition(Side side);
// The loads of fuel in the side's pool, cities and units. Reading the pool clamps it to its range.
int SideFuelTotal(Side side);
// Moves pooled aircraft to the pool of the nation that builds them.
void ReturnForeignAircraftToNationPools();
// Scraps part of the pooled elements that nothing uses any more.
void ScrapObsoletePools();
// Whether some TOE in force today lists the element.
bool IsElementInCurrentToe(ElementId element);
// Returns a share of the side's disabled men to the manpower pools; half as many die.
void RecoverDisabledManpower(Side side);
// Returns to the pools half of any stock that a unit holds far beyond its need.
void ReturnExcessUnitSupplies();

}  // namespace qv
