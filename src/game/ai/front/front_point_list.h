#pragma once

#include "game/data/ids.h"

// The front-point list of the side to move, traced afresh.
namespace qv {

// Rebuilds the list from the side's hexes along the front; `considerEnemyHexes` also weighs the enemy's side.
void RefreshFrontPointList(Side side, bool considerEnemyHexes);

}  // namespace qv
