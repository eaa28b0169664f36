#pragma once

#include "engine/gfx/geometry.h"

namespace qv {

// Which way a pointer on or beyond the edge of an area scrolls the map: -1, 0 or 1, along one axis only. It must be
// less than `reach` pixels outside.
Point EdgeScrollDirection(Point pointer, const Rect& area, int reach);

// Scrolls the map one step if the pointer is at the edge of the window.
void ScrollMapAtEdge();

}  // namespace qv
