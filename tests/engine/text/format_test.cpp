/*
 * Checks the text formatter, whose rules differ from printf in many places, together with the
 * language texts, UTF-8 conversion, fixed-size fields, parsers and name lookup built around it.
 * Formatted turns the result into UTF-8 so that it can be compared with plain literals.
 */
#include "engine/text/format.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/text/language_text.h"
#include "engine/text/parse.h"
#include "engine/text/text_manager.h"

namespace qv {
namespace {

template <class... Args>
std::string Formatted(std::u16string_view format, const Args&... args) {
  return ToUtf8(Format(format, args...));
}

TEST(FormatTest, IntegersPadWithZerosOnlyUnderAPrecisionWhichAlsoCutsThem) {
  // Neither the zero flag nor the minus has an effect on integers here: both are padded with
  // spaces on the left.
  EXPECT_EQ(Formatted(u"%5d|%05d|%-6d", 42, 42, 5), "   42|   42|     5");
  // Zeros fill the width first and the precision then keeps the leading digits: 42 becomes 00042
  // and is cut to 000.
  EXPECT_EQ(Formatted(u"%3.3d|%5.3d|%.2d", 7, 42, 12345), "007|000|12");
  // %u shows a 32-bit value as signed, so 4294967295 comes out as -1.
  EXPECT_EQ(Formatted(u"%+d %+d %u", 7, -7, 4294967295u), "+7 -7 -1");
  EXPECT_EQ(Formatted(u"%x %X %c%c", 26, 26, 'a', '\xE9'), "0x1a 0x1A aé");
  EXPECT_EQ(Formatted(u"%d", std::int64_t{5'000'000'000}), "5000000000");
}

TEST(FormatTest, RealsAreCutAndNeverRounded) {
  // A precision of 0 cuts nothing, so 2.75 stays whole.
  EXPECT_EQ(Formatted(u"%.2f %.2f %.1f %.0f", 3.14159, 3, 0.99, 2.75), "3.14 3.00 0.9 2.75");
  EXPECT_EQ(Formatted(u"%f %f %f %.2f", 1.5e-05, -1.5e-05, 0.05, -0.0), "0.000015 -0.000015 0.05 0.00");
}

TEST(FormatTest, TakesEveryKindOfText) {
  const char unterminated[3] = {'a', 'b', 'c'};
  const std::array<char, 8> field{'K', '\xF6', 'l', 'n', 0, 'x'};
  const char16_t* none = nullptr;
  // An array is read up to its first zero or its end, whichever comes first, and a null pointer
  // gives no text.
  EXPECT_EQ(Formatted(u"%s %s %s%s %s", unterminated, field, none, std::string("n"), std::u16string_view(u"w")),
            "abc Köln n w");
  // Padding comes before the cut here too, so the last item is "ab" without spaces.
  EXPECT_EQ(Formatted(u"%-6s|%4s|%.3s|%-5.2s|", u"ab", u"ab", u"abcdef", u"abcdef"), "ab    |  ab|abc|ab|");
}

TEST(FormatTest, SurvivesOddFormats) {
  // The unknown %@ vanishes and uses up no argument, but %q or a lone % at the end gives the
  // format back untouched.
  EXPECT_EQ(Formatted(u"%d%% %@%d", 1, 2), "1% 2");
  EXPECT_EQ(Formatted(u"%d %q", 1), "%d %q");
  EXPECT_EQ(Formatted(u"%d%", 1), "%d%");
  EXPECT_EQ(Formatted(u"%s,%d,%s", 1, "two"), "1,two,");
}

TEST(FormatTest, LeavesOutWhatDoesNotFit) {
  // "a12345" would be as long as the limit of 6, so that argument is dropped whole while the later
  // 7 still goes in.
  EXPECT_EQ(FormatN(6, u"a%sb%d", u"12345", 7), u"ab7");

  std::u16string list;
  // Adding 33 would make 10 characters and adding 4 exactly 9; the list has to stay shorter than
  // its limit.
  for (const int item : {11, 22, 33, 4}) AppendFormattedN(9, list, u", ", u"%d", item);
  EXPECT_EQ(list, u"11, 22");
}

TEST(FormatTest, NumberedTextIsReplacedOnlyByOneWithTheSameArguments) {
  SetLanguageText(1, u"Runde %d: %s");
  SetLanguageText(2, u"Achse");
  SetLanguageText(3, u"%d");
  EXPECT_EQ(Formatted(u"@1@Turn %d: %s", 4, u"@2@Axis"), "Runde 4: Achse");
  // Text 3 takes a number where the format takes a string, and text 9 is not set, so both keep
  // their own wording.
  EXPECT_EQ(Formatted(u"@3@<%s>", u"@9@Soviet"), "<Soviet>");
  EXPECT_EQ(Formatted(u"@1 alone"), "@1 alone");
  // The texts are shared by the whole program and would otherwise carry over into other tests.
  ClearLanguageTexts();
}

TEST(UnicodeTest, Utf8RoundTripsAndMalformedBytesAreReplaced) {
  EXPECT_EQ(FromUtf8("aéЖ€😀"), u"aéЖ€😀");
  EXPECT_EQ(ToUtf8(u"aéЖ€😀"), "aéЖ€😀");
  EXPECT_EQ(FromUtf8("\xC0\xAF-\xE2\x82"), u"\uFFFD-\uFFFD");
}

TEST(UnicodeTest, FieldIsCutTerminatedAndLeftWithoutStaleBytes) {
  char name[4];
  SetField(name, u"Жukov");
  EXPECT_STREQ(name, "?uk");
  // The new text comes from the field itself; the bytes after the shorter "k" must be cleared to
  // zero.
  SetField(name, FieldText(name).substr(2));
  EXPECT_EQ(std::string(name, 4), std::string("k\0\0\0", 4));
}

TEST(ParseTest, ReadsWhatItCan) {
  EXPECT_EQ(ParseInteger(u"12ab"), 12);
  EXPECT_EQ(ParseInteger(u" -5"), -5);
  EXPECT_EQ(ParseInteger(u"99999999999999999999999"), INT32_MAX);
  EXPECT_EQ(ParseReal(u" -2.5x"), -2.5);
  EXPECT_EQ(ParseReal(u"nan"), 0);
  EXPECT_EQ(ParseTrailingHex(u"FF00ff00"), 0xFF00FF00);
  // The digits are read back from the end after trailing blanks, so the x ends the number here,
  // while the g in the next case leaves none.
  EXPECT_EQ(ParseTrailingHex(u"x1f "), 31u);
  EXPECT_EQ(ParseTrailingHex(u"1fg"), 0u);
  EXPECT_EQ(CleanText(u"  a\t b\r", kTrimLeading), u"a b ");
  EXPECT_EQ(CleanText(u"word // other  ", kTrimTrailing | kCutComment), u"word");
}

TEST(TextManagerTest, RendersNamesWordByWord) {
  TextManager_c texts;
  EXPECT_EQ(texts.LookupName(u" 2th   Army ", true), u"2th Army");

  texts.AddText(u"Army", Language::German, u"Armee");
  texts.AddText(u"th", Language::German, u".");
  texts.SetLanguage(Language::German);
  // Words are translated one by one, but an ordinal ending is put right in the English way
  // instead: 101 takes st, while 111 and 13 keep th.
  EXPECT_EQ(texts.LookupName(u"2th 111th 101th 13th Army", true), u"2nd 111th 101st 13th Armee");
}

}  // namespace
}  // namespace qv
