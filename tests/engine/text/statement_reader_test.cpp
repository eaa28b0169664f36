/*
 * Runs small script texts through the statement reader and checks the statements and errors that
 * come out. Read puts the text in a temporary game folder, reads it and returns one joined string
 * per statement passed to the callback, while error descriptions gather in errors_ for the whole
 * test. Label and Include act inside the reader and do not appear in the returned list.
 */
#include "engine/text/statement_reader.h"

#include <gmock/gmock.h>

#include "engine/text/format.h"
#include "engine/text/language_text.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StatementReaderTest : public testing::Test {
 protected:
  // Language texts outlive the reader that stored them, so they would leak into the next test.
  ~StatementReaderTest() override { ClearLanguageTexts(); }

  // Each statement's parameters joined by '|'; those of "Int" and "Hex" as numbers.
  std::vector<std::string> Read(std::string_view text) {
    folder_.Write("dat/main.txt", text);
    std::vector<std::string> statements;
    EngText_c reader;
    reader.SetErrorCallback([this](EngText_c& r) { errors_.push_back(ToUtf8(r.DescribeError())); });
    reader.SetCallback([&](EngText_c& r) {
      std::u16string joined;
      for (int n = 1; n < r.ParamCount(); ++n) {
        if (r.Keyword() == u"Int") {
          AppendFormatted(joined, u"|", u"%d", r.GetIntParam(n));
        } else if (r.Keyword() == u"Hex") {
          AppendFormatted(joined, u"|", u"%d", r.GetHexParam(n));
        } else {
          AppendFormatted(joined, u"|", u"%s", r.GetParam(n));
        }
      }
      statements.push_back(ToUtf8(joined));
    });
    reader.ReadLanguageText(u"main.txt");
    return statements;
  }

  TempGameFolder folder_;
  std::vector<std::string> errors_;
};

TEST_F(StatementReaderTest, SplitsStatementsAndSkipsInvalidOnes) {
  // A space before the bracket or a missing closing bracket makes no statement. After
  // StrCharacter(') the single quote delimits strings, so the double quote in the next line is
  // plain text.
  EXPECT_THAT(Read("// Say(no)\r\nSay (no)\r\nSay(a,\r\n  \"b, (c)\",\r\n\td) // why\r\nSay($nope)\r\n"
                   "StrCharacter(')\nSay('x,\"y')\nSay(open"),
              ElementsAre("a|b, (c)|d", "", "x,\"y"));
  EXPECT_THAT(errors_, ElementsAre("EngText Error: File:main.txt, Line: 6 Error:$nope, Param 0: Say, Param 1: $nope,"));
}

TEST_F(StatementReaderTest, LabelsKeepTheirFirstValue) {
  // a is 16 + 5 = 21, and the later Label(a, 1) is ignored. GetParam returns the label's text,
  // 100-1, where GetIntParam works it out to 99.
  EXPECT_THAT(Read("Label(a, 0x10+5)\nLabel(b, 100-1)\nLabel(a, 1)\nInt($a, $b, -3)\nHex(0xfF, $a)\nSay($b, $)"),
              ElementsAre("21|99|-3", "255|21", "100-1|$"));
}

TEST_F(StatementReaderTest, DecodesUtf8OnlyWhenMarked) {
  // The emoji lies above U+FFFF and is dropped.
  EXPECT_THAT(Read("UTF-8\nSay(é😀)"), ElementsAre("é"));
  EXPECT_THAT(Read("Say(\xE9)"), ElementsAre("é"));
}

TEST_F(StatementReaderTest, IncludeSharesLabelsAndRefusesCyclesAndOutsideFiles) {
  // MAIN.txt differs in case from the file being read, yet it still counts as a cycle. Reading
  // goes on after a refusal, so n is known in main.txt.
  folder_.Write("dat/more.txt", "Label(n, 7)\nInclude(MAIN.txt)");
  folder_.Write("secret.txt", "Say(secret)");
  EXPECT_THAT(Read("Include(more.txt)\nInclude(..\\secret.txt)\nInt($n)"), ElementsAre("7"));
  EXPECT_THAT(errors_, ElementsAre(HasSubstr("File:more.txt, Line: 2"), HasSubstr("File:main.txt, Line: 2")));
}

TEST_F(StatementReaderTest, LanguageTextNumbersAreChecked) {
  Read("LanguageText(-1, a)\nLanguageText(2000000000, b)\nLanguageText(5, \"Ja\")");
  EXPECT_EQ(errors_.size(), 2u);
  EXPECT_EQ(Format(u"@5@Yes"), u"Ja");
}

}  // namespace
}  // namespace qv
