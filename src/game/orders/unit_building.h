#pragma once

#include <array>
#include <span>
#include <vector>

#include "game/data/ids.h"

// Forming new units for admin points.

namespace qv {

inline constexpr int kMostUnitsBuiltAtOnce = 10;

// The existing units that are merged into one new formation; 0 is a part built new.
using BuildSources = std::array<UnitId, 3>;

// Whether units of the template may be formed today.
bool IsBuildTemplateAvailable(ToeId toe);
// Those of a side, by type and then by size.
std::vector<ToeId> ListBuildTemplates(Side side);
// The units on the map and in theatre boxes that count toward the template's build limit.
int CountUnitsTowardBuildLimit(ToeId toe);
// The admin points for one unit of the template for each entry of `sources`.
int UnitBuildCost(ToeId toe, std::span<const BuildSources> sources);
// Forms and pays for them, in their side's reserve, until the unit table is full. The caller has checked the cost.
void BuildUnits(ToeId toe, std::span<const BuildSources> sources);

}  // namespace qv
