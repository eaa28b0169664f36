#pragma once

#include "game/data/ids.h"
#include "ui/map/zoom.h"

namespace qv {

// The state of a city's air base as the side in play sees it, 0 to 6: its stocks with `supplyView`, else its use.
int AirBaseStatusCode(CityId city, bool supplyView);
// Drawn over the state's symbol while the base holds more than it can support.
inline constexpr int kAirBaseOverloadedLook = 7;
// The slot of a look, a state or kAirBaseOverloadedLook, for the city's air base. The sheet has three sizes of base;
// a larger stored size draws as the largest, none as the smallest.
int AirBaseSymbol(CityId city, CounterSize size, int look);
// The slot of the symbol for that state and the base's size.
int AirBaseStatusImage(UnitId base, CounterSize size, bool supplyView);
// The base's state symbol at (x, y), with the overload mark over it while it holds more than it can support.
void AddAirBaseStatusSymbol(UnitId base, int x, int y, int placement);
// Two small icons with "/" between them, 40 pixels wide, in the current font.
void AddIconRatio(int x, int y, int upperImage, int lowerImage, int placement);
// Adds a base's row of an air list: its state, name, use and support.
void DrawAirBaseStatus(UnitId base, int x, int y, bool scrolled);

}  // namespace qv
