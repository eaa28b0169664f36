// The colours, fonts and cues of content/theme, as the game reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/gfx/fonts.h"
#include "engine/media/sound_cues.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "support/headless_window.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

class DefaultTheme : public testing::Test {
 protected:
  DefaultTheme() { std::filesystem::copy(QUORVANE_THEME, folder_.path() + "/dat"); }
  ~DefaultTheme() override {
    FreeFontTable();
    ParseGuiFonts("{}");
    ParseGuiColors("{}");
    SoundCues() = {};
  }

  HeadlessWindow window_{16, 16};
  TempGameFolder folder_;
};

// As the Web Content Accessibility Guidelines define it.
double Luminance(Color color, double brightness = 1) {
  const auto linear = [&](int shift) {
    return std::pow((brightness * (color >> shift & 255) / 255 + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

TEST_F(DefaultTheme, TextStandsOutFromTheLightestPanels) {
  constexpr double kTileBrightness = 0.52;
  LoadGuiColors();
  for (int color = kAxisButtonColor; color <= kLegendAquaColor; ++color) EXPECT_NE(GuiSideColor(color), 0U) << color;
  // The schedule's colours are bands drawn behind the rows' texts.
  for (const Color text :
       {GC_MAIN_TEXT, GC_CLICKABLE_TEXT, GC_MOUSEOVER_TEXT, GC_CLICKED_TEXT, GC_INACTIVE, GC_WARNING, GC_FILTER_ON,
        GC_SELECTED_FILE, GC_CR_HQ_UNIT, GC_CR_AIR_HQ_UNIT, GC_CR_AIRBASE_UNIT, GC_CR_SUPPORT_UNIT}) {
    for (const double ground :
         {Luminance(GuiSideColor(kAxisBackLightColor), kTileBrightness),
          Luminance(GuiSideColor(kSovietBackLightColor), kTileBrightness), Luminance(GC_AXIS_ROW_LIGHT),
          Luminance(GC_SOVIET_ROW_LIGHT), Luminance(GC_TRANSFER_ARRIVED), Luminance(GC_TRANSFER_THBOX),
          Luminance(GC_TRANSFER_DISBAND)}) {
      EXPECT_GE((Luminance(text) + 0.05) / (ground + 0.05), 4.5) << std::hex << text;
    }
  }
}

TEST_F(DefaultTheme, FontsFitTheFixedLayouts) {
  LoadGuiFonts();
  EXPECT_EQ(RegisterFontFiles([] {}), 24);
  for (const int font : {FONT_SMALL, FONT_SMALL_BOLD, FONT_HEADER}) EXPECT_EQ(TextHeight(SelectFont(font)), 15);
  EXPECT_LE(TextHeight(SelectFont(FONT_EDITOR)), 14);
  EXPECT_LE(TextWidth(u"SUPPLY ALERTS", SelectFont(FONT_HEADER_SMALL)), 77);
  // The turn summary's alert buttons are 95 pixels wide, and their captions keep clear of the borders.
  EXPECT_LE(TextWidth(u"STRENGTH ALERTS", SelectFont(FONT_HEADER_SMALL)), 88);
}

TEST_F(DefaultTheme, EveryCueIsRead) {
  LoadSoundSettings();
  EXPECT_EQ(SoundCues().cues().size(), 16U);
}

}  // namespace
}  // namespace qv
