#pragma once

#include "engine/gfx/geometry.h"

namespace qv {

// Four lines along the edges of a rectangle of the screen.
void DrawRectOutline(const Rect& rect, Color color, int width = 1);

}  // namespace qv
