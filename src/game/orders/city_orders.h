#pragma once

#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"

// The units that serve at a city.

namespace qv {

struct CityUnits {
  std::vector<UnitId> airBases;
  std::vector<UnitId> naval;
  std::vector<UnitId> others;
};

// By rising id. Those of the others that are attached by `atCity` lose any position of their own.
CityUnits GatherCityUnits(CityId city);
// Returns an attached unit to its HQ or to the national reserve, or tells the player why not.
void ReleaseCityUnit(UnitId unit);
// The highest ground HQ of an army group or an army in the hex; 0 when none.
UnitId FindCityHqInHex(Hex hex);

}  // namespace qv
