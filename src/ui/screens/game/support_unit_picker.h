#pragma once

namespace qv {

// Adds the support units that `gSelectedUnit`, an HQ or a city, can be given to the map window.
void BuildSupportUnitPicker();

}  // namespace qv
