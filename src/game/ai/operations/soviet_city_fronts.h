#pragma once

#include "game/data/ids.h"

// The Soviet fronts around cities, and the pull-back of units from exposed hexes.
namespace qv {

void OrganizeSovietCityFronts();
void OrganizeLeningradFront();
void PullExposedUnitsBack(Side side);

}  // namespace qv
