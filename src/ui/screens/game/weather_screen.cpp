/*
 * Shows the weather window in one of two views: the map in miniature with its legends, or a table
 * of weather by climate zone and third of a month. Three variables hold the chosen view, estimate
 * and overlay; buttons change one of them and refresh the window, and building reads them again.
 * Building also paints the miniature, which drawing then puts on the screen between the frames.
 * The choices outlast the window, so it opens again as it was left.
 */
#include "ui/screens/game/weather_screen.h"

#include <cmath>
#include <string>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/click_handler.h"
#include "engine/gui/element.h"
#include "engine/gui/tooltips.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/sides.h"
#include "game/data/terrain.h"
#include "game/data/weather.h"
#include "game/rules/date_steps.h"
#include "game/rules/date_windows.h"
#include "game/state/screen.h"
#include "game/turn/weather/weather.h"
#include "game/window_keys.h"
#include "ui/screens/close_windows.h"
#include "ui/screens/game/weather_map.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr int kLegendLeft = 830;
constexpr int kLegendPitch = 20;
constexpr int kClimateZones = 8;

constexpr std::u16string_view kRoadNames[] = {u"Poor", u"Average", u"Good"};
constexpr NameTable<char16_t> kRoadQualityNames{kRoadNames};

// One block of the legend. `first` is the value of its top row, so row 0 of the climate zones
// names zone 1, while the other blocks start at 0.
struct Legend {
  WeatherOverlay overlay;
  std::u16string_view title;
  int y;
  const NameTable<char16_t>& names;
  int first;
  int count;

  // The title takes the first line, so row 0 lies one pitch below it: the air block at 260 has its
  // rows from 280 to 380.
  int RowY(int row) const { return y + kLegendPitch * (row + 1); }
};

constexpr Legend kLegends[] = {
    {WeatherOverlay::Ground, u"Weather Ground", 60, gGroundConditionNames, 0, kGroundConditionCount},
    {WeatherOverlay::Air, u"Weather Air", 260, gWeatherNames, 0, kWeatherCount},
    {WeatherOverlay::Climate, u"Climate Zones", 460, gClimateZoneNames, 1, kClimateZones},
    {WeatherOverlay::Road, u"Road System", 660, kRoadQualityNames, 0, 3},
};

bool gTableShown = false;
bool gEstimateShown = false;
WeatherOverlay gOverlay = WeatherOverlay::None;

void ExitWeatherWindow() {
  CloseGameWindows();
  ReturnToMap(kWindowWeather);
}

// The handler keeps a reference and runs long after this call, so `view` must be a variable that
// outlives the window, as the file's own flags do.
ClickHandler Toggles(bool& view) {
  return [&view] {
    view = !view;
    RefreshScreen(kWindowWeather);
  };
}

void ToggleOverlay(WeatherOverlay overlay) {
  // Choosing the overlay already shown turns it off, so at most one is shown at a time.
  gOverlay = gOverlay == overlay ? WeatherOverlay::None : overlay;
  RefreshScreen(kWindowWeather);
}

// The weather changes between the Axis and the Soviet turn, so the Axis plays in that of the week before.
Date CurrentWeatherDate() { return gGame.side == kSideAxis ? StepDateBackOneWeek(GetCurrentDate()) : GetCurrentDate(); }
// One week after the current weather date for either side. With a game date of 14 June, the Axis
// sees 7 and 14 June, the Soviet side 14 and 21 June.
Date NextWeatherDate() { return AddWeeksToDate(GetCurrentDate(), gGame.side == kSideAxis ? 0 : 1); }

std::u16string DateText(Date date) { return Format(u"%s  %d  %d", gMonthFullNames[date.month], date.day, date.year); }

