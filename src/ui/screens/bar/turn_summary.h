#pragma once

#include "engine/gfx/geometry.h"

namespace qv {

// Adds what happened since the side's last turn to the map's side panel.
void AddTurnSummaryPanel();

// Adds the box that shows how far the side with the initiative is from winning, or from losing it.
void DrawInitiativeBar(const Rect& box);

}  // namespace qv
