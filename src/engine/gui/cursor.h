#pragma once

#include "platform/window.h"

namespace qv {

using platform::Cursor;

// Answers the previous shape. The wait cursor gives way only to `force`.
Cursor SetCursorShape(Cursor cursor, bool force = false);
Cursor CurrentCursor();
void ReapplyCursor();

}  // namespace qv
