#pragma once

#include "engine/gfx/geometry.h"
#include "engine/gui/element_list.h"

namespace qv {

// Readies a list of a screen's own to be filled for its window (an index), on a rectangle of the screen. Unlike
// EngGui::Reset it keeps the place to which the list was scrolled. The window loses its key controls.
void DrawTextBoxInRect(EngGui& list, int window, const Rect& rect);

inline void DrawTextBox(EngGui& list, int window, int left, int right, int top, int bottom) {
  DrawTextBoxInRect(list, window, {left, top, right, bottom});
}

}  // namespace qv
