/*
 * Handles a click on a unit's status: steps it unless locked, then invalidates the current screen.
 */
#include "ui/screens/game/report_unit_commands.h"

#include "engine/gui/windows.h"
#include "game/orders/unit_status.h"
#include "game/state/screen.h"

namespace qv {

void CycleUnitRefitReserve(UnitId unit) {
  if (IsUnitStatusLocked(unit)) return;
  CycleUnitStatus(unit);
  InvalidateWindow(gCurrentScreen);
}

}  // namespace qv
