/*
 * Draws the tabs of the unit detail display and the page that gUnitDetailPage selects.
 * AddUnitDetailPages collects the assignments first, because the tab caption needs their count,
 * and passes the same result on to the assigned page. The elements and assigned pages share RowY,
 * the support unit list and the assign button. No layout is kept between draws: a page is worked
 * out afresh from the unit records, and rows are counted as they are added, so the position of a
 * block depends on what was added above it.
 */
#include <algorithm>
#include <utility>

#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/drop_down.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_base.h"
#include "game/air/air_group_queries.h"
#include "game/air/aog/air_div.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/log/messages.h"
#include "game/orders/assigned_units.h"
#include "game/orders/stack_values.h"
#include "game/orders/unit_commands.h"
#include "game/orders/unit_relations.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/units/hq_support.h"
#include "ui/map/displays/displays.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/unit/unit_detail.h"
#include "ui/map/unit/unit_widgets.h"
#include "ui/screens/forces/air_unit_row.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/tab_bar.h"

namespace qv {
namespace {

constexpr int kRowHeight = 16;
constexpr int kFirstListRow = 11;
constexpr int kRight = 710;
constexpr Color kGrey = 0xFFAAAAAA;
constexpr int kHqElementSlots = 10;
constexpr int kHighestSupportLevel = 9;
// The position in this array is the sort key in ListedElements, and an element whose category is
// not in it is left out. kCategoryNone is part of it, so elements of that category come last
// instead of being dropped.
constexpr int kCategoryOrder[] = {
    kCategoryArmoredCar, kCategoryInfantry,    kCategoryMechInfantry, kCategoryInfantryWeapon, kCategoryArtillery,
    kCategorySpWeapon,   kCategorySpArtillery, kCategoryAfv,          kCategorySupport,        kCategoryNone};

// Row 7 is y 326, where the element list begins to scroll, and row 11 is y 390, where the assigned
// list does.
constexpr int RowY(int row) { return kRowHeight * row + 214; }

struct Heading {
  int x;
  std::u16string_view text;
};

// Leaves FONT_HEADER selected, so the caller has to choose its own font again before adding rows.
void AddHeadings(int y, std::initializer_list<Heading> headings, int placement = kPlaceFixed) {
  SelectFont(FONT_HEADER);
  for (const Heading& heading : headings) PlaceTextElement(placement, heading.x, y, std::u16string(heading.text));
}

ElementRef AddUnitLink(int placement, UnitId unit, int x, int y, std::u16string text) {
  return PlaceTextButton(
      placement, kAutoId, [unit] { ViewUnitDetail(unit); }, x, y, std::move(text));
}

// A tab id is this number plus the value of the page, so 701 is the assigned page. The tabs and
// the enum must therefore stay in the same order.
constexpr int kFirstDetailTabId = 700;

void SelectUnitDetailPage(int tabId) {
  gUnitDetailPage = static_cast<UnitDetailPage>(tabId - kFirstDetailTabId);
  RefreshMap();
}

// The ground support page has no tab. While it is shown the current id is 702, which matches
// neither of the two.
void DrawUnitDetailTabs(int assignedCount, int x, int y) {
  DrawCrTabBar(
      {.tabs = {{kFirstDetailTabId, u"Elements"}, {kFirstDetailTabId + 1, Format(u"Assigned (%d)", assignedCount)}},
       .currentId = kFirstDetailTabId + static_cast<int>(gUnitDetailPage),
       .select = SelectUnitDetailPage,
       .x = x + 20,
       .y = y,
       .font = FONT_HEADER,
       .minimumWidth = 110,
       .lineLeft = x,
       .lineRight = x + 404});
}

// Support units

void ReturnUnitToHigherHq(UnitId support) {
  // The unit goes from its holder to the holder's own superior. Nothing happens if there is none
  // or if it is a city location.
  const UnitId holder = gUnits[support].hhq;
  const int hq = gUnits.get(holder).hhq;
  if (hq < 1 || IsCityLocation(hq)) return;
  // A superior less than 2 hexes away is accepted without a path check. From 2 hexes on it must be
  // able to reach the holder's hex.
  if (DistanceUnitToUnit(holder, hq) >= 2 && !CanUnitReachHex(hq, holder)) {
    return ShowTimedMessage(u"Not allowed - unit isolated");
  }
  // SelectNewHq is given only the new HQ, so the unit to move is named through gSelectedUnit. The
  // holder is selected afterwards so that the display stays on it.
  gSelectedUnit = support;
  SelectNewHq(hq);
  gSelectedUnit = holder;
}

// When disabled, the same words stand in the same place in grey, with no handler and no tooltip.
void AddAssignButton(int y, bool enabled) {
  constexpr std::u16string_view kText = u"ASSIGN SUPPORT UNITS";
  if (enabled) {
    AddTextButton(kAutoId, OpenSupportUnitPicker, 370, y, kText).Tooltip(u"Assign a unit from a higher HQ");
  } else {
    AddText(370, y, kText).Color(kGrey);
  }
}

// There is no room in the editor. Otherwise the count must be below the capacity, so 3 of 3 is
// full. The elements page passes true for the count and the assigned page false, so the two can
// differ for the same unit.
bool HasRoomForSupport(UnitId id, bool countConstruction) {
  return !gEditorActive && CountSupportUnitsOfHq(id, countConstruction) < SupportUnitCapacity(id);
}

void AddSupportUnits(UnitId holder, int y, int step) {
  for (const UnitId id : AttachedSupportUnits(holder)) {
    // A negative move puts *- before the name and withholds the [X] button, so the unit cannot be
    // returned from this list.
    const bool hasMoved = gUnits[id].move < 0;
    AddUnitLink(kPlaceFixed, id, 370, y, Format(hasMoved ? u"*-%s" : u"%s", ShortUnitName(id, 32)))
        .Tooltip(u"View this unit");
    if (!hasMoved) {
      AddTextButton(kAutoId, OrderClick(ReturnUnitToHigherHq, id), 330, y, u"[X]")
          .Tooltip(u"Return this unit to a higher HQ");
    }
    y += step;
  }
}

// The elements page

std::vector<elementSlot_s> ListedElements(const unit_s& unit) {
  // Sort key: the position of the category in kCategoryOrder, then the element type.
  const auto place = [](const elementSlot_s& slot) {
    return std::pair(std::ranges::find(kCategoryOrder, GroundElementCategory(slot.u)), gGroundElements[slot.u].type);
  };
  std::vector<elementSlot_s> slots;
  for (const int index : IdRange(0, unit.hq <= kHqNone ? kElementSlots : kHqElementSlots)) {
    const elementSlot_s& slot = unit.sqd[index];
    // The id is checked before place looks it up in the element table. A slot with 0 ready and 0
    // damaged still passes, since only a negative sum is refused.
    if (slot.u < 1 || !gGroundElements.contains(slot.u) || slot.num + slot.dam < 0) continue;
    if (place(slot).first != std::end(kCategoryOrder)) slots.push_back(slot);
  }
  // A stable sort keeps slots of the same category and type in the order of the record.
  std::ranges::stable_sort(slots, {}, place);
  return slots;
}

void AddElementRow(const elementSlot_s& slot, int y) {
  // Copied for the handler, because the slot belongs to a temporary list in AddElementsPage that
  // is gone by the time of a click.
  const ElementId element = slot.u;
  AddScrollText(330, y, u"%d", slot.exp);
  AddScrollText(370, y, u"%d", slot.num);
  AddScrollText(420, y, u"%d", slot.dam);
  AddScrollTextButtonFitted(
      kAutoId, [element] { ShowGroundElementDetail(element); }, 470, y, 186, u"%.30s", gGroundElements[element].name)
      .Tooltip(u"Display ground element detail");
  AddScrollText(660, y, u"%d", slot.fat);
}

void AddSupportTotals(UnitId hq, int row) {
  const auto add = [&row](std::u16string_view label, int value) {
    AddLabelledValue(330, 490, RowY(row++), label, Format(u"%d", value));
  };
  add(u"Total Support", SumSupportUnderHq(hq, false));
  add(u"Organic Support", SumSupportUnderHq(hq, true));
  add(u"Total Support Need", SumSupportNeedUnderHq(hq));
}

void AddElementsPage(UnitId id) {
  if (ToeOf(id).obClass == kToeClassCityFort) return DrawFortAttachments(id, 295, 351);
  AddHeadings(310, {{330, u"EXP"}, {370, u"RDY"}, {420, u"DAM"}, {470, u"GROUND ELEMENT"}, {660, u"FAT"}});
  SelectFont(FONT_SMALL);
  int row = 7;
  for (const elementSlot_s& slot : ListedElements(gUnits[id])) AddElementRow(slot, RowY(row++));
  // By now row is one past the last element, so two rows stay empty before the totals: with three
  // elements in rows 7 to 9, the totals take rows 12 to 14.
  if (IsHqLevel(gUnits[id].hq)) AddSupportTotals(id, row + 2);
  SetScrollArea(kScrollVertical, 330, 326, kRight, ScreenHeight() - 70);

  if (!CanHaveAttachedUnits(id)) return;
  constexpr int kStep = 14;
  // The support units stand below the scroll area. With a screen height of 1080 the area ends at
  // 1010, the button is at 1015 and the first unit at 1029.
  const int y = ScreenHeight() - 65;
  SelectFont(FONT_HEADER_SMALL);
  AddAssignButton(y, HasRoomForSupport(id, true));
  AddSupportUnits(id, y + kStep, kStep);
}

// The assigned page

void ToggleUnitSupportLock(UnitId hq) { gUnits[hq].combatSupport = gUnits[hq].combatSupport < 0 ? 1 : -1; }

// A locked HQ holds -1, so one step up unlocks it at level 0. At 9 the level stays as it is.
void IncreaseHqSupportLevel(UnitId hq) {
  if (gUnits[hq].combatSupport < kHighestSupportLevel) ++gUnits[hq].combatSupport;
}

// Stops at 0, so it can neither lock an HQ nor change a locked one.
void DecreaseHqSupportLevel(UnitId hq) {
  if (gUnits[hq].combatSupport > 0) --gUnits[hq].combatSupport;
}

void AddSupportLevel(UnitId hq) {
  constexpr int kY = 310;
  // Below 0 means locked. A click on the value switches between the lock and level 1, as the
  // earlier level is not remembered: 5 becomes LOCKED, and the next click gives 1.
  const int level = gUnits[hq].combatSupport;
  const ElementRef value =
      AddLabelledValue(330, 490, kY, u"Support Level", level < 0 ? u"LOCKED" : Format(u"%d", level),
                       OrderClick(ToggleUnitSupportLock, hq));
  value.Tooltip(u"Turn off automatic movement of support units");
  // Placed by the width of the value, so LOCKED pushes the button further left than a single digit
  // does.
  AddTextButton(kAutoId, OrderClick(IncreaseHqSupportLevel, hq), 460 - value.Width(), kY, u"++")
      .Tooltip(u"Increase the support level");
  AddTextButton(kAutoId, OrderClick(DecreaseHqSupportLevel, hq), 500, kY, u"--").Tooltip(u"Decrease the support level");
}

void AddHigherHqLink(UnitId id, int y) {
  const int hq = gUnits[id].hhq;
  // There is no link without a superior, from a unit to itself, or to an HQ that is off the map.
  if (hq < 1 || hq == id || gUnits.get(hq).x < 1) return;
  AddUnitLink(kPlaceFixed, hq, 370, y, Format(u"^^  %s %s ^^", gUnits[hq].name, ToeOf(hq).suffix))
      .Tooltip(u"Go to HHQ");
}

void AddAirBaseTypeRow(UnitId id, int y) {
  const unit_s& unit = gUnits[id];
  AddUnitLink(kPlaceScrolled, id, 355, y, Format(u"%.20s", unit.name)).Tooltip(u"View this unit");
  AddScrollText(480, y, u"%d", UnitToePercent(id));
  AddScrollText(520, y, unit.autoAvSupport != 0 ? u"Auto" : Format(u"%d", unit.maxTOE));
  const int ready = UnitEffectiveCombatValue(id, CombatRole::Attack);
  AddScrollText(580, y, u"%d (%d)", ready, UnitEffectiveCombatValue(id, CombatRole::Defence));
}

std::u16string PlaceMarker(UnitId id) {
  // The first match wins, so a support unit in a city is marked c and not with a dash.
  if (gUnits[id].atCity > 0) return u"c";
  if (gUnits[id].attachedToFort > 0) return u"cf";
  return IsSupportUnit(id) ? u"-" : u"";
}

void AddSubordinateRow(UnitId id, int y) {
  const unit_s& unit = gUnits[id];
  if (std::u16string marker = PlaceMarker(id); !marker.empty()) AddUnitLink(kPlaceScrolled, id, 350, y, marker);
  // A nonzero hqChange brings the star as well, not just a negative move.
  if (unit.move < 0 || unit.hqChange != 0) AddUnitLink(kPlaceScrolled, id, 360, y, u"*");
  AddUnitLink(kPlaceScrolled, id, 370, y,
              Format(u"%s %s %s", unit.name, ToeOf(unit).suffix, IsUnitAtFullStrength(id) ? u"" : u"(u)"));
}

// The HQs by level and then the rest, each under the heading of its template type.
void AddUnitTable(std::vector<UnitId> units) {
  // This has to come first, because the type is used below as an index into arrays of
  // kToeTypeCount entries.
  std::erase_if(units, [](UnitId id) { return UnitObType(id) <= kToeTypeNone || UnitObType(id) >= kToeTypeCount; });
  std::ranges::stable_sort(units, {}, [](UnitId id) {
    // Units that are not HQs share one key, a step past kHqCorps, so among themselves they are
    // ordered by type alone.
    return std::pair(IsHqLevel(gUnits[id].hq) ? int{gUnits[id].hq} : kHqCorps + 1, UnitObType(id));
  });
  // Holds the number of units of a type until its heading is written. The exchange below then sets
  // it to 0, so a type is announced once, with its full count, even if HQ levels split its units
  // into separate runs.
  Array<int, kToeTypeCount> unannounced{};
  for (const UnitId id : units) ++unannounced[UnitObType(id)];

  int row = kFirstListRow;
  for (const UnitId id : units) {
    const int type = UnitObType(id);
    if (const int count = std::exchange(unannounced[type], 0)) {
      AddHeadings(RowY(row++), {{340, Format(u"%s (%d)", gObTypeNames[type], count)}}, kPlaceScrolled);
      if (type == kToeTypeAirBase) {
        AddHeadings(RowY(row++), {{345, u"Location"}, {480, u"TOE"}, {520, u"Max"}, {580, u"AC Num"}}, kPlaceScrolled);
      }
      // AddHeadings has switched the font, so it is set back for the rows.
      SelectFont(FONT_SMALL);
    }
    (type == kToeTypeAirBase ? AddAirBaseTypeRow : AddSubordinateRow)(id, RowY(row++));
  }
}

void AddReserveCommands(UnitId base, int assignedCount, int y) {
  std::vector<dropDownFuncItem> divs;
  for (const AirDivId div : gAirDivs.ListDetachedAirDivs()) {
    divs.push_back({gAirDivs.Find(div)->name, div, [base, div] { BringAirGroupsFromReserve(base, div); }});
  }
  AddFuncDropDown(u"Bring new AOG from reserve ", kAutoId, 370, y, std::move(divs));

  y += kRowHeight;
  const int inReserve = CountReserveBoxAirGroups(gGame.side);
  // With kMostGroups or more assigned, or when the base can air supply, the command is replaced by
  // grey text that still shows the number in reserve.
  if (assignedCount >= airBase_c::kMostGroups || AirBaseCanAirSupply(base)) {
    AddText(370, y, u"Bring new air group from reserve (%d)", inReserve).Color(kGrey);
    return;
  }
  AddTextButton(
      kAutoId, [base] { BringAirGroupsFromReserve(base); }, 370, y, u"Bring new air groups from reserve (%d)",
      inReserve)
      .Tooltip(u"Bring new air groups from reserve");
}

void AddTransferDelays(int reasons, int y) {
  constexpr Color kWarning = 0xAAFFAAAA;
  constexpr std::pair<int, std::u16string_view> kReasons[] = {
      {kResupplyLowFuel, u"Low Fuel"},       {kResupplyLowAmmo, u"Low Ammo"},
      {kResupplyLowSupply, u"Low Supply"},   {kResupplyLowAirSupport, u"Low Air Support"},
      {kResupplyOutOfRange, u"Low Mileage"},
  };
  if (reasons == 0) return;
  AddScrollText(360, y, u"Air transfer delay reasons:").Color(kWarning);
  // A reason that applies takes the next row, so there are no gaps: Low Fuel and Low Supply
  // together stand 16 and 32 pixels below the heading.
  for (const auto& [bit, text] : kReasons) {
    if ((reasons & bit) != 0) AddScrollText(370, y += kRowHeight, text).Color(kWarning);
  }
}

void AddAirGroupTable(UnitId base, const Assignments& assigned) {
  // The air unit row stands at row x (line height + 4) + top + 110; given this display's line height as its row and
  // the row as its line height, that is 16 x (row + 4) + 150, the display's own rows, the first where the scroll area
  // begins.
  constexpr int kAirRowTop = 40;
  static_assert(kRowHeight * (kFirstListRow + 4) + kAirRowTop + 110 == RowY(kFirstListRow));
  constexpr int kNoteDrop = 11;
  AddHeadings(374, {{330, u"Air Group"}, {470, u"Ready"}, {520, u"Aircraft"}, {650, u"Traveled"}});
  // Captured by reference and shared by both calls of addRows, so the arriving groups continue
  // below the assigned ones.
  int row = kFirstListRow;
  const auto addRows = [&](const std::vector<AirGroupId>& groups) {
    SelectFont(FONT_SMALL);
    for (const AirGroupId group : groups) DrawAirUnitRow(group, base, kRowHeight, row++, kAirRowTop);
  };
  addRows(assigned.groups);
  // The delay reasons belong to groups in transfer, so without any they are left out together with
  // the note.
  if (assigned.arrivingGroups.empty()) return;
  // With three assigned groups in rows 11 to 13, row is 14 here: the note stands at 438 + 11 =
  // 449, and the arriving groups start in row 16, at 470.
  AddScrollText(370, RowY(row) + kNoteDrop, u"air groups in transfer to %s", FormatUnitName(base)).Color(GC_INACTIVE);
  row += 2;
  addRows(assigned.arrivingGroups);
  AddTransferDelays(gUnits[base].airTransferDelay, RowY(row) + kNoteDrop);
}

void AddAssignedPage(UnitId id, const Assignments& assigned) {
  const int kind = gUnits[id].hq;
  if (IsHqLevel(kind)) AddSupportLevel(id);
  // An HQ has its support level at y 310, so its lines start 16 pixels lower than those of other
  // units, and its third line is at 369 instead of 353.
  const int firstLine = IsHqLevel(kind) ? 337 : 321;
  const int thirdLine = firstLine + 2 * kRowHeight;
  SelectFont(FONT_SMALL);
  if (kind == kHqAirBase) {
    AddReserveCommands(id, assigned.count, firstLine);
  } else {
    AddHigherHqLink(id, firstLine);
  }
  if (IsHqLevel(kind)) AddAssignButton(thirdLine, true);
  if (CanHaveAttachedUnits(id)) {
    AddAssignButton(thirdLine, HasRoomForSupport(id, false));
    // The support units are placed at fixed positions from y 385, so the page ends here without
    // the tables or a scroll area.
    return AddSupportUnits(id, RowY(kFirstListRow) - 5, kRowHeight);
  }
  if (!assigned.groups.empty() || !assigned.arrivingGroups.empty()) AddAirGroupTable(id, assigned);
  AddUnitTable(assigned.units);
  SetScrollArea(kScrollVertical, 325, RowY(kFirstListRow), kRight, ScreenHeight() - 40);
}

}  // namespace

void AddUnitDetailPages(UnitId id) {
  const Assignments assigned = CollectAssignments(id);
  DrawUnitDetailTabs(assigned.count, 312, 284);
  switch (gUnitDetailPage) {
    case UnitDetailPage::Elements: return AddElementsPage(id);
    case UnitDetailPage::Assigned: return AddAssignedPage(id, assigned);
    case UnitDetailPage::GroundSupport: return AddGroundSupportPage(id);
  }
}

}  // namespace qv
