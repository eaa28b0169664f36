/*
 * Measures label texts in pixels with the theme's fonts, opening each font on first use and
 * remembering the advance of each character it meets. The constructor passes the theme file to
 * ParseGuiFonts, and later calls look font entries up by id through free functions, so that parse
 * must come first. Width and LineHeight both go through FaceOf, which fills the cache. The cache
 * changes even in const calls and has no lock, so threads must not measure with one object at the
 * same time.
 */
#include "scenario/map/label_metrics.h"

#include <fstream>
#include <sstream>
#include <string>

#include "engine/gfx/fonts.h"
#include "engine/theme/gui_fonts.h"
#include "scenario/content.h"
#include "scenario/text_file.h"

namespace qv {
namespace {

// As the game sizes a font: its points at 96 pixels an inch, rounded.
constexpr int PixelsOfPoints(int points) { return (points * 96 + 36) / 72; }

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ContentError(path + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

LabelMetrics::LabelMetrics(const Content& content) { ParseGuiFonts(ReadWhole(content.Path("theme/GuiFonts.json"))); }

LabelMetrics::~LabelMetrics() = default;
LabelMetrics::LabelMetrics(LabelMetrics&&) noexcept = default;
LabelMetrics& LabelMetrics::operator=(LabelMetrics&&) noexcept = default;

int LabelMetrics::Points(int fontId) const {
  if (FindFontEntryId(fontId) == 0) throw ContentError("GuiFonts.json has no font with id " + std::to_string(fontId));
  return FontEntrySize(fontId);
}

LabelMetrics::Face& LabelMetrics::FaceOf(int fontId) const {
  Face& face = faces_[fontId];
  // An entry left without a font by a failed opening is tried again on the next call.
  if (face.font) return face;
  const int style = FontEntryStyle(fontId);
  // The size is converted first: 10 points open at 996 / 72 = 13 pixels.
  face.font = platform::Font::Open({.typeface = FontEntryFace(fontId),
                                    .pixelHeight = PixelsOfPoints(Points(fontId)),
                                    .bold = (style & kFontBold) != 0,
                                    .italic = (style & kFontItalic) != 0});
  if (!face.font) throw ContentError("no typeface for the map font " + std::to_string(fontId) + " is installed");
  return face;
}

int LabelMetrics::Width(int fontId, std::u16string_view text) const {
  Face& face = FaceOf(fontId);
  int width = 0;
  for (const char16_t character : text) {
    // Each character is rendered once. One without a glyph keeps the advance 0 and is not asked
    // for again. Widths are plain sums of advances, with no kerning.
    auto [at, added] = face.advances.try_emplace(character, 0);
    if (added) {
      if (const auto glyph = face.font->Render(character)) at->second = glyph->advance;
    }
    width += at->second;
  }
  return width;
}

int LabelMetrics::LineHeight(int fontId) const { return FaceOf(fontId).font->LineHeight(); }

}  // namespace qv
