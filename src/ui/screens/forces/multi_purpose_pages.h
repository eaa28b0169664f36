#pragma once

// The larger pages of the multi-purpose panel. Each adds itself to the panel being built.
namespace qv {

void BuildAircraftPerformancePage();
void BuildBattleSiteFilterPage();
void BuildRandomizeTilesPage();

}  // namespace qv
