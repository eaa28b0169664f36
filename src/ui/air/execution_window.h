#pragma once

#include <string_view>

#include "engine/gfx/geometry.h"

namespace qv {

// The panel in the lower right corner that follows the air phase and the logistics phase.
inline constexpr Size kAirExecutionPanelSize{567, 170};

// The pages of the panel while a player's air phase runs.
enum AirExecViewerPage : int { kAirExecStats = 0, kAirExecDirective = 1, kAirExecMessages = 2 };
inline int gAirExecViewerPage = kAirExecStats;

void BuildAirExecutionWindow(int window);
void DrawAirExecutionWindow(int window);

// Shows a new step of an automatic phase in it, for a hundredth of the message delay. A percent below 1 leaves the bar
// where it is.
void AnnouncePhaseStep(std::u16string_view text, int percent);

// A line was added to the game log: the messages page shows it at once.
void AirExecutionLogChanged();

// The panel follows a player's own air phase, page by page, rather than the steps of an automatic phase.
bool IsAirExecutionViewerShown();
// Adds the viewer's tabs, progress and current page to the panel being built.
void AddAirExecutionViewer();

}  // namespace qv
