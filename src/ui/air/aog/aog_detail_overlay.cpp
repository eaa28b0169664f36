// The box at the right edge of the map that sums up the current AOG and offers its settings.

#include <string>

#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/selection.h"
#include "game/air/performance.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/text/names.h"
#include "ui/air/air_panels.h"
#include "ui/air/aog/aog_panel_parts.h"
#include "ui/air/aog/aog_setting_menus.h"
#include "ui/air/aog_view_state.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/map/displays/open_display.h"
#include "ui/screens/bar/air_base_status.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/text_box.h"

namespace qv {
namespace {

constexpr int kWidth = 215;
constexpr int kRowStep = 15;
constexpr int kNameButtonId = 500000;
constexpr Color kSubAirDivLine = 0x88222222;
constexpr int kRowsTop = 355;

// The bases and groups scroll in a list of their own, which does not take the scrolling area of the map window's own
// list, which the AOG panel may be using. It keeps its place while the map is rebuilt, for as long as some AOG stays
// selected.
EngGui& DetailRows() {
  static EngGui list;
  static int pathEndings = 0;
  // A count that differs from the last call's means that a selection has ended since, so the list
  // starts at the top again.
  if (const int endings = SelectionPathEndings(); endings != pathEndings) {
    pathEndings = endings;
    list.horizontal.offset = 0;
    list.vertical.offset = 0;
  }
  return list;
}

// Gives the aircraft as ready out of ready, reserve and damaged: 12, 3 and 5 make 12/20. The two
// radii are the range divided by 40 and by 30 in whole numbers, so a range of 250 gives 6/8.
std::u16string GroupTooltip(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  const aircraft_s& model = gAircraft.get(group.airType);
  const int range = AirGroupRange(id);
  return Format(u"%s~ ~ %d/%d x %s~ Radius(hex) %d/%d~ Experience  %d~ Morale        %d~ Fatigue       %d",
                ExpandUnitAbbreviations(100, {group.name}), group.ready, group.ready + group.reserve + group.damaged,
                ExpandUnitAbbreviations(100, {model.name}), range / 40, range / 30, group.exp, group.morale,
                group.fatigue);
}

void AddGroupRow(AirGroupId id, int x, int y) {
  const airGroup_s& group = gAirGroups[id];
  SelectFont(FONT_HEADER_SMALL);
  AddScrollTextButton(
      kNameButtonId + id, [id] { ShowAirGroupDetail(id); }, x, y, u"%.18s", ExpandUnitAbbreviations(18, {group.name}))
      .Tooltip(u"%s", GroupTooltip(id));
  AddScrollText(x + 120, y, u"%dx %.14s", group.ready,
                ExpandUnitAbbreviations(14, {gAircraft.get(group.airType).name}));
}

// The indent shows the level: 0 for an army, 10 for a corps, 20 below that. The click works from a
// copied id, not from the record passed in here.
void AddSubAirDivHeading(const airDiv_c& div, int x, int y) {
  const ElementRef band = AddSubAirDivBand(x, y, 190, kSubAirDivLine);
  SelectFont(FONT_HEADER);
  const int indent = div.level == kAirDivArmyLevel ? 0 : (div.level == kAirDivCorpsLevel ? 10 : 20);
  band.BandOf(AddScrollTextButton(
      200000 + div.Id(),
      [id = div.Id()] {
        SelectAirDivCentred(id);
        RebuildMap();
      },
      x + indent, y, u"%s", div.name));
}

// Lists an AOG's bases with the groups stationed at each, then goes down into its children. y is
// shared by reference, so each call goes on where the last one stopped. The current AOG gets no
// heading, as its name already stands at the top of the box.
void AirDivDetailRows(int x, int& y, const airDiv_c& div) {
  if (div.Id() != CurrentAirDiv()) {
    AddSubAirDivHeading(div, x, y);
    y += kRowStep;
  }
  for (UnitId base : div.bases) {
    DrawAirBaseStatus(base, x, y, true);
    y += kRowStep;
    for (AirGroupId id : div.groups) {
      // Groups are matched by their own base field, so a group whose base is not among the AOG's
      // bases gets no row.
      if (gAirGroups[id].base != base) continue;
      AddGroupRow(id, x, y);
      y += kRowStep;
    }
  }
  y += kRowStep;
  for (AirDivId child : div.children) {
    const airDiv_c& sub = gAirDivs.divs[child];
    // Leaving out a child with the AOG's own id keeps the recursion from running on without end; a
    // child with neither groups nor children gets no heading.
    if (child != div.Id() && (!sub.groups.empty() || !sub.children.empty())) AirDivDetailRows(x, y, sub);
  }
}

// An army-level AOG shows its HQ unit as a button that finds it; the others show the AOG above
// them as plain text, blank when there is none.
void AddHqLine(const airDiv_c& div, int left) {
  SelectFont(FONT_HEADER_SMALL);
  if (div.level != kAirDivArmyLevel) {
    const airDiv_c* parent = gAirDivs.Find(div.parent);
    AddText(left + 7, 175, u" %.40s", parent ? parent->name : std::u16string());
    return;
  }
  const UnitId hq = div.hq;
  AddTextButtonFitted(
      hq + 100, [hq] { SelectUnitFromList(hq); }, left + 7, 175, 182, u" %.40s",
      ExpandUnitAbbreviations(19, {gUnits.get(hq).name, " ", ToeOf(hq).suffix}))
      .Tooltip(u"Find HQ Unit");
}

void AddFollowAndPort(const airDiv_c& div, int left) {
  SelectFont(FONT_HEADER_SMALL);
  AddText(left + 10, 305, u"FHQ:");
  const std::u16string follow = div.followHq > 0 ? FormatUnitName(div.followHq) : u"None";
  if (div.CanFollowHq()) {
    AddFuncDropDown(follow, 10000005, left + 40, 305, AirDivFollowHqItems(div.Id(), div.followHq));
  } else {
    AddText(left + 40, 305, u"%s", follow);
  }
  const std::u16string_view label = u"Naval Ops:";
  AddText(left + 10, 323, u"%s", label);
  const std::u16string port = div.navalPort > 0 ? FormatLocationName(div.navalPort) : u"None";
  // The width is measured in the font selected above, so the port starts 5 pixels after the end of
  // its label.
  const int x = left + 15 + TextWidth(label);
  if (div.CanSetNavalPort()) {
    AddFuncDropDown(port, 11000005, x, 323, AirDivNavalPortItems(div.Id(), div.navalPort));
  } else {
    AddText(x, 323, u"%s", port);
  }
}

}  // namespace

void ShowAirDivDetail() {
  const airDiv_c* found = gAirDivs.Find(CurrentAirDiv());
  // An AOG of another side is not shown, so the menus below act on AOGs of the current side.
  if (!found || found->player != gGame.side) return;
  const airDiv_c& div = *found;
  const Side side = gGame.side;
  const int left = ScreenWidth() - kWidth;

  AddImageById(30062 + 40 * side, left, 145);
  SelectFont(FONT_SMALL);
  AddAirDivEmblem(div, {left + 6, 150, left + 196, 340}, 0x10FFFFFF);
  AddCounterToElement(div, left + 9, 193, kCounterSizes - 1);

  SelectFont(FONT_MEDIUM);
  // The bare kNameButtonId is what FocusAirDivFromRow takes to mean the current AOG; a lower
  // number would be read as the id of an AOG.
  AddTextButtonFitted(kNameButtonId, FocusAirDivFromRow, left + 7, 152, 182, u"%.30s", div.name)
      .Tooltip(u"Show Air Operational Group's Detail");
  AddHqLine(div, left);

  SelectFont(FONT_HEADER_SMALL);
  AddImageButton(48970 + 2 * (25 * side + (gShowRangeCircles ? 1 : 0)), 20, ToggleRangeCircles, left + 10, 269);
  AddText(left + 32, 269, u"Rng Circles");
  AirDivAssetPriorityMenu(div, side, left + 95, 269);
  AirDivStanceMenu(div, side, left + 10, 287);
  AirDivSupplyPriorityMenu(div, side, left + 95, 287);
  AddFollowAndPort(div, left);
  if (const int transferring = div.CountTransferring(); transferring >= 1)
    AirDivTransferMenu(div, side, left + 95, 193, transferring);
  AirDivMissionMenu(div, side, left + 95, 211);
  AirDivReplacementMenu(div, side, left + 95, 229);

  const Point origin = BuilderOrigin();
  const Rect box{left - 5, kRowsTop, ScreenWidth(), ScreenHeight()};
  DrawTextBoxInRect(DetailRows(), gCurrentPanel->window, box.Moved(origin.x, origin.y));
  // From here to the end of the function elements go to DetailRows, offset by `origin`, so the
  // rows use the same coordinates as the rest of the box. SetScrollArea has to stay inside this
  // scope to act on this list.
  const ScopedElementList rows(DetailRows(), origin);
  int y = kRowsTop;
  AirDivDetailRows(left, y, div);
  SetScrollArea(kScrollVertical, left, kRowsTop, ScreenWidth() - 5, ScreenHeight() - 10);
}

void DrawAirDivDetail() { DetailRows().Draw(); }

}  // namespace qv
