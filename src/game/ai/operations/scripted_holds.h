#pragma once

#include "game/data/ids.h"

// The scripted holds of the computer's turn and its small services for the other phases.
namespace qv {

// Raises a Soviet rifle division for the fort to carry; 0 when none was raised.
UnitId CreateSovietRifleDivision(UnitId fort);

}  // namespace qv
