// Pictures in hover texts, written as "<pic=image,x,y,colour,scale>".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct MarkupPicture {
  int image = 0;  // its slot
  int x = 0;      // from the corner of the box
  int y = 0;
  std::uint32_t color = 0;
  int scalePercent = 0;

  friend bool operator==(const MarkupPicture&, const MarkupPicture&) = default;
};

struct IllustratedText {
  std::u16string text;
  std::vector<MarkupPicture> pictures;
};

// Takes the pictures out of a text. A missing number reads as 0, and markup that is never closed stays text.
IllustratedText ParsePicMarkup(std::u16string_view text);

}  // namespace qv
