#pragma once

#include "game/data/ids.h"

namespace qv {

// The editor's buttons for a box and its defence values, in the scrolling area from `y` down. Answers where they end.
int AddTheaterBoxSettings(BoxId box, int y);

}  // namespace qv
