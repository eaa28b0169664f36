#pragma once

#include "engine/gfx/geometry.h"

namespace qv {

// The panel in the lower right corner that follows the air phase and the logistics phase.
inline constexpr Size kAirExecutionPanelSize{567, 170};

void BuildAirExecutionWindow(int window);
void DrawAirExecutionWindow(int window);

}  // namespace qv
