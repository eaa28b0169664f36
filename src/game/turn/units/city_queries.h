#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Small questions about cities and regions.

namespace qv {

// The nearest depot of the unit's side, or 0.
CityId NearestOwnDepotCity(UnitId unit);
// The city's first empty factory slot, or -1.
int FirstFreeFactorySlot(CityId city);
// The factories that build the model from which this one is converted.
int CountFactoriesOfImportSource(AircraftId aircraft);
// How well a western key city is garrisoned, in percent; -1 for another Axis city, -2 for one that is not Axis.
int WesternRegionCityGarrisonPct(CityId city);
// Whether the Axis holds no land in the northern, the middle and the south-eastern of the three island areas; in the
// middle one a hex of land with no land next to it does not count.
bool AxisClearedFromBoxA();
bool AxisClearedFromBoxB();
bool AxisClearedFromBoxC();
// Whether the hex is city, urban or heavy urban terrain.
bool IsTownHex(Hex hex);
// Whether a town or two levels of forts shelter the troops in the hex from the winter.
bool HexGivesWinterShelter(Hex hex);

}  // namespace qv
