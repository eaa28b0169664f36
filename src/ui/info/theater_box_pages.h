#pragma once

#include <string>
#include <vector>

#include "ui/info/theater_box_overlay.h"

// What the tabs of a theatre box list, laid out for the present zoom.

namespace qv {

enum class BoxTab { Status, Ground, Air };
inline constexpr int kBoxTabs = 3;
inline constexpr Color kBoxHeadingColor = 0xFFE6B82C;

// Its `rect` is set as it is drawn.
struct BoxRow : TheaterBoxItem {
  enum class Kind { Text, Image, Counter };

  Kind kind = Kind::Text;
  Rect place;  // from the corner of the page
  Color color = kWhite;
  std::u16string text;    // a counter's name
  std::u16string figure;  // of a counter
  int image = 0;          // a slot; a counter's symbol
  int sizeMarker = 0;
};

struct BoxPage {
  std::vector<BoxRow> rows;
  int height = 0;
};

// The font of a box's texts at the present zoom.
int BoxFont();
BoxPage BuildBoxPage(BoxId box, BoxTab tab, int width);

}  // namespace qv
