#pragma once

#include "game/air/air_base.h"
#include "game/data/ids.h"

// The texts that the air counters show under the pointer, and what they say of a base.

namespace qv {

struct rangeCircle_c;

void AirDivHoverText(AirDivId div);
void AirBaseHoverText(UnitId base);
void AirGroupHoverText(AirGroupId group);
void RangeCircleHoverText(const rangeCircle_c& circle);

}  // namespace qv
