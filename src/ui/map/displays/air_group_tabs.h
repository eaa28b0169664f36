#pragma once

// The lower half of the display of `gSelectedAirGroup`. The pilots and planes are those of the focused air operational
// group when there is one.

namespace qv {

enum class AirDetailTab { Aircraft, Pilots, Planes };
inline AirDetailTab gAirDetailTab = AirDetailTab::Aircraft;

void SelectAirDetailTab(AirDetailTab tab);

// The tab bar, and the page that is selected.
void AddAirGroupTabs();
void BuildAirPilotsTab();
void BuildAirPlanesTab();
// For the map window's draw.
void DrawAirGroupTabList();

}  // namespace qv
