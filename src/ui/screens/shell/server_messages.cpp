/*
 * Shows the messages in gServerMessages either as a scrolling list in a panel or drawn straight
 * into a rectangle. Both ways share LayOutMessage, which selects fonts, breaks the text and hands
 * each piece to a callback that adds or draws it. Its line count tells the caller how far down the
 * next message starts. Only the list offers deletion.
 */
#include "ui/screens/shell/server_messages.h"

#include <ctime>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/text/draw_text.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/server_message.h"
#include "game/state/screen.h"
#include "game/text/number_text.h"
#include "ui/lobby/lobby.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

constexpr Color kRuleColor = 0x88888888;
constexpr int kListRowHeight = 16;
constexpr int kDrawnRowHeight = 20;
constexpr int kGutter = 20;  // for the delete button on the left and the scroll bar on the right

std::u16string TimeStamp(const serverMessage_s& message) {
  const auto time = static_cast<std::time_t>(message.time);
  std::tm local{};
  localtime_r(&time, &local);
  // localtime_r counts months from 0 and years from 1900, hence the two additions. Hours and
  // minutes are padded, as in 09:07.
  const std::u16string when = Format(u"%d-%s-%d %2.2d:%2.2d", local.tm_mday, MonthAbbrev(local.tm_mon + 1),
                                     local.tm_year + 1900, local.tm_hour, local.tm_min);
  return message.turn > 0 ? Format(u"Turn %d : %s", message.turn, when) : when;
}

// A line ends at the first blank near the edge, or else at the edge.
std::vector<std::u16string> BreakIntoLines(std::u16string_view text, int width) {
  // Starts with one empty line, so back() is valid at once and an empty text still counts as a
  // line.
  std::vector<std::u16string> lines(1);
  int x = 0;
  for (const char16_t character : text) {
    // With a width of 340, a blank past x 320 ends the line and is dropped. Any other character
    // that would pass 339 starts the next line, even within a word.
    const bool breaksAtBlank = character == u' ' && x > width - 20;
    if (breaksAtBlank || x + CharWidth(character) > width - 1) {
      lines.emplace_back();
      x = 0;
      if (breaksAtBlank) continue;
    }
    lines.back() += character;
    x += CharWidth(character);
  }
  return lines;
}

// Hands each text of a message, with its font selected, to `place(x, y, text)`. Answers the number of its lines.
int LayOutMessage(const serverMessage_s& message, const Rect& area, int top, int rowHeight, auto place) {
  // Each font is selected before its text is measured or placed, since both depend on it.
  SelectFont(FONT_SMALL_BOLD);
  place(area.left, top, message.author);
  SelectFont(FONT_SMALL);
  const std::u16string stamp = TimeStamp(message);
  place(area.right - TextWidth(stamp), top, stamp);
  int lines = 0;
  for (const std::u16string& line : BreakIntoLines(message.text, area.Width())) {
    // Counting up first puts the first line of text one row below the author and time.
    place(area.left, top + ++lines * rowHeight, line);
  }
  return lines;
}

void DeleteServerGameMessage(int index) {
  // The index dates from when the list was built, so it may lie past the end if messages have gone
  // since.
  if (index >= gServerMessages.size()) return;
  gServerMessages.erase(gServerMessages.begin() + index);
  RefreshScreen(gCurrentScreen);
}

bool CanDelete(const serverMessage_s& message) {
  return message.turn == gGame.turn && EqualsIgnoringCase(message.author, SignedInUserName());
}

}  // namespace

void BuildServerGameMessageList(const Rect& area) {
  const auto addText = [](int x, int y, const std::u16string& text) { AddScrollText(x, y, text); };
  int top = area.top;
  for (int index = 0; index < gServerMessages.size(); ++index) {
    const serverMessage_s& message = gServerMessages[index];
    AddLineEx(area.left, top - 2, area.right, top - 2, kRuleColor, 1, kPlaceScrolled);
    const int lines = LayOutMessage(message, area, top, kListRowHeight, addText);
    if (CanDelete(message)) {
      AddScrollTextButton(
          kAutoId, [index] { DeleteServerGameMessage(index); }, area.left - kGutter, top, u"[x]")
          .Tooltip(u"Delete message");
    }
    // Besides its lines, a message takes the author's row and two blank ones: two lines need 5 *
    // 16 = 80.
    top += (lines + 3) * kListRowHeight;
  }
  // Reaches into the gutters so that the delete buttons and the scroll bar fit, and 2 up for the
  // first rule.
  SetScrollArea(kScrollVertical, area.left - kGutter, area.top - 2, area.right + kGutter, area.bottom);
}

void DrawServerGameMessages(const Rect& area) {
  const auto drawText = [&area](int x, int y, const std::u16string& text) {
    DrawGuiText(x, y, text, &area, GC_MAIN_TEXT);
  };
  int top = area.top;
  for (const serverMessage_s& message : gServerMessages) {
    // Messages only run downwards, so none after this one can begin inside the area.
    if (top >= area.bottom) break;
    DrawLine(area.left, top - 2, area.right, top - 2, kRuleColor);
    top += (LayOutMessage(message, area, top, kDrawnRowHeight, drawText) + 2) * kDrawnRowHeight;
  }
}

}  // namespace qv
