#pragma once

#include <vector>

#include "engine/gfx/geometry.h"

namespace qv {

// Adds the body of the victory screen for a campaign.
void DrawVictoryPointsScreen(int window);
// Draws what each victory city of a campaign is worth on the map.
void DrawVictoryCityLabels();
// On the screen, the shaded plates of those labels, where DrawVictoryCityLabels puts them.
std::vector<Rect> VictoryCityLabelBoxes();

}  // namespace qv
