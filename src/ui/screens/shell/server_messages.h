#pragma once

#include "engine/gfx/geometry.h"

namespace qv {

// The message board of the current server game.

// Adds it to the panel being built as a scrolling list, in which the player can delete this turn's own messages.
void BuildServerGameMessageList(const Rect& area);
// Just draws it, into a rectangle of the screen.
void DrawServerGameMessages(const Rect& area);

}  // namespace qv
