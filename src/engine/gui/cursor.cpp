#include "engine/gui/cursor.h"

namespace qv {
namespace {

Cursor gCursor = Cursor::kArrow;

}  // namespace

Cursor SetCursorShape(Cursor cursor, bool force) {
  const Cursor previous = gCursor;
  if (cursor != previous && (force || previous != Cursor::kWait)) {
    gCursor = cursor;
    ReapplyCursor();
  }
  return previous;
}

Cursor CurrentCursor() { return gCursor; }

void ReapplyCursor() { platform::SetCursor(gCursor); }

}  // namespace qv
