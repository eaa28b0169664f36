/*
 * Lists the garrison areas in a full-screen table, comparing the strength in each with what is
 * required now and in the next period. BuildGarrisonStatusWindow has BuildWesternRegionTable
 * prepare gGarrisonAreas and then reads its rows, so that order must hold. Entry 0 is no area: its
 * required field carries the current period.
 */
#include "ui/screens/game/garrison_screen.h"

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/tooltips.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/rules/fronts/garrisons.h"
#include "game/window_keys.h"
#include "ui/screens/close_windows.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"

namespace qv {
namespace {

constexpr int kPeriodsWithSuccessor = 3;
// A city strength of 20 or more carries this mark on top of the real figure: 23 is shown as "3-S".
constexpr int kSecurityUnitMark = 20;

void CloseGarrisonStatus() {
  CloseGameWindows();
  ReturnToMap(kWindowGarrisonStatus);
}

void AddHeadings(int period) {
  static constexpr Array<std::u16string_view, kPeriodsWithSuccessor> kNextDates{{u"Sep-43", u"Mar-44", u"May-44"}};
  AddHeadingRow(40, {{20, u"Area"},
                     {180, u"CV"},
                     {230, u"Req"},
                     {280, u"Req%"},
                     {330, Format(u"Next: %s", kNextDates.contains(period) ? kNextDates[period] : u"none")},
                     {450, u"Units"},
                     {550, u"City"},
                     {700, u"Partisan Activity"}});
}

void AddCities(const garrisonArea_s& area, int y) {
  for (int slot = 0; slot < kGarrisonCitiesPerArea; ++slot) {
    if (area.city[slot] < 1) continue;
    const int strength = area.cityStrength[slot];
    AddText(550, y, u"%s%s : %d%s", gCities.get(area.city[slot]).name, area.alliedPresence ? u" (S)" : u"",
            strength % kSecurityUnitMark, strength >= kSecurityUnitMark ? u"-S" : u"");
    // Advances for filled slots alone, so empty ones leave no gap in the list.
    y += 15;
  }
}

void AddArea(const garrisonArea_s& area, int period, int y) {
  AddText(20, y, area.name);
  AddText(180, y, u"%d", area.combatValue);
  AddText(230, y, u"%d", area.required);
  // The test also avoids a division by zero. Fractions are cut off: 50 of 60 shows as 83%.
  AddText(280, y, area.required < 1 ? u"NA" : Format(u"%d%%", area.combatValue * 100 / area.required));
  if (period < kPeriodsWithSuccessor) AddText(370, y, u"%d", area.requiredNext);
  AddText(450, y, u"%d", area.unitCount);
  AddText(750, y, u"%d", area.partisanActivity);
  // East and south are exclusive, so 1 is taken off to show the last hex inside.
  AddText(850, y, u"%d,%d - %d,%d", area.west, area.north, area.east - 1, area.south - 1);
  // The cities of a contested area are left out, though its figures are shown.
  if (!area.contested) AddCities(area, y);
}

}  // namespace

void BuildGarrisonStatusWindow(int window) {
  BeginFullScreen(window);
  gHoverText.clear();
  gGame.selectedStack.Clear();
  SelectFont(FONT_LARGE);
  AddText(15, 15, u"Axis Garrison Status");
  AddScreenExitButton(CloseGarrisonStatus, u"Exit Garrison Display.");

  BuildWesternRegionTable();
  const int period = gGarrisonAreas[0].required;
  SelectFont(FONT_SMALL);
  AddHeadings(period);
  // Areas count from 1, with rows at 105, 170 and so on; the 65 pixels between them hold four city
  // lines of 15.
  for (int area = 1; area <= kGarrisonAreaCount; ++area) AddArea(gGarrisonAreas[area], period, 40 + 65 * area);
}

void DrawGarrisonStatusWindow(int window) { PanelFrames(window).Below(75); }

}  // namespace qv
