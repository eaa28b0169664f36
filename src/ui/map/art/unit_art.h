#pragma once

#include "game/data/ids.h"
#include "ui/map/zoom.h"

// Which pieces of art a unit's counter is made of. Each answers an image slot, or 0 for none.

namespace qv {

int UnitTypeSymbolArt(UnitId unit, CounterSize size);
int UnitSizeMarkerArt(UnitId unit, CounterSize size);
// The unit's echelon, from 0 for an army group upwards. A negative mode asks for the finer codes of the map, which
// are all 1 at the far zooms.
int UnitEchelonCode(UnitId unit, int mode);
// The mark that grades the chosen soft factor.
int UnitMapModeLevel(UnitId unit, CounterSize size);
// The bar that shows the stack's strength or movement.
int StackStrengthArt(UnitId unit, CounterSize size);
// The coloured outline that the display modes and the selection call for.
int UnitStatusFrameArt(UnitId unit, CounterSize size);

}  // namespace qv
