#include "ui/screens/game/weather_screen.h"
#include "ui/screens/game/weather_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/unicode.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/sides.h"
#include "game/data/weather.h"
#include "game/window_keys.h"
#include "support/contrast.h"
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

// The kind of winter is written above the body's top line, not across it.
TEST_F(WeatherScreenFrames, TheKindOfWinterKeepsClearOfTheBodysTopLine) {
  gGame.side = kSideSoviet;
  gWeather.winterType[1942] = kWinterHarsh;
  SetDate(1941, 12, 14);
  OpenPanel(kWindowWeather);
  RedrawAllWindows(0, false);
  ASSERT_TRUE(PanelShows(kWindowWeather, u"harsh winter"));
  EXPECT_EQ(EdgePixelsInRow(53 - 10, 0, ScreenWidth()), ScreenWidth() - 2);
}

// The views and overlays are kept between openings, so each test starts from the plain current view.
class WeatherScreen : public GameTest {
 protected:
  WeatherScreen() {
    RegisterPanel(kWindowWeather, BuildWeatherWindow, 200);
    SetPanelDrawCallback(kWindowWeather, DrawWeatherWindow);
    OpenPanel(kWindowWeather);
    if (PanelShows(kWindowWeather, u"Show Current Weather Conditions")) ClickText(kWindowWeather, u"Show Current");
    ClickTooltip(kWindowWeather, u"Show current weather conditions");
    for (const Legend& legend : kLegends) {
      if (Chosen(legend)) ClickText(kWindowWeather, legend.title);
    }
  }

  // The title, and the colour box of the first name that the legend shows while its overlay is on.
  struct Legend {
    std::u16string_view title;
    int y;
    Color firstColor;
  };
  static constexpr Legend kLegends[] = {{u"Weather Ground", 80, 0xFF8FB97A},
                                        {u"Weather Air", 280, 0xFFBAA179},
                                        {u"Climate Zones", 480, 0xFF85D7BB},
                                        {u"Road System", 680, 0xFFF17C0A}};

  static bool Chosen(const Legend& legend) {
    RedrawAllWindows(0, false);
    return CountScreenPixels({820, legend.y + 3, 840, legend.y + 11}, legend.firstColor) > 0;
  }
  static std::vector<std::u16string_view> ChosenLegends() {
    std::vector<std::u16string_view> chosen;
    for (const Legend& legend : kLegends) {
      if (Chosen(legend)) chosen.push_back(legend.title);
    }
    return chosen;
  }

  static void Reopen() {
    ClosePanel(kWindowWeather);
    OpenPanel(kWindowWeather);
  }

  HeadlessGui gui_;
};

TEST_F(WeatherScreen, ShowsTheWeekOfTheWeatherInForceAndTheNextOneForTheSideToMove) {
  const struct {
    Side side;
    Date today;
    std::u16string_view current, next;
  } cases[] = {
      {kSideAxis, {1941, 7, 3}, u"June  26  1941", u"July  3  1941"},
      {kSideAxis, {1942, 1, 5}, u"December  29  1941", u"January  5  1942"},
      {kSideSoviet, {1941, 6, 28}, u"June  28  1941", u"July  5  1941"},
  };
  for (const auto& [side, today, current, next] : cases) {
    gGame.side = side;
    SetDate(today.year, today.month, today.day);
    Reopen();
    const std::vector<std::string> texts = PanelTexts(kWindowWeather);
    EXPECT_TRUE(PanelShows(kWindowWeather, current)) << testing::PrintToString(texts);
    EXPECT_TRUE(FindByTooltip(kWindowWeather, u"Show estimated next turn weather conditions"))
        << testing::PrintToString(texts);
    ASSERT_TRUE(ClickText(kWindowWeather, next));
    EXPECT_TRUE(PanelShows(kWindowWeather, u"ESTIMATED NEXT TURN WEATHER CONDITIONS"));
    ASSERT_TRUE(ClickText(kWindowWeather, current));
    EXPECT_TRUE(PanelShows(kWindowWeather, u"CURRENT WEATHER CONDITIONS"));
  }
}

