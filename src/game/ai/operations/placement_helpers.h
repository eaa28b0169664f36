#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Garrisons of the Soviet key cities, and the HQs' construction units brought up behind the front.
namespace qv {

void GarrisonSovietKeyCities();
int PlaceHqKind6UnitsNearFront(Side side);

// Whether the hex may carry a point of the side to move's front line.
bool IsHexFitForFrontPoint(Hex hex);

}  // namespace qv
