#pragma once

#include "game/data/ids.h"

// Whether each front of the computer's side holds or attacks this turn, and the unit that leads a front's advance.
namespace qv {

// Sets every front's operation mode and its HQs' supply priority, and moves attached units from the fronts with the
// least to gain to those with the most.
void SetFrontOperationModes();
// The foot unit of the front nearest to the city that leads the front's advance; 0 when the front has none.
UnitId PickFrontCommandUnit(int front, CityId city);

}  // namespace qv
