#include "ui/screens/game/weather_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "game/window_keys.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "support/media_files.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

constexpr Color kEdge = 0xFF00FF00;

class WeatherScreenFrames : public GameTest {
 protected:
  WeatherScreenFrames() {
    for (const std::string edge : {"t", "r", "b", "l"}) {
      folder_.Write("dat/art/gui/popup_" + edge + ".tga", TgaFile(3, std::vector<Color>(9, kEdge), true));
    }
    RegisterPanel(kWindowWeather, BuildWeatherWindow, 200);
    SetPanelDrawCallback(kWindowWeather, DrawWeatherWindow);
  }

  static int EdgePixelsInRow(int y, int left, int right) { return CountScreenPixels({left, y, right, y + 1}, kEdge); }

  TempGameFolder folder_;
  HeadlessGui gui_;
};

// The title band reaches down to 52 pixels above the bottom, through the legend of the roads; the body and the legend
// column are framed over it, so that only their own edges show there.
TEST_F(WeatherScreenFrames, TitleBandsLowerEdgeStaysUnderTheBody) {
  OpenPanel(kWindowWeather);
  RedrawAllWindows(0, false);
  const int titleBandEdge = ScreenHeight() - 52 + 10 - 2;
  EXPECT_EQ(EdgePixelsInRow(titleBandEdge, 0, ScreenWidth()), 3 * 3);
  EXPECT_EQ(EdgePixelsInRow(53 - 10, 0, ScreenWidth()), ScreenWidth() - 2);
  EXPECT_EQ(EdgePixelsInRow(1, 0, ScreenWidth()), ScreenWidth() - 2);
}

}  // namespace
}  // namespace qv
