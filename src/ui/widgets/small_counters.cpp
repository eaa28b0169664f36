/*
 * Builds unit and air group counters as elements of the current panel: stacked images first, then
 * an optional line with two figures. The public functions gather the art and the numbers, and
 * PanelCounter places them in the same way for both kinds. The size decides how far this goes:
 * where FigureStyleOf has no style for it, the counter ends with its art.
 */
#include "ui/widgets/small_counters.h"

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/element.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/air_group.h"
#include "game/rules/unit/unit_description.h"
#include "ui/map/art/air_counter_art.h"
#include "ui/map/art/counter_faces.h"
#include "ui/map/art/unit_art.h"

namespace qv {
namespace {

struct FigureStyle {
  int font;
  int drop;  // below three quarters of the counter's height
};

std::optional<FigureStyle> FigureStyleOf(CounterSize size) {
  switch (size) {
    case kCounter44: return FigureStyle{FONT_HEADER, 3};
    case kCounter36: return FigureStyle{FONT_SMALL_BOLD, 2};
    case kCounter76: return FigureStyle{FONT_MEDIUM, 5};
    default: return std::nullopt;
  }
}

struct PanelCounter {
  Point corner;
  int face;  // image slot
  ElementPlacement placement;

  void AddArt(int symbol, Color symbolTint, int mark) const {
    // The images name no element of their own and join the one opened here, so this call has to
    // precede them.
    AddElement(placement, corner.x, corner.y);
    AddImageToElement(face, corner.x, corner.y);
    AddImageToElement(symbol, corner.x, corner.y, 0, 0, symbolTint);
    AddImageToElement(mark, corner.x, corner.y);
  }

  void AddFigures(FigureStyle style, int first, char16_t separator, int second, Color color) const {
    // The text call takes no font and relies on the one selected, so the selection comes first.
    SelectFont(style.font);
    // For a face 44 pixels wide and high with a drop of 3, the text is centred 22 pixels right of
    // the corner and placed 33 + 3 = 36 below it.
    PlaceTextElement(placement, corner.x + ImageWidth(face) / 2, corner.y + ImageHeight(face) * 3 / 4 + style.drop,
                     Format(u"%d%c%d", first, separator, second))
        .Centered()
        .Color(color);
  }
};

void AddUnitCounter(UnitId unit, Point corner, CounterSize size, std::optional<CounterValues> values,
                    ElementPlacement placement) {
  const PanelCounter counter{corner, GetCounterBaseTexture(unit, size), placement};
  counter.AddArt(UnitTypeSymbolArt(unit, size), UnitArmyColor(unit), UnitSizeMarkerArt(unit, size));
  const std::optional<FigureStyle> style = FigureStyleOf(size);
  // Without values the counter keeps to its art, even at a size that has room for figures.
  if (!style || !values) return;
  counter.AddFigures(*style, UnitCounterValue(unit, values->first), values->separator,
                     UnitCounterValue(unit, values->second), GetUnitCounterTextColour(unit));
}

}  // namespace

void DrawUnitCounter(UnitId unit, int x, int y, CounterSize size, std::optional<CounterValues> values) {
  AddUnitCounter(unit, {x, y}, size, values, kPlaceFixed);
}

void DrawUnitCounterScrolled(UnitId unit, int x, int y, CounterSize size, std::optional<CounterValues> values) {
  AddUnitCounter(unit, {x, y}, size, values, kPlaceScrolled);
}

void DrawAirGroupCounter(AirGroupId group, int x, int y, CounterSize size, char16_t separator) {
  const PanelCounter counter{{x, y}, AirGroupCounterBaseTexture(group, size), kPlaceFixed};
  counter.AddArt(AirUnitRoleSymbol(group, size), kWhite, AirUnitCounterArt(group, size));
  const std::optional<FigureStyle> style = FigureStyleOf(size);
  if (!style) return;
  const airGroup_s& planes = gAirGroups[group];
  // With 12 ready, 3 flying, 4 in reserve and 1 damaged, the figures are 12 and 20.
  counter.AddFigures(*style, planes.ready, separator, planes.flying + planes.ready + planes.reserve + planes.damaged,
                     AirUnitTextColor(group));
}

}  // namespace qv
