#pragma once

#include "game/data/ids.h"

// Bringing a unit of a computer-run side toward its TOE from the pools in one call.
namespace qv {

// Refits the unit up to the percentage of its TOE: orders missing elements built, changes slots over to better
// stocked elements, draws from the pools and dilutes the experience of slots that took many newcomers.
void AIRefitUnit(UnitId unit, int percent);
// The best-stocked element of the type, or of one of its substitutes, that could replace `current` in the unit;
// 0 when none.
ElementId PickReplacementElement(ElementId current, int typeCode, UnitId unit);

}  // namespace qv
