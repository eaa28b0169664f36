#pragma once

#include "game/data/ids.h"

// The HQs under each front, and how the front's stretch of the line is shared among them.

namespace qv {

// The HQs of levels 1 to 4 on the map under the front's HQ, not tied to a fort and not air HQs.
int CountFrontSubHqs(UnitId frontHq);
// Their sum over the side's usable front records.
int CountAllFrontSubHqs(Side side);
// Shares the stretch of front record `front` among its sub-HQs (each point's second HQ).
void SplitFrontSegmentAmongHqs(int front);

}  // namespace qv
