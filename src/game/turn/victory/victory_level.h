#pragma once

#include "game/turn/victory/victory_points.h"
#include "game/turn/victory/victory_rules.h"

namespace qv {

// The result that two point totals give in a short scenario; in any other game, FinalVictoryLevel.
VictoryLevel VictoryLevelFromPoints(int axisPoints, int sovietPoints);
// The score as the screens show it, with no total below 0.
VpCalculator CurrentScore();
// The result if the game ended now.
VictoryLevel CurrentVictoryLevel();

}  // namespace qv
