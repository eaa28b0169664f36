#pragma once

#include "engine/gfx/geometry.h"
#include "game/data/ids.h"
#include "ui/map/zoom.h"

// The art of an air counter. An id up to 20,480 is an air group; above, 20,480 plus an air operational group.

namespace qv {

// The size marker, which goes over the symbol of the role.
int AirUnitCounterArt(int id, CounterSize size);
int AirUnitRoleSymbol(int id, CounterSize size);
Color AirUnitTextColor(AirGroupId group);

}  // namespace qv
