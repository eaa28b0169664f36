#pragma once

#include <cstdint>

// What the air tables of the Commander's Report share.

namespace qv {

// Recomputes every air directive after a change to the groups that fly them.
void RefreshAirDirectives();
// A click on an air group's name: leaves the screen in front for the map, with the group shown at its base.
int ShowAirGroupOnMap(int group);

}  // namespace qv
