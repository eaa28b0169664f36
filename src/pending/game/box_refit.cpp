// Stands in for the refit of units in the theatre boxes: the unit takes replacements as a unit on the map would.
#include "game/theatre/box_refit.h"

#include "game/turn/supply/replacements.h"

namespace qv {

void RefitUnitInTheaterBox(UnitId unit, int percent) { SendReplacementsToUnit(unit, percent); }

}  // namespace qv
