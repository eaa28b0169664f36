#pragma once

#include <vector>

#include "game/data/ids.h"

// The support units that can be assigned to a unit or a city.
namespace qv {

// Those held by the unit and the HQs above it: by template type, then up the chain of command.
std::vector<UnitId> SupportCandidatesFor(UnitId target);

struct CitySupportCandidate {
  UnitId unit = 0;
  int range = 0;  // hexes from its HQ, or from the city where it serves
};
// The anti-aircraft or the construction units of the side to move, by that template type.
std::vector<CitySupportCandidate> SupportCandidatesForCity(CityId city, int toeType);

}  // namespace qv
