#pragma once

#include "game/data/ids.h"

namespace qv {

// Shows the front, or the middle of the forces of the side to move.
void CenterMapOnOwnForces();
// Zooms to an active theatre box and shows it.
void CenterMapOnTheaterBox(BoxId box);

}  // namespace qv
