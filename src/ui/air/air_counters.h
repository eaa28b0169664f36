#pragma once

// The counters of air operational groups, bases and directives on the map.

namespace qv {

// Steps the fading of the current AOG's transfer lines, every 100 ms, while any are shown.
void AnimateTransferLines();

// Draws the directives' areas and routes, and the counters.
void DrawAirLayers();
// Each says whether a counter lay under the mouse and took the click, or wrote the hover text.
bool HandleAirCounterClick();
bool AirCounterHoverText();

}  // namespace qv
