// Straight-line distances, in tenths of a hex.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

double HexDistance(Hex from, Hex to);
double UnitDistanceTenths(UnitId first, UnitId second);
double UnitToHexDistanceTenths(UnitId unit, Hex hex);

}  // namespace qv
