#pragma once

#include <string_view>

#include "engine/gfx/geometry.h"

namespace qv {

// The panel in the lower right corner that follows the air phase and the logistics phase.
inline constexpr Size kAirExecutionPanelSize{567, 170};

void BuildAirExecutionWindow(int window);
void DrawAirExecutionWindow(int window);

// Shows a new step of an automatic phase in it, for a hundredth of the message delay. A percent below 1 leaves the bar
// where it is.
void AnnouncePhaseStep(std::u16string_view text, int percent);

}  // namespace qv