void AddDates() {
  // Only the date that is not being shown becomes a button, so a click on it switches to the other
  // view.
  const ElementRef current = AddText(400, 50, DateText(CurrentWeatherDate()));
  const ElementRef next = AddText(540, 50, DateText(NextWeatherDate()));
  (gEstimateShown ? current : next)
      .OnClick(kAutoId, Toggles(gEstimateShown))
      .Tooltip(gEstimateShown ? u"Show current weather conditions" : u"Show estimated next turn weather conditions");

  // The next date is asked only when the current one has a normal winter, so a mild or harsh
  // winter is announced a turn before it begins.
  int winter = WinterTypeOn(CurrentWeatherDate());
  if (winter == kWinterNormal) winter = WinterTypeOn(NextWeatherDate());
  // Between the title and the body frame's top line, which a text at y 35 would cross.
  constexpr int kWinterY = 30;
  if (winter == kWinterMild) AddText(400, kWinterY, u"mild winter");
  if (winter == kWinterHarsh) AddText(400, kWinterY, u"harsh winter");
}

// How light a colour looks, as the Web Content Accessibility Guidelines measure it (0 black, 1 white).
double RelativeLuminance(Color color) {
  const auto linear = [color](int shift) {
    // The shift binds tighter than the mask, so this takes one byte of the colour and scales it to
    // between 0 and 1. The next line undoes the sRGB curve, because the weights below apply to
    // linear light.
    const double channel = (color >> shift & 255) / 255.0;
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

// A table cell takes its weather's colour on the map, lightened where the code written on it in black would not stand
// out by 4.5 to 1 (heavy rain's dark blue); a blizzard's code is white on its dark slate.
Color TableCellColor(int weather) {
  // The map's palette is partly transparent, but a cell needs the full colour for the contrast to
  // hold.
  Color fill = SetColourAlpha(WeatherOverlayColor(WeatherOverlay::Air, weather), 0xff);
  if (weather == kWeatherBlizzard) return fill;
  constexpr double kLeastLuminanceUnderBlack = 0.175;  // (0.175 + 0.05) / (0 + 0.05) = 4.5
  // Every channel below 255 rises by at least 1 in each pass, so the loop must end. The first pass
  // turns 0x08378f into 0x27509d: red 8 + 254 / 8 gives 39, green 55 + 207 / 8 gives 80, and blue
  // 143 + 119 / 8 gives 157. That is still too dark, so it goes on.
  while (RelativeLuminance(fill) < kLeastLuminanceUnderBlack) {
    const auto lighter = [fill](int shift) {  // an eighth of the way to white, at least one step
      const Color channel = fill >> shift & 255;
      return channel + (255 - channel + 7) / 8;
    };
    fill = 0xff000000 | lighter(16) << 16 | lighter(8) << 8 | lighter(0);
  }
  return fill;
}

void AddClimateTable() {
  static constexpr Array<std::u16string_view, kWeatherCount> kCodes{{u"C", u"R", u"Hr", u"Co", u"Sf", u"Bz"}};
  static constexpr std::u16string_view kThirds[] = {u"I", u"II", u"III"};
  constexpr int kCellWidth = 22;
  // The cells gain a pixel after each month, and the headings above them follow, so that December's stay over its own.
  const auto leftOf = [](int third) { return 167 + kCellWidth * third + third / 3; };
  const auto topOf = [](int zone) { return 115 + 25 * zone; };

  AddText(440, 50, DateText(CurrentWeatherDate()));
  AddText(35, topOf(0), u"Climate Zone");
  for (int zone = 1; zone <= kClimateZones; ++zone) AddText(35, topOf(zone), gClimateZoneNames[zone]);
  for (int third = 0; third < 36; ++third) {
    const int x = leftOf(third);
    // The month's name stands over its middle third: third 4 is the second of February, and 4 / 3
    // + 1 gives month 2.
    if (third % 3 == 1) AddText(x, 90, gMonthNames[third / 3 + 1]);
    AddText(x, topOf(0), kThirds[third % 3]);
    for (int zone = 1; zone <= kClimateZones; ++zone) {
      const int weather = gWeather.climateWeather[zone][third];
      const int middle = topOf(zone) + 7;
      AddLine(x - 2, middle, x + kCellWidth - 3, middle, TableCellColor(weather), 23);
      // A value without a code shows a dash; its colour is then the palette's neutral white.
      AddText(x, topOf(zone), kCodes.contains(weather) ? kCodes[weather] : u"-")
          .Color(weather == kWeatherBlizzard ? kWhite : kBlack);
    }
  }
}

void AddLegend(const Legend& legend) {
  const bool chosen = gOverlay == legend.overlay;
  // The check box and the title share this handler, which holds its own copy of the overlay.
  const auto toggle = [overlay = legend.overlay] { ToggleOverlay(overlay); };
  AddCheckBox(kLegendLeft - 22, legend.y - 2, chosen, toggle);
  AddTextButton(kAutoId, toggle, kLegendLeft, legend.y, legend.title);
  // The road names appear only when roads are chosen. The other blocks always list their names and
  // gain colour samples when chosen.
  if (legend.overlay == WeatherOverlay::Road && !chosen) return;
  for (int row = 0; row < legend.count; ++row) {
    const int value = legend.first + row;
    const int y = legend.RowY(row);
    AddText(kLegendLeft + 20, y, legend.names[value]);
    // The sample shows the plain palette colour; on the map it is multiplied by the terrain's, so
    // it can look darker there.
    const Color color = SetColourAlpha(WeatherOverlayColor(legend.overlay, value), 0xff);
    if (chosen) AddLine(kLegendLeft - 16, y + 7, kLegendLeft + 14, y + 7, color, 14);
  }
}

// The title band reaches down across the road legend; the body, framed whole after it, hides that lower edge.
void DrawWeatherFrames(const Rect& area) {
  const int picture = FramePicture(kFrameWeather);
  const Rect titleBand{area.left + 11, area.top + 11, area.right - 11, area.bottom - 52};
  const Rect body{titleBand.left, area.top + 53, titleBand.right, area.bottom - 11};
  const Rect legendColumn{area.left + 1000, body.top, body.right, body.bottom};
  for (const Rect& frame : {titleBand, body, legendColumn}) {
    DrawPopupFrameStyled(frame, 0, FrameShade::Normal, picture);
  }
}

}  // namespace

void BuildWeatherWindow(int window) {
  BeginFullScreen(window);
  gReturnScreen = kWindowMap;
  // The elements are built anew, so hover text left by an earlier one is dropped.
  gHoverText.clear();
  AddScreenExitButton(ExitWeatherWindow, u"Exit weather zones.");
  SelectFont(FONT_MEDIUM);
  AddTextCentered(510, 20,
                  gTableShown      ? u"DOMINATING WEATHER CONDITIONS"
                  : gEstimateShown ? u"ESTIMATED NEXT TURN WEATHER CONDITIONS"
                                   : u"CURRENT WEATHER CONDITIONS");
  SelectFont(FONT_SMALL);
  AddTextButton(kAutoId, Toggles(gTableShown), 40, 50,
                gTableShown ? u"Show Current Weather Conditions" : u"Show Dominating Weather Table");
  // The table needs no dates, legends or miniature. Drawing makes the same test, so it doesn't ask
  // for a picture that was not prepared here.
  if (gTableShown) return AddClimateTable();
  AddDates();
  for (const Legend& legend : kLegends) AddLegend(legend);
  // This runs on each build, so every change of overlay or estimate repaints the picture before it
  // is drawn.
  PrepareWeatherMap(gOverlay, gEstimateShown);
}

void DrawWeatherWindow(int window) {
  const Rect area = GetWindowGeometry(window);
  DrawWeatherFrames(area);
  if (!gTableShown) DrawWeatherMap({area.left, area.top}, gEstimateShown);
}

}  // namespace qv
