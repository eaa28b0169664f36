#pragma once

#include "game/data/ids.h"

// Re-plans the side to move from the units' current positions: strengths, influence, floods, no-go marks, the
// front-point list and the front records. Mode 1 also weighs the enemy side.
namespace qv {

void RefreshAIPlanA(int mode);
void RefreshAIPlanB(int mode);

// In May 1942 each front point that the side holds gets a unit of its sector HQ, or else of its HQ.
void ManFrontPointsMay1942();
// Army HQs go to a depot city behind the middle of their stretch of the line, sector HQs behind theirs, and the
// units next to a sector's points come under its HQ.
void PositionFrontHqs(Side side);

}  // namespace qv
