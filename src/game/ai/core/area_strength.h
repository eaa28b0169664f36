#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// How strongly a hex is held, as the computer sees it.
namespace qv {

// The defence values of the controller's combat units in a hex; a city fort counts the units attached to it.
int HexOwnerAIStrength(Hex hex);
// That of the hex and its six neighbours together, / 200.
int HexAreaStrength(Hex hex);
// That of the side's units on the hex and on its neighbours, where the side holds them, / 100.
int HexClusterOwnerStrength(Hex hex, Side side);
// Whether a land neighbour on the map carries a front point.
bool HasMarkedLandNeighbour(Hex hex);

}  // namespace qv
