/*
 * Clears the per-turn counters of every box, whichever side is given, before combat, recovery and
 * air upkeep run for that side.
 */
#include "game/theatre/box_turn.h"

#include "game/theatre/theater_box.h"

namespace qv {

void RunTheaterBoxTurn(Side side) {
  for (thBox_s& box : gTheaterBoxes) {
    box.aircraftReceived.clear();
    box.elementsReceived.clear();
    box.aircraftLostTurn.clear();
    box.elementsLostTurn.clear();
  }
  RunTheaterBoxCombat(side);
  RecoverTheaterBoxUnits(side);
  RunTheaterBoxAirGroups(side);
  ResetAllTheaterBoxSettings();
}

}  // namespace qv
