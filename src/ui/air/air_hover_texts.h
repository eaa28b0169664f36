#pragma once

#include <array>

#include "game/data/ids.h"

// The texts that the air counters show under the pointer, and what they say of a base.

namespace qv {

struct rangeCircle_c;

void AirDivHoverText(AirDivId div);
void AirBaseHoverText(UnitId base);
void AirGroupHoverText(AirGroupId group);
void RangeCircleHoverText(const rangeCircle_c& circle);

// Fuel, ammo, supply, air support and capacity of a base, each 0 (good) to 3 (worst).
std::array<int, 5> AirBaseStatusCodes(UnitId base);

}  // namespace qv
