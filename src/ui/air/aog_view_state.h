#pragma once

#include <cstdint>

// What the AOG views show; kept while the program runs, never saved.

namespace qv {

// The lower area of the AOG panel: 0 air groups, 1 pilots, 2 planes.
inline std::uint8_t gAirDivPanelTab = 0;
inline bool gShowAirBasesInList = true;
inline bool gCollapseSubAirDivs = false;
// Around the current AOG's bases.
inline bool gShowRangeCircles = false;

void ToggleRangeCircles();
void ToggleCollapseSubAirDivs();

}  // namespace qv
