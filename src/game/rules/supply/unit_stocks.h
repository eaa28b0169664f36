// The supplies, fuel and ammunition that units hold, in pounds.
#pragma once

#include <cstdint>

#include "game/data/ids.h"

namespace qv {

enum class StockKind { Supply = 0, Fuel = 3, Ammo = 6 };

// Ships supply or fuel to the unit's depot or, failing that, tops up the cities on the network. Returns the city to
// draw from, or 0.
CityId DrawStockForUnit(UnitId unit, StockKind kind, int amount);
// The value scaled by the unit's lack of fuel and ammunition, down to half.
float ScaleBySupplyShortage(UnitId unit, float value);
// Gives two new parts of a unit one `parts`-th of its stocks and needs each.
void SplitUnitSupplies(UnitId from, UnitId first, UnitId second, int parts);
// Adds the logistics records of two units to that of the unit that absorbs them.
void CombineLogistics(UnitId into, UnitId from, UnitId other);

// Totals over the side's units on the map and in theatre boxes.
std::int64_t SideUnitStocks(Side side, StockKind kind);
std::int64_t SideUnitNeeds(Side side, StockKind kind);

}  // namespace qv
