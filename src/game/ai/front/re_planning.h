#pragma once

#include "game/data/ids.h"

// Re-plans the side to move from the units' current positions: strengths, influence, floods, no-go marks, the
// front-point list and the front records. Mode 1 also weighs the enemy side.
namespace qv {

void RefreshAIPlanA(int mode);
void RefreshAIPlanB(int mode);

}  // namespace qv
