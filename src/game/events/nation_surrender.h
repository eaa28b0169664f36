#pragma once

#include "game/data/ids.h"

namespace qv {

// Takes a nation out of the war: its forces leave play, and the enemy gets the land that its side does not occupy.
void SurrenderNation(NationId nation);

}  // namespace qv
