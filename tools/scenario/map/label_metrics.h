#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "platform/font.h"

namespace qv {

struct Content;

// Measures texts as the game draws them on the map: in the theme's fonts, by the advances of their glyphs, so that the
// labels placed here keep apart on the screen.
class LabelMetrics {
 public:
  // Reads the fonts of the theme's GuiFonts.json; a font is opened when first measured.
  explicit LabelMetrics(const Content& content);
  ~LabelMetrics();
  LabelMetrics(LabelMetrics&&) noexcept;
  LabelMetrics& operator=(LabelMetrics&&) noexcept;

  // In pixels. Throws ContentError when the theme has no font with the id, or the machine no typeface for it.
  int Width(int fontId, std::u16string_view text) const;
  int LineHeight(int fontId) const;
  int Points(int fontId) const;

 private:
  struct Face {
    std::unique_ptr<platform::Font> font;
    std::map<char16_t, int> advances;
  };
  Face& FaceOf(int fontId) const;

  mutable std::map<int, Face> faces_;
};

}  // namespace qv
