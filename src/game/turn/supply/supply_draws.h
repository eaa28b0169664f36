#pragma once

#include "game/data/ids.h"

// Stocks drawn on demand between logistics phases, and what a shortage costs a unit.

namespace qv {

// Draws ammunition from the unit's depot.
void DrawSupplyForUnit(UnitId unit);
// Draws `percent` of the fuel that the unit lacks; `fromOtherSide` takes one shipment from the waiting side's pool.
void DrawFuelForUnit(UnitId unit, bool fromOtherSide = false, int percent = 20);
// Draws a fifth of the unit's supply need and answers the pounds of the last shipment.
int TopUpSupplyForUnit(UnitId unit, bool fromOtherSide = false);
// Lets the side's units that are below half their ammunition draw more, by priority.
void ResupplyLowUnits(Side side);
// Shares the city's freight among its owner's units on and beside it.
void ResupplyUnitsAtCity(CityId city);
// The move points that the unit's fuel, supplies and vehicles allow. A unit that is low draws first.
int ComputeSupplyMovePoints(UnitId unit);
// `value` reduced for the vehicles that the unit lacks; with `atBattleHex`, not while it stands on the battle hex.
int ScaleByUnitSupply(UnitId unit, int value, bool atBattleHex);

}  // namespace qv
