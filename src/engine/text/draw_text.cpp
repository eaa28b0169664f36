/*
 * Draws text through one function, DrawGuiText, which fills the optional background, picks plain
 * or rotated glyphs and records the result in gLastText.
 */
#include "engine/text/draw_text.h"

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"

namespace qv {

int DrawGuiText(int x, int y, std::u16string_view text, const Rect* clip, Color color, std::optional<float> angle) {
  const Size extent = TextExtent(text);
  if (gTextBackgroundColor != 0) {
    FillRect(Rect::FromSize(x, y, extent.width, extent.height), gTextBackgroundColor, clip);
  }
  if (angle) {
    DrawGlyphTextRotated(x, y, color, text, clip, *angle);
  } else {
    DrawGlyphText(x, y, color, text, clip);
  }
  // The end is measured along the unrotated text, even when an angle is given.
  gLastText = {{x, y}, x + extent.width};
  return gLastText.endX;
}

Point CenteredTextOrigin(Point center, std::u16string_view text) {
  return {center.x - TextWidth(text) / 2, center.y - TextHeight() / 2};
}

int DrawGuiTextInBox(const Rect& box, std::u16string_view text, const Rect* clip) {
  // A box from 100 to 300 puts a 50 wide text at (400 - 50) / 2 = 175.
  const int x = box.left < 0 ? -box.left : (box.left + box.right - TextWidth(text)) / 2;
  const int y = box.top < 0 ? -box.top : (box.top + box.bottom - TextHeight()) / 2;
  return DrawGuiText(x, y, text, clip);
}

}  // namespace qv
