#pragma once

#include <array>
#include <deque>
#include <memory>

#include "engine/gfx/geometry.h"
#include "platform/font.h"
#include "platform/texture.h"

namespace qv {

// A font whose glyphs are rendered onto pages, in white, the first time they are asked for.
class glyphFont_c {
 public:
  static constexpr int kPageSide = 512;

  struct Glyph {
    const platform::Texture* page = nullptr;  // Null when there is nothing to draw.
    Rect ink;                                 // On the page.
    Point offset;                             // Of the ink from the pen.
    int advance = 0;                          // 0 for a character that the typeface lacks.
    bool rendered = false;
  };

  explicit glyphFont_c(std::unique_ptr<platform::Font> font);

  int LineHeight() const { return lineHeight_; }

  const Glyph& GlyphFor(char16_t character) {
    auto& block = blocks_[character / kBlockSize];
    if (!block) block = std::make_unique<Block>();
    Glyph& glyph = (*block)[character % kBlockSize];
    if (!glyph.rendered) glyph = Render(character);
    return glyph;
  }

 private:
  static constexpr int kBlockSize = 256;
  using Block = std::array<Glyph, kBlockSize>;

  Glyph Render(char16_t character);
  // Room on the last page for a glyph of that advance, with the spacing on both sides.
  Rect ReserveCell(int advance);

  std::unique_ptr<platform::Font> font_;
  int lineHeight_;
  int spacing_;  // How far ink may overhang the advance.
  std::deque<platform::Texture> pages_;
  Point nextCell_;
  std::array<std::unique_ptr<Block>, 0x10000 / kBlockSize> blocks_;
};

}  // namespace qv
