#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// How the text of an encyclopedia page is set: words flow along rows 640 pixels wide, and tags between "<" and ">"
// switch bold ("b", "/b") and italic ("i", "/i"), break the row ("cr") and make links ("url=TARGET", or "url" for a
// label that is its own target, then "/url"). Other tags vanish.

namespace qv {

inline constexpr int kInfoTextWidth = 640;

struct InfoTextPiece {
  std::u16string text;
  int x = 0;    // pixels from the left edge of the text
  int row = 0;  // lines of 15 pixels
  int font = 0;
  int link = 0;            // index in the links, 0 for plain text
  bool clickable = false;  // drawn in the colour of links
};

struct InfoTextLayout {
  std::vector<InfoTextPiece> pieces;
  std::vector<std::u16string> links;  // the first is empty
};

// The width in pixels of a text in a font.
using MeasureText = std::function<int(std::u16string_view text, int font)>;

// Sets the text from `firstRow` down.
InfoTextLayout LayOutInfoText(std::u16string_view text, int firstRow, const MeasureText& width);

}  // namespace qv
