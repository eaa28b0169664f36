// Handing out support units to HQs.
#pragma once

#include <string_view>

#include "game/data/ids.h"

namespace qv {

// Passes the side's support units up and down the chain of command towards each HQ's support level.
void MoveSupportUnits(Side side);

// Attaches a spare unit of the template (0: the one named) to the HQ, or builds one if allowed; 0 when neither.
UnitId ProvideSovietSupportUnit(UnitId hq, std::string_view toeName, ToeId toe, bool allowBuild);
// From 1943, provides the HQ with the armour that the pools can equip.
void ProvideSovietTankSupport(UnitId hq);
// From 1943, provides the artillery and engineers for an HQ of that kind. Returns the result of the last request.
UnitId ProvideSovietArtillerySupport(UnitId hq, int kind);

// How plentiful the nation's elements of a class are: their pools, weighed against the slots that use them.
int ElementAvailabilityScore(int elementClass, NationId nation);

}  // namespace qv
