/*
 * Checks how tagged event text is cut into pieces and placed on lines. Each expected piece gives
 * its text, x, line, bold and italic, and the fixed-width measure lets every x be worked out by
 * hand.
 */
#include "ui/info/events/event_text.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Ten pixels a character, in every font.
int TenEach(std::u16string_view text, bool, bool) { return 10 * static_cast<int>(text.size()); }

std::vector<EventTextPiece> LayOut(std::u16string_view text) { return LayOutEventText(text, 350, TenEach); }

TEST(EventText, TagsSwitchTheFontAndBreakTheLine) {
  // A <cr> line starts indented at x 15, whereas a wrapped line starts at 0.
  const std::vector<EventTextPiece> expected = {
      {u"Bold", 0, 0, true, false},      {u" ", 40, 0, false, false},    {u"plain ", 50, 0, false, false},
      {u"words ", 110, 0, false, false}, {u"last", 15, 1, false, false},
  };
  EXPECT_EQ(LayOut(u"<b>Bold</b> plain words <cr>last"), expected);
  const std::vector<EventTextPiece> both = {{u"a", 0, 0, true, true}, {u"b", 10, 0, false, true}};
  EXPECT_EQ(LayOut(u"<i><b>a</b>b"), both);
}

TEST(EventText, AnUnknownTagVanishes) {
  const std::vector<EventTextPiece> expected = {{u"a", 0, 0}, {u"b", 10, 0}};
  EXPECT_EQ(LayOut(u"a<font=big>b"), expected);
}

TEST(EventText, WordsWrapAtTheLineWidth) {
  // 34 characters fill 340 pixels; the word that would reach 350 starts the next line.
  const std::u16string full(33, u'x');
  // 33 letters and a blank end at 340; "yy" would reach 360, so it wraps.
  const std::vector<EventTextPiece> expected = {{full + u" ", 0, 0}, {u"yy", 0, 1}};
  EXPECT_EQ(LayOut(full + u" yy"), expected);
}

TEST(EventText, AWordAsWideAsTheLineStandsAloneOnItsLine) {
  const std::u16string wide(35, u'w');
  const std::vector<EventTextPiece> expected = {{u"ab ", 0, 0}, {wide, 0, 1}, {u" ", 0, 2}, {u"end", 10, 2}};
  EXPECT_EQ(LayOut(u"ab " + wide + u" end"), expected);
}

}  // namespace
}  // namespace qv
