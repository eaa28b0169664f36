#pragma once

#include "engine/gfx/geometry.h"

namespace qv {

// Four lines along the edges of a rectangle of the screen.
void DrawRectOutline(const Rect& rect, Color color, int width = 1);

// An ellipse of 120 straight segments, two pixels wide.
void DrawEllipse(Point centre, int radiusX, int radiusY, Color color, const Rect& clip);

}  // namespace qv
