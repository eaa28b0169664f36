#pragma once

#include "game/data/ids.h"

// Which units the computer can take from a quiet part of the line.
namespace qv {

// Whether the unit stands where it is not needed and may be sent elsewhere.
bool IsUnitSpareForRedeployment(UnitId unit);

}  // namespace qv
