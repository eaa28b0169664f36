#pragma once

namespace qv {

// Adds the body of the victory screen for a campaign.
void DrawVictoryPointsScreen(int window);
// Draws what each victory city of a campaign is worth on the map.
void DrawVictoryCityLabels();

}  // namespace qv
