/*
 * Renders each glyph on first request and packs it into rows on square pages. GlyphFor calls
 * Render, which reserves a cell, copies the coverage into it and returns where the ink lies.
 */
#include "engine/gfx/glyph_font.h"

namespace qv {
namespace {

// Coverage is kept in sixteen steps.
Color GlyphPixel(uint8_t coverage) {
  // Multiplying by 0x11 spreads the levels over the full alpha range: coverage 200 is level 12,
  // alpha 204.
  const int level = coverage >> 4;
  return level == 0 ? kTransparent : SetColourAlpha(kWhite, level * 0x11);
}

}  // namespace

// The members must stay declared in this order, as each is computed from the one before. Spacing
// is 3/10 of the line height, rounded up: 16 gives 5.
glyphFont_c::glyphFont_c(std::unique_ptr<platform::Font> font)
    : font_(std::move(font)), lineHeight_(font_->LineHeight()), spacing_((3 * lineHeight_ + 9) / 10) {}

Rect glyphFont_c::ReserveCell(int advance) {
  const int width = advance + 2 * spacing_;
  if (nextCell_.x + width > kPageSide) nextCell_ = {0, nextCell_.y + lineHeight_ + 1};
  if (pages_.empty() || nextCell_.y + lineHeight_ > kPageSide) {
    // A deque keeps earlier pages in place, so the page pointers in finished glyphs stay valid.
    pages_.emplace_back(kPageSide, kPageSide);
    nextCell_ = {};
  }
  const Rect cell = Rect::FromSize(nextCell_.x, nextCell_.y, width, lineHeight_);
  nextCell_.x += width;
  return cell.Intersection(pages_.back().Bounds());
}

glyphFont_c::Glyph glyphFont_c::Render(char16_t character) {
  // Some typefaces give control characters a width.
  const std::optional<platform::GlyphBitmap> bitmap = character < u' ' ? std::nullopt : font_->Render(character);
  // Marked as rendered even without ink, or each request would ask the font again.
  if (!bitmap) return {.advance = character == u' ' ? lineHeight_ / 4 : 0, .rendered = true};
  if (bitmap->box.IsEmpty()) return {.advance = bitmap->advance, .rendered = true};

  const Rect cell = ReserveCell(bitmap->advance);
  const Point pen{cell.left + spacing_, cell.top};
  const Rect box = bitmap->box.Moved(pen.x, pen.y);
  const Rect ink = box.Intersection(cell);
  platform::Texture& page = pages_.back();
  for (int y = ink.top; y < ink.bottom; ++y) {
    for (int x = ink.left; x < ink.right; ++x) {
      // Indexed by the uncut box, so that ink cut off at the cell's edge still reads its own
      // coverage.
      page.SetPixel(x, y, GlyphPixel(bitmap->coverage[(y - box.top) * box.Width() + x - box.left]));
    }
  }
  return {&page, ink, {ink.left - pen.x, ink.top - pen.y}, bitmap->advance, true};
}

}  // namespace qv
