#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/geometry.h"

// The markup of event texts: "<b>" and "</b>" turn bold on and off, "<i>" and "</i>" italic, "<cr>" starts an
// indented line. Other tags are dropped. Words wrap at the line's width.

namespace qv {

struct EventTextStyle {
  int lineWidth = 350;  // pixels
  int lineStep = 15;
  Color color = 0;
};

struct EventTextPiece {
  std::u16string text;
  int x = 0;  // from the start of the line
  int line = 0;
  bool bold = false;
  bool italic = false;

  friend bool operator==(const EventTextPiece&, const EventTextPiece&) = default;
};

// The pixel width of a text in a font.
using TextMeasure = std::function<int(std::u16string_view text, bool bold, bool italic)>;

// The pieces that the text is drawn in, in order.
std::vector<EventTextPiece> LayOutEventText(std::u16string_view text, int lineWidth, const TextMeasure& measure);

// The slot of an event's picture, from the art folder's "events" folder, kept until another is asked for; 0 when it
// does not load, which is tried again next time.
int LoadEventPicture(const std::u16string& file);

// Adds the text to the scrolling area of the panel being built, from (x, y), in the event fonts.
void AddEventText(int x, int y, std::u16string_view text, const EventTextStyle& style);

}  // namespace qv
