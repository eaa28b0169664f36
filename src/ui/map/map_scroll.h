#pragma once

namespace qv {

// Moves the view by map units; true when it moved.
bool ScrollMapStep(int dx, int dy);

// Keeps the player's place after a zoom: the hex under the pointer stays under it. With `force`, or without such a hex,
// the map is centred on the selected hex or the last centre.
void RecenterAfterZoom(bool force);

}  // namespace qv
