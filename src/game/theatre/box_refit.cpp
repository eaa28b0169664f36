#include "game/theatre/box_refit.h"

#include "game/data/unit.h"
#include "game/turn/supply/replacements.h"

namespace qv {

// The elements come from the pools as for a unit on the map; the replacements rules ship them to the box.
void RefitUnitInTheaterBox(UnitId unit, int percent) {
  if (gUnits.get(unit).theaterBox > 0) SendReplacementsToUnit(unit, percent);
}

}  // namespace qv
