/*
 * Defines the global game record; clearing its lists also resets their hexes and targets.
 */
#include "game/data/game_record.h"

namespace qv {

game_s gGame;

void game_s::ClearUnitLists() {
  selectedStack.Clear();
  battleAttackers.Clear();
  battleDefenders.Clear();
  transportStack.Clear();
}

}  // namespace qv