// The kind of a winter is stored under the year of its January, and is shown while either date lies in it.
TEST_F(WeatherScreen, NamesAMildOrHarshWinterWhileEitherDateLiesInIt) {
  for (int year = 1940; year <= 1946; ++year) gWeather.winterType[year] = kWinterHarsh;
  gWeather.winterType[1944] = kWinterMild;
  const struct {
    Side side;
    Date today;
    std::u16string_view shown;
  } cases[] = {
      {kSideAxis, {1941, 12, 14}, u"harsh winter"},
      {kSideSoviet, {1941, 11, 30}, u"harsh winter"},
      {kSideAxis, {1942, 3, 4}, u"harsh winter"},
      {kSideSoviet, {1942, 3, 7}, u""},
      {kSideSoviet, {1944, 1, 9}, u"mild winter"},
      {kSideSoviet, {1945, 12, 9}, u"harsh winter"},
      {kSideSoviet, {1946, 1, 13}, u""},
      {kSideSoviet, {1946, 12, 8}, u""},
      {kSideSoviet, {1938, 12, 11}, u""},
  };
  for (const auto& [side, today, shown] : cases) {
    gGame.side = side;
    SetDate(today.year, today.month, today.day);
    Reopen();
    const std::vector<std::string> texts = PanelTexts(kWindowWeather);
    if (shown.empty()) {
      EXPECT_FALSE(PanelShows(kWindowWeather, u"winter")) << today.year << "-" << today.month << "-" << today.day;
    } else {
      EXPECT_TRUE(PanelShows(kWindowWeather, shown)) << testing::PrintToString(texts);
    }
  }
}

TEST_F(WeatherScreen, OneOverlayAtATimeAndTheSecondClickLeavesThePlainMap) {
  ASSERT_TRUE(ChosenLegends().empty());
  EXPECT_FALSE(PanelShows(kWindowWeather, u"Average"));
  for (const Legend& legend : kLegends) {
    ASSERT_TRUE(ClickText(kWindowWeather, legend.title));
    EXPECT_EQ(ChosenLegends(), std::vector<std::u16string_view>{legend.title});
  }
  EXPECT_TRUE(PanelShows(kWindowWeather, u"Average"));
  Reopen();
  EXPECT_EQ(ChosenLegends(), std::vector<std::u16string_view>{u"Road System"});
  ASSERT_TRUE(ClickText(kWindowWeather, u"Road System"));
  EXPECT_TRUE(ChosenLegends().empty());
  EXPECT_FALSE(PanelShows(kWindowWeather, u"Average"));
}

// Only a blizzard is written in white; every other code of the table, heavy rain too, in black.
TEST_F(WeatherScreen, TheTableWritesOnlyABlizzardInWhite) {
  for (auto& zone : gWeather.climateWeather) zone.fill(kWeatherClear);
  const int codes[] = {kWeatherRain, kWeatherHeavyRain, kWeatherCold, kWeatherSnowfall, kWeatherBlizzard};
  for (int third = 0; third < std::ssize(codes); ++third) gWeather.climateWeather[1][third] = codes[third];
  ASSERT_TRUE(ClickText(kWindowWeather, u"Show Dominating Weather Table"));

  const auto colorOf = [](std::u16string_view code) {
    const ElementHit hit = FindByText(kWindowWeather, code);
    // Plain texts carry no id, so a hit is told by its list.
    EXPECT_NE(hit.list, nullptr) << "no cell " << ToUtf8(code);
    return hit.list ? hit.list->Elements()[hit.index].parts.front().color : Color{0};
  };
  for (const std::u16string_view code : {u"C", u"R", u"Hr", u"Co", u"Sf"}) {
    EXPECT_EQ(colorOf(code), kBlack) << ToUtf8(code);
  }
  EXPECT_EQ(colorOf(u"Bz"), kWhite);
}

// Every code stands out from its cell by 4.5 to 1 at least: heavy rain's cell is lighter than its blue on the map.
TEST_F(WeatherScreen, EachCodeStandsOutFromItsCell) {
  for (auto& zone : gWeather.climateWeather) zone.fill(kWeatherClear);
  const int codes[] = {kWeatherRain, kWeatherHeavyRain, kWeatherCold, kWeatherSnowfall, kWeatherBlizzard};
  for (int third = 0; third < std::ssize(codes); ++third) gWeather.climateWeather[1][third + 1] = codes[third];
  ASSERT_TRUE(ClickText(kWindowWeather, u"Show Dominating Weather Table"));
  RedrawAllWindows(0, false);

  for (const std::u16string_view code : {u"C", u"R", u"Hr", u"Co", u"Sf", u"Bz"}) {
    const ElementHit hit = FindByText(kWindowWeather, code);
    ASSERT_NE(hit.list, nullptr) << ToUtf8(code);
    const auto& cell = hit.list->Elements()[hit.index];
    const Color text = cell.parts.front().color;
    const Color ground = ScreenPixel(cell.position.x + 16, cell.position.y + 7);  // right of the code, in its cell
    const double ratio = ContrastRatio(text, ground);
    EXPECT_GE(std::max(ratio, 1 / ratio), 4.5) << ToUtf8(code) << " on " << std::hex << ground;
  }
}

