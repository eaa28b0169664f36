#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/rules/move/path_search.h"

// The searches by which the computer reads its front.
namespace qv {

// The way along the side to move's line from start to goal, goal first and the start last, hugging the hexes that
// face the enemy. The number of hexes; 0 or below for none.
int TraceFrontLinePath(Hex start, Hex goal, HexPath* path);

}  // namespace qv
