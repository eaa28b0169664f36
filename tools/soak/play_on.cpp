/*
 * Empties both tables of sudden-end levels in gVictoryConditions, leaving its other members
 * untouched.
 */
#include "soak/play_on.h"

#include "game/turn/victory/victory_conditions.h"

namespace qv::soak {

void SetAsideDatedSuddenEnds() {
  gVictoryConditions.suddenVictoryLevels.clear();
  gVictoryConditions.axisSuddenLosses.clear();
}

}  // namespace qv::soak
