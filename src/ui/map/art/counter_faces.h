#pragma once

#include "engine/gfx/geometry.h"
#include "game/data/ids.h"
#include "ui/map/zoom.h"

// The face of a counter and the marks that go with it. Each answers an image slot, or 0 for none.

namespace qv {

int GetCounterBaseTexture(UnitId unit, CounterSize size);
int AirGroupCounterBaseTexture(AirGroupId group, CounterSize size);
int NationCounterBaseTexture(NationId nation, CounterSize size);
// Whether the unit has not moved yet, or can still move.
int GetUnitMoveMarkerTexture(UnitId unit, CounterSize size);
int GetRoutedMarkerArt(UnitId unit, CounterSize size);

// Black or white, whichever reads on the face.
Color GetUnitCounterTextColour(UnitId unit);

}  // namespace qv