// The cells gain a pixel a month, and a month's name stays over the middle third of its own cells.
TEST_F(WeatherScreen, TheMonthHeadsStayOverTheirCells) {
  for (auto& zone : gWeather.climateWeather) zone.fill(kWeatherClear);
  gWeather.climateWeather[1][1] = kWeatherBlizzard;
  gWeather.climateWeather[1][34] = kWeatherSnowfall;
  ASSERT_TRUE(ClickText(kWindowWeather, u"Show Dominating Weather Table"));
  const auto leftOf = [](std::u16string_view text) {
    const ElementHit hit = FindByText(kWindowWeather, text);
    EXPECT_NE(hit.list, nullptr) << ToUtf8(text);
    return hit.list ? hit.list->Elements()[hit.index].position.x : -1;
  };
  EXPECT_EQ(leftOf(u"Jan"), leftOf(u"Bz"));
  EXPECT_EQ(leftOf(u"Dec"), leftOf(u"Sf"));
  EXPECT_EQ(leftOf(u"Dec"), 189 + 67 * 11);
}

// The estimate is painted for the next week and then put away: the game goes on in this week's weather.
TEST_F(WeatherScreen, TheEstimateLeavesTheWeekAndItsWeatherAsTheyWere) {
  SetDate(1942, 1, 4);
  const int turn = gGame.turn;
  for (int x = 10; x < 20; ++x) {
    for (int y = 10; y < 20; ++y) {
      gHexes(x, y).climate = 2;
      gHexes(x, y).weather = kWeatherClear;
    }
  }
  for (uint8_t& third : gWeather.climateWeather[2]) third = kWeatherSnowfall;

  ASSERT_TRUE(ClickTooltip(kWindowWeather, u"Show estimated next turn weather conditions"));
  EXPECT_EQ(GetCurrentDate(), (Date{1942, 1, 4}));
  EXPECT_EQ(gGame.turn, turn);
  EXPECT_EQ(gHexes(15, 15).weather, kWeatherClear);
  EXPECT_EQ(gWeather.lastWeather(15, 15), kWeatherSnowfall);
  EXPECT_TRUE(gWeather.savedFrontsValid[kSideAxis]);

  // One estimate a turn, however often the side looks.
  for (uint8_t& third : gWeather.climateWeather[2]) third = kWeatherRain;
  Reopen();
  EXPECT_EQ(gWeather.lastWeather(15, 15), kWeatherSnowfall);
}

// A system by the miniature's edge keeps its whole label inside the frame; elsewhere the label is centred on it.
TEST(WeatherMapLabel, IsCentredOnItsSystemAndMovedInsideTheFrameByTheEdges) {
  constexpr Rect kMap{30, 70, 788, 709};
  constexpr Size kLabel{44, 14};
  const struct {
    Point centre, origin;
  } cases[] = {
      {{400, 300}, {378, 293}},  // in the open
      {{768, 335}, {741, 328}},  // by the right edge
      {{35, 335}, {33, 328}},    // by the left edge
      {{400, 72}, {378, 73}},    // by the top
      {{400, 707}, {378, 692}},  // by the bottom
  };
  for (const auto& [centre, origin] : cases) EXPECT_EQ(FrontLabelOrigin(centre, kLabel, kMap), origin);
}

// The label is counted in its own colour, which the ellipse, drawn translucent, never shows.
TEST_F(WeatherScreen, ASystemByTheRightEdgeKeepsItsWholeLabelInsideTheFrame) {
  for (weatherFront_s& front : gWeather.fronts) front.airMass = kAirMassNone;
  weatherFront_s& front = gWeather.fronts[6];
  front.airMass = kAirMassPolarContinental;
  front.y = 150;
  front.strength = 20;
  front.dead = 0;
  constexpr Color kLabel = 0xFFFE23E0;
  const int top = 70 + 150 * 18 / 10 - 15;
  const auto labelPixelsAt = [&](int x) {
    front.x = static_cast<int16_t>(x);
    Reopen();
    RedrawAllWindows(0, false);
    return CountScreenPixels({0, top, ScreenWidth(), top + 30}, kLabel);
  };
  const int whole = labelPixelsAt(200);
  ASSERT_GT(whole, 0);
  EXPECT_EQ(labelPixelsAt(377), whole);
  EXPECT_EQ(CountScreenPixels({30 + 2 * 379 - 3, top, ScreenWidth(), top + 30}, kLabel), 0);
}

}  // namespace
}  // namespace qv
