#pragma once

#include "engine/hex.h"

// The fronts that the computer gathers for an assault.
namespace qv {

// Whether the hex lies amid swamp or forest, where a line is not worth its units.
bool IsSwampOrForestCluster(Hex hex);

}  // namespace qv
