#pragma once

#include "scenario/content.h"

namespace qv {

// Fills the hexes, their control and art, the regions, the locations and the labels of a cleared game from
// content/map, with the frontiers of 22 June 1941. A region knows its theatre box; the boxes themselves, the map
// limits, and the factories, depots and air bases of the locations are left to the later stages.
void LoadMap(Content& content);

}  // namespace qv
