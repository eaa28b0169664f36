/*
 * Lays out one air group as a line of scrolled text, whose name is a button that opens the group's
 * details.
 */
#include "ui/screens/forces/air_unit_row.h"

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group.h"
#include "game/data/air_group.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/text/names.h"
#include "ui/map/displays/open_display.h"

namespace qv {

void DrawAirUnitRow(AirGroupId id, UnitId base, int row, int lineHeight, int top) {
  const airGroup_s& group = gAirGroups[id];
  // Rows are lineHeight + 4 apart: with lineHeight 12 and top 0, row 2 lies at 2 * 16 + 110 = 142.
  const int y = row * (lineHeight + 4) + top + 110;
  SelectFont(FONT_SMALL);
  if (group.transferTo > 0) {
    // ">" marks a group on its way to this base, "<" one bound for another.
    AddScrollText(325, y, group.transferTo == base ? u">" : u"<")
        .Tooltip(u"In transfer to %s", FormatUnitName(group.transferTo));
  }
  AddScrollTextButton(
      kAutoId, [id] { ShowAirGroupDetail(id); }, 335, y, u"%.20s", ExpandUnitAbbreviations(20, {group.name}))
      .Tooltip(u"View this air unit");
  AddScrollText(470, y, u"%d", group.ready);
  AddScrollText(520, y, u"%.20s", FormatAircraftTypeName(group.airType));
  AddScrollText(650, y, u"%d%%", AirGroupTransferPercent(id));
}

}  // namespace qv
