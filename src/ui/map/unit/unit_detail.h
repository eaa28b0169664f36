#pragma once

namespace qv {

// Adds the detail display of `gSelectedUnit` to the map window.
void BuildUnitDetailDisplay();

}  // namespace qv
