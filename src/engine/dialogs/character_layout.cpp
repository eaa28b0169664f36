/*
 * Computes where each character of an editable text goes, finds how many fit before a column, and
 * draws them at those places.
 */
#include "engine/dialogs/character_layout.h"

#include "engine/gfx/fonts.h"
#include "engine/text/draw_text.h"

namespace qv {
namespace {

// A blank this close to the right edge ends the line.
constexpr int kWrapZone = 20;

}  // namespace

// The result has one more entry than the text, so even an empty text gives a place for the cursor.
std::vector<Point> LayOutCharacters(std::u16string_view text, const Rect& area, bool wraps) {
  const int lineHeight = TextHeight();
  Point pen{area.left + 1, wraps ? area.top + 1 : (area.top + area.bottom - lineHeight) / 2};
  std::vector<Point> positions{pen};
  for (const char16_t c : text) {
    pen.x += CharWidth(c);
    // The character that reaches the limit stays on its line and the next one wraps. With a right
    // edge of 200, a blank wraps at 180, any other character at 199.
    if (wraps && pen.x >= area.right - (c == u' ' ? kWrapZone : 1)) pen = {area.left + 1, pen.y + lineHeight + 1};
    positions.push_back(pen);
  }
  return positions;
}

// The next entry's x is where a character ends, which holds only on a single line.
std::size_t CharactersEndingBefore(std::span<const Point> positions, int x) {
  std::size_t count = 0;
  while (count + 1 < positions.size() && positions[count + 1].x <= x) ++count;
  return count;
}

void DrawCharacters(std::u16string_view text, std::span<const Point> positions, const Rect& clip, Color color) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    DrawGuiText(positions[i].x, positions[i].y, text.substr(i, 1), &clip, color);
  }
}

}  // namespace qv
