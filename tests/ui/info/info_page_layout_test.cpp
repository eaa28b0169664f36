/*
 * Checks how the text of an info page is split into words and placed on rows of 640 pixels. The
 * layout starts at row 3, the number handed in by the fixture, and with ten pixels a character
 * each x can be added up by hand. Text and links come back separately: a piece refers to its link
 * by index.
 */
#include "ui/info/info_page_layout.h"

#include <gmock/gmock.h>

#include "engine/scoped_value.h"
#include "engine/theme/gui_fonts.h"

namespace qv {
namespace {

using testing::ElementsAre;

// Every character 10 pixels wide, so that a row holds 64.
int TenPixelsEach(std::u16string_view text, int) { return 10 * static_cast<int>(text.size()); }

// The part of a layout piece that most tests compare; the font and the clickable mark are checked
// on the full piece. A link of 0 means none.
struct Piece {
  std::u16string text;
  int x;
  int row;
  int link;
  friend bool operator==(const Piece&, const Piece&) = default;
};

std::vector<Piece> Pieces(const InfoTextLayout& layout) {
  std::vector<Piece> pieces;
  for (const InfoTextPiece& piece : layout.pieces) pieces.push_back({piece.text, piece.x, piece.row, piece.link});
  return pieces;
}

class InfoPageLayout : public testing::Test {
 protected:
  InfoTextLayout Lay(std::u16string_view text) { return LayOutInfoText(text, 3, TenPixelsEach); }

  // Four different numbers let a test tell from a piece's font which style was chosen; the old
  // values return when the fixture goes.
  const ScopedValue<int> plain{FONT_EVENTS, 1};
  const ScopedValue<int> bold{FONT_EVENTS_BOLD, 2};
  const ScopedValue<int> italic{FONT_EVENTS_ITALIC, 3};
  const ScopedValue<int> both{FONT_EVENTS_BOLD_ITALIC, 4};
};

TEST_F(InfoPageLayout, WordsFlowAlongTheRowAndBreakAtCrTags) {
  // The text and a line after <cr> start at x 15. Two <cr> tags in a row leave row 4 empty.
  EXPECT_THAT(Pieces(Lay(u"ab cd<cr><cr>ef")),
              ElementsAre(Piece{u"ab ", 15, 3, 0}, Piece{u"cd", 45, 3, 0}, Piece{u"ef", 15, 5, 0}));
}

TEST_F(InfoPageLayout, AWordThatWouldCrossTheEdgeStartsTheNextRow) {
  const std::u16string filler(60, u'x');
  const auto pieces = Pieces(Lay(filler + u" abcd efg"));
  ASSERT_EQ(pieces.size(), 3);
  // The filler and its blank end at 15 + 610 = 625, so "abcd " goes to the next row, which starts
  // at 0 without the indent.
  EXPECT_EQ(pieces[1], (Piece{u"abcd ", 0, 4, 0}));
  EXPECT_EQ(pieces[2], (Piece{u"efg", 50, 4, 0}));
}

TEST_F(InfoPageLayout, ATextWithoutBlanksWiderThanARowIsPlacedAtOnce) {
  const std::u16string wide(70, u'x');
  const auto pieces = Pieces(Lay(wide + u"<b>next"));
  // The text leaves row 3 first, then 64 characters fill row 4 exactly and the other 6 go on to
  // row 5, where "next" follows at x 60.
  EXPECT_THAT(pieces, ElementsAre(Piece{std::u16string(64, u'x'), 0, 4, 0}, Piece{u"xxxxxx", 0, 5, 0},
                                  Piece{u"next", 60, 5, 0}));
}

TEST_F(InfoPageLayout, TagsSwitchFontsCaseSensitivelyAndUnknownOnesVanish) {
  const InfoTextLayout layout = Lay(u"a<b>b<i>c</b>d<B>e<x>f");
  std::vector<std::pair<std::u16string, int>> fonts;
  for (const InfoTextPiece& piece : layout.pieces) fonts.emplace_back(piece.text, piece.font);
  // Closing bold inside italic leaves italic, 3. <B> and <x> change nothing, so "e" and "f" keep
  // that font.
  EXPECT_THAT(fonts, ElementsAre(std::pair{u"a", 1}, std::pair{u"b", 2}, std::pair{u"c", 4}, std::pair{u"d", 3},
                                 std::pair{u"e", 3}, std::pair{u"f", 3}));
}

TEST_F(InfoPageLayout, LinksTakeTheirTargetOrTheirOwnLabel) {
  const InfoTextLayout layout = Lay(u"See <url=https://a.example/x>the page</url> or <url>https://b.example</url>.");
  // Entry 0 is a blank placeholder, which is why real links count from 1.
  EXPECT_THAT(layout.links, ElementsAre(u"", u"https://a.example/x", u"https://b.example"));
  EXPECT_THAT(Pieces(layout),
              ElementsAre(Piece{u"See ", 15, 3, 0}, Piece{u"the page", 55, 3, 1}, Piece{u" ", 135, 3, 0},
                          Piece{u"or ", 145, 3, 0}, Piece{u"https://b.example", 175, 3, 2}, Piece{u".", 345, 3, 0}));
  EXPECT_TRUE(layout.pieces[1].clickable);
  EXPECT_FALSE(layout.pieces[5].clickable);
}

}  // namespace
}  // namespace qv
