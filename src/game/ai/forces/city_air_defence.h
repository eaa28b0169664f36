#pragma once

#include "game/data/ids.h"

// Each side's anti-aircraft units bound to the cities that most need air defence.
namespace qv {

void AssignAxisFlakToCities();
void AssignSovietAAToCities();

// The city slot (1 to 5) that an Axis flak unit fills, by its name; -1 for none.
int AxisFlakClass(UnitId unit);
// The same for a Soviet AA unit (1 or 2).
int SovietAAClass(UnitId unit);
// Puts a flak unit bound to the city under the air fleet that covers the city's region.
void AttachFlakToLuftflotte(UnitId unit, CityId city);

}  // namespace qv
