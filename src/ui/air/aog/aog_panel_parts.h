#pragma once

#include "engine/gfx/geometry.h"
#include "engine/gui/builders.h"

// What the AOG panel and the AOG detail box share.

namespace qv {

class airDiv_c;

// The AOG's emblem, fitted into the rectangle of the screen in a faint tint; nothing when it has none.
void AddAirDivEmblem(const airDiv_c& div, const Rect& rect, Color colour);

// The band, as tall as a line of FONT_HEADER and 2 pixels more, behind the line of a sub-AOG in a scrolled list; it
// is to go with the line's text (ElementRef::BandOf).
ElementRef AddSubAirDivBand(int x, int y, int width, Color colour);

// A click on an AOG's name: from 500,000 on the current AOG, else the AOG of that id, becomes the one whose panel is
// shown.
void FocusAirDivFromRow(int id);
// Shows the current AOG's panel or, without a current AOG, steps the panel back to the one shown before.
void FocusCurrentAirDiv();

}  // namespace qv
