#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The set-ups around a computer turn's battle phases.
namespace qv {

// Chooses the side's assault HQs afresh, as many as the year allows and the admin points pay for.
void PickAssaultHQs(Side side);
// The side to move's nearest depot city to the hex that suits an HQ, nearer than `limit`; 0 for none.
CityId FindDepotCityForHQ(Hex hex, int limit);

}  // namespace qv
