#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/gfx/geometry.h"

// Editable text is placed character by character, so that a cursor and a click find the places where it is drawn.
namespace qv {

// The corner of each character in the current font, and after those the place of the next one. A single line is
// centred vertically in the area; wrapped lines start at its top.
std::vector<Point> LayOutCharacters(std::u16string_view text, const Rect& area, bool wraps);

// How many characters of a line laid out at these positions lie wholly left of column x.
std::size_t CharactersEndingBefore(std::span<const Point> positions, int x);

void DrawCharacters(std::u16string_view text, std::span<const Point> positions, const Rect& clip, Color color);

}  // namespace qv
