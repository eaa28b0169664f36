#pragma once

#include <string>

#include "game/data/ids.h"

// The Unit tab of the Commander's Report, and the two report-wide unit filters that other screens set.

namespace qv {

// An HQ whose command chain alone the unit tables list; 0 lists every unit.
inline int gCrHqChainFilter = 0;
// A ground element type whose holders alone the unit tables list; 0 lists every unit.
inline int gCrGroundElementFilter = 0;

// The caption of the ground element filter: "Units with NAME (rdy R dam D )", the counts packed as
// ready + 1,000,000 × damaged.
std::u16string GroundElementFilterCaption(int element, int packedCount);
// The maximum TOE percent that an entry stores: 100 at most, and 50 at least for any unit but a fort.
int ClampUnitMaxToe(UnitId unit, int percent);
// Which list of the "On Map" filter the unit falls in, 0 "On Map" to 7 "Delayed".
int UnitPlacementCategory(UnitId unit);

}  // namespace qv
