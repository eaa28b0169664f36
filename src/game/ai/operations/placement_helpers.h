#pragma once

#include "game/data/ids.h"

// Garrisons of the Soviet key cities, and the HQs' construction units brought up behind the front.
namespace qv {

void GarrisonSovietKeyCities();
int PlaceHqKind6UnitsNearFront(Side side);

}  // namespace qv
