/*
 * Lists the units attached to a fort, with links to their detail screens and buttons to detach
 * them. The headings stand still above the scroll area, while the rows are made of scrolling
 * controls, 40 pixels apart.
 */
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/orders/assigned_units.h"
#include "game/orders/city_forts.h"
#include "game/orders/unit_orders.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/text/names.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/unit/unit_detail.h"
#include "ui/map/unit/unit_widgets.h"
#include "ui/widgets/small_counters.h"

namespace qv {
namespace {

constexpr int kRowHeight = 40;

void AddDetailLink(UnitId unit, int x, int y, std::u16string_view text) {
  // The unit is captured by value, because the click comes long after this call has ended.
  AddScrollTextButton(
      kAutoId, [unit] { ViewUnitDetail(unit); }, x, y, text)
      .Tooltip(u"Show \"%s\" unit detail screen.", FormatUnitName(unit));
}

void AddGarrisonRow(UnitId id, UnitId fort, int x, int y) {
  const unit_s& unit = gUnits[id];
  DrawUnitCounterScrolled(id, x + 30, y - 16, kCounter36);
  SelectFont(FONT_HEADER);
  AddScrollText(x + 30, y - 32, u"______________________________________________").Color(0x88888888);
  // A headquarters shows a dash in place of a size.
  AddScrollText(x + 295, y, unit.hq > kHqNone ? u"-" : Format(u"%d", UnitSizeValue(id)));
  AddDetailLink(id, x + 72, y - 19, ShortUnitName(id, 32));
  SelectFont(FONT_HEADER_SMALL);
  if (unit.hhq > 0 && !IsCityLocation(unit.hhq)) AddDetailLink(unit.hhq, x + 77, y - 3, FormatUnitName(unit.hhq));
  // A unit that has moved gets no detach button, so anything meant for every row must be added
  // above this line.
  if (unit.moved > 0) return;
  AddScrollTextButton(kAutoId, OrderClick(DetachUnitFromFort, id), x + 345, y - 16, u"<detach>")
      .Tooltip(u"Detach \"%s\" unit form \"%s\".", FormatUnitName(id), FormatUnitName(fort));
}

}  // namespace

void DrawFortAttachments(UnitId fort, int x, int y) {
  const std::vector<UnitId> garrison = UnitsInFort(fort);
  SelectFont(FONT_HEADER);
  // The 10 and the 100 are only text here; this page enforces no limit.
  AddText(x + 30, y - 28, u"Units Attached %d / 10", garrison.size());
  AddText(x + 280, y - 28, u"Stacking %d / 100", FortStackingValue(fort));
  // A row's counter is drawn 16 above its y, so the first counter starts at y and the second at y
  // + 40.
  int rowY = y + 16;
  for (const UnitId id : garrison) {
    AddGarrisonRow(id, fort, x, rowY);
    rowY += kRowHeight;
  }
  // The first row's name begins just above y.
  SetScrollArea(kScrollVertical, x, y - 4, 710, ScreenHeight() - 20);
}

}  // namespace qv
