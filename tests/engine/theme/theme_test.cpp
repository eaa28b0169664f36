/*
 * Writes small colour and font files into a temporary game folder, loads them and checks which
 * entries take effect. The colour test shows that reading stops at a bad entry and keeps what came
 * before it. The font test goes in two steps: LoadGuiFonts reads the entries, then
 * RegisterFontFiles creates the fonts that SelectFont can find.
 */
#include <gtest/gtest.h>

#include "engine/gfx/fonts.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "support/headless_window.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

class ThemeFiles : public testing::Test {
 protected:
  HeadlessWindow window_{16, 16};
  TempGameFolder folder_;
};

TEST_F(ThemeFiles, ColoursAreReadInFileOrderUpToTheFirstFault) {
  // The faults are a colour that is no hex number, one of nine digits that overflows 32 bits, a
  // missing desc and a number in place of a string.
  for (const std::string fault : {R"({"col": "red", "desc": ""})", R"({"col": "1FFFFFFFF", "desc": ""})",
                                  R"({"col": "FF000001"})", R"({"col": 5, "desc": ""})"}) {
    folder_.Write("dat/GuiColors.json", R"({"GC_WARNING": {"col": "FF102030", "desc": ""},
                                            "GC_LG_AQUA": {"col": "ff00ffff", "desc": ""},
                                            "GC_WARNING": {"col": "FFFFFFFF", "desc": ""},
                                            "GC_MAIN_TEXT": )" +
                                            fault + R"(,
                                            "GC_AD_COUNTER": {"col": "FF000002", "desc": ""}})");
    LoadGuiColors();
    // The second GC_WARNING entry does not replace the first.
    EXPECT_EQ(GC_WARNING, 0xFF102030);
    EXPECT_EQ(GuiSideColor(16), 0xFF00FFFF);
    // The values are joined by OR, so one colour that was set is enough to fail. GC_AD_COUNTER is
    // well formed but stands after the fault.
    EXPECT_EQ(GC_MAIN_TEXT | GC_AD_COUNTER | GuiSideColor(0) | GuiSideColor(17), 0U) << fault;
  }
}

TEST_F(ThemeFiles, OnlyActiveFontsWithAUsableFileAreCreated) {
  const auto font = [](const std::string& name, const char* active, const char* id, const char* file) {
    return '"' + name + R"(": {"active": ")" + active + R"(", "id": ")" + id + R"(", "file": ")" + file +
           R"(", "name": "DejaVu Sans", "size": "12", "format": "italic, bold", "desc": ""})";
  };
  folder_.Write("dat/Fonts/broken.ttf", "no font");
  // "TRUE" in capitals does not count as active, and broken.ttf is there but holds no font. An
  // empty file name is fine, as FONT_SMALL shows.
  folder_.Write("dat/GuiFonts.json", '{' + font("FONT_SMALL", "true", "11", "") + ',' +
                                         font("FONT_LARGE", "TRUE", "12", "") + ',' +
                                         font("FONT_AOG", "true", "13", "broken.ttf") + '}');
  LoadGuiFonts();
  int steps = 0;
  EXPECT_EQ(RegisterFontFiles([&] { ++steps; }), 1);
  EXPECT_EQ(steps, 2);
  EXPECT_NE(SelectFont(FONT_SMALL), kNoFont);
  EXPECT_EQ(SelectFont(12), kNoFont);
  EXPECT_EQ(SelectFont(13), kNoFont);
  // The style is read even for an entry that is not active.
  EXPECT_EQ(FontEntryStyle(FONT_LARGE), kFontBold | kFontItalic);
  EXPECT_EQ(FONT_UNIT, 0);
}

}  // namespace
}  // namespace qv
