#include "platform/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qv::platform {
namespace {

// The heads of the tables: a small, bold, narrow face.
TEST(Font, SmallLettersKeepTheirShape) {
  const auto font = Font::Open({.typeface = "Roboto Condensed", .pixelHeight = 12, .bold = true});
  ASSERT_NE(font, nullptr);
  const std::optional<GlyphBitmap> t = font->Render(u't');
  ASSERT_TRUE(t.has_value());
  const int width = t->box.Width();
  const int height = t->box.Height();
  const auto ink = [&](int x, int y) { return t->coverage[y * width + x]; };

  // The stem is the darkest column; the bar is the row with the most ink.
  std::vector<int> columns(width);
  std::vector<int> rows(height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      columns[x] += ink(x, y);
      rows[y] += ink(x, y) >= 128;
    }
  }
  const int stem = int(std::ranges::max_element(columns) - columns.begin());
  const int bar = int(std::ranges::max_element(rows) - rows.begin());
  int left = 0;
  int right = 0;
  for (int x = 0; x < width; ++x) {
    if (ink(x, bar) < 96 || columns[x] * 2 > columns[stem]) continue;
    (x < stem ? left : right) += 1;
  }
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
}

}  // namespace
}  // namespace qv::platform
