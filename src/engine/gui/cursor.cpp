/*
 * Keeps one current cursor shape and hands it to the platform when it changes or when
 * ReapplyCursor is called.
 */
#include "engine/gui/cursor.h"

namespace qv {
namespace {

Cursor gCursor = Cursor::Arrow;

}  // namespace

Cursor SetCursorShape(Cursor cursor, bool force) {
  const Cursor previous = gCursor;
  if (cursor != previous && (force || previous != Cursor::Wait)) {
    gCursor = cursor;
    ReapplyCursor();
  }
  return previous;
}

Cursor CurrentCursor() { return gCursor; }

void ReapplyCursor() { platform::SetCursor(gCursor); }

}  // namespace qv
