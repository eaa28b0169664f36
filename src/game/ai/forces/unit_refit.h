#pragma once

#include "game/data/ids.h"

// Bringing a unit of a computer-run side toward its TOE from the pools in one call.
namespace qv {

// Refits the unit up to the percentage of its TOE.
void AIRefitUnit(UnitId unit, int percent);

}  // namespace qv
