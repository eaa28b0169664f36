// The air base units of cities.
#pragma once

#include "game/data/ids.h"

namespace qv {

// Makes the city a new air base unit in place of any that it has, whose slot it takes over with `keepSlot`.
void NameAirBaseOrAirHq(Side side, CityId city, NationId nation, int status, bool keepSlot);
// Gives the city of a beachhead a small airfield; the unit that landed there, if any, lends it nation and HQ.
void CreateAirBaseForCity(CityId city, UnitId landingUnit = 0);
// The city has changed hands: its air groups flee or are lost, and the base goes to the new owner.
void CaptureAirBase(CityId city);
// Brings the city's air base unit into line with the city's owner, or removes it.
void RebuildCityAirBaseUnit(CityId city);

}  // namespace qv
