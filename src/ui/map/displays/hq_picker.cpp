/*
 * Builds the pickers that put a unit under a new HQ, or an air group or air operational group
 * under a new parent. BuildPickHqDisplay chooses between them by `gAirUnitDetailMode`; each adds a
 * title, the column heads and a scrolling list of candidates. A click on a row gives the order for
 * the current selection, clears the picker's mode and refreshes the map. The exit button clears
 * the modes without an order.
 */
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/input_pump.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group_queries.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/selection.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/orders/air_group_orders.h"
#include "game/orders/box_transfer.h"
#include "game/orders/hq_choices.h"
#include "game/rules/command/command_load.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_eligibility.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "game/theatre/theater_box.h"
#include "ui/map/displays/display_parts.h"
#include "ui/map/displays/displays.h"
#include "ui/map/input/selection.h"
#include "ui/map/unit/unit_widgets.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

constexpr int kExitX = 500;
constexpr int kHeadsY = 215;
constexpr int kDistanceX = 110;
constexpr int kNameX = 150;
constexpr int kFiguresX = 315;

void CloseHqPickDisplay() {
  gPickHqMode = gPickAogMode = false;
  PumpMessages();
  RefreshMap();
}

void SelectTheaterBoxForUnit(BoxId box) {
  // The order reads `gSelectedUnit`, so it comes before the selection is backed out by two steps.
  // The hex stacks are rebuilt ahead of the refresh because the unit has left the map.
  SendUnitFromMapToBox(gSelectedUnit, box);
  gGame.selectedStack.Clear();
  CancelSelectionStep();
  CancelSelectionStep();
  RebuildHexStacks();
  RefreshMap();
}

// A row of the air picker names an AOG while one is focused or a group is being placed in one, else an air HQ.
void SelectNewAirHqOrAog(int row) {
  // The number alone doesn't tell what it is: 7 may be AOG 7 or unit 7. These tests therefore have
  // to agree with the choice of list in BuildPickAirHqDisplay, where a focused AOG also comes
  // first.
  if (airDiv_c* focused = gAirDivs.Find(FocusedAirDiv())) {
    focused->SetParent(row);
  } else if (gPickAogMode) {
    gAirDivs.AssignAirGroup(gSelectedAirGroup, row, /*dropEmptied=*/true);
  } else {
    PutAirGroupUnderHq(gSelectedAirGroup, row);
  }
  CloseHqPickDisplay();
}

// From the first row on.
void SetListArea() {
  // The lists put their first row two lines below the heads, and the area has to start at the same
  // height. With a line of 16 that is 215 + 32 = 247.
  SetScrollArea(kScrollVertical, kDistanceX, kHeadsY + 2 * SelectLineFont(FONT_SMALL), 520, ScreenHeight() - 120);
}

void AddHqButton(const HqChoice& choice, int y, void (*select)(int)) {
  AddScrollText(kDistanceX, y, u"%d", choice.distance);
  // The HQ's id is copied into the handler, since `choice` belongs to a list that is gone by the
  // time of the click. The name is fitted into 315 - 150 - 5 = 160 pixels, short of the figures.
  AddScrollTextButtonFitted(
      kAutoId, [select, hq = choice.hq] { select(hq); }, kNameX, y, kFiguresX - kNameX - 5, u" %s",
      ShortUnitName(choice.hq, 20))
      .Tooltip(u"Select this HQ.");
}

void AddBoxRow(BoxId box, int y, std::u16string_view value) {
  // In box rows this column holds the turns of the transfer, not a distance.
  AddScrollText(kDistanceX, y, u"%d", TheaterBoxTransferTurns(kBoxMap, box));
  AddScrollTextButton(
      kAutoId, [box] { SelectTheaterBoxForUnit(box); }, kNameX, y, u" %.20s", FormatTheaterBoxName(box))
      .Tooltip(u"Select this Theatre Box.");
  AddScrollText(kFiguresX, y, value);
}

void AddBoxRows(UnitId unit, int y, int line) {
  SelectFont(FONT_HEADER);
  AddScrollCells(y, {{kDistanceX, u"DEL"}, {kNameX, u"THEATRE BOX"}, {kFiguresX, u"CV (REQ)"}});
  SelectFont(FONT_SMALL);
  // The reserve box of the side comes first and has no requirement to show, hence the dash.
  AddBoxRow(ReserveBoxOf(gGame.side), y += 2 * line, u"-");
  for (BoxId box : ListFrontBoxChoices(unit)) {
    // Shown as the ground value now in the box, with the required one in brackets: "120 (200)" is
    // 80 short.
    const int required = gTheaterBoxes[box].defenseKinds[kDefenseGround].requirement;
    AddBoxRow(box, y += line, Format(u"%d (%d)", BoxUnitCategoryValue(box, kBoxValueGround), required));
  }
}

void AddAirHqRows(AirGroupId group) {
  const int line = SelectLineFont(FONT_SMALL);
  int y = kHeadsY;
  const auto addLevel = [&](int level, bool airHqs) {
    // Leaves a blank line before each level. With a line of 16, two army HQs stand at 247 and 263,
    // and the first corps HQ at 295.
    y += line;
    for (const HqChoice& choice : ListAirHqChoices(group, level, airHqs)) {
      AddHqButton(choice, y += line, SelectNewAirHqOrAog);
      AddScrollCells(y, {{kFiguresX, Figure(CountAllAirGroupsOfHq(choice.hq))},
                         {375, Figure(CountAirBasesOfHq(choice.hq))},
                         {445, Figure(AirHqPlaneCount(choice.hq))}});
    }
  };
  addLevel(kHqArmy, /*airHqs=*/true);
  addLevel(kHqCorps, /*airHqs=*/true);
  // Only transport groups may also go under HQs that are not air HQs, which come as a third block.
  if (IsTransportGroup(group)) addLevel(kHqArmy, /*airHqs=*/false);
}

// For the focused AOG or, without one, for the selected group.
void AddAogRows(const airDiv_c* focused) {
  const int line = SelectLineFont(FONT_SMALL);
  int y = kHeadsY + line;
  for (AirDivId id : IdRange(1, gAirDivs.Count())) {
    const airDiv_c& div = gAirDivs.divs[id];
    // A focused AOG is tested as a child of each candidate; otherwise the test is whether the
    // candidate takes the selected air group.
    if (focused != nullptr ? !focused->CanJoin(div) : !div.CanAcceptAirGroup(gSelectedAirGroup)) continue;
    AddScrollTextButton(
        kAutoId, [id] { SelectNewAirHqOrAog(id); }, kDistanceX, y += line, u" %.28s", div.name)
        .Tooltip(u"Select this AOG.");
    AddScrollCells(y, {{kFiguresX, Figure(div.CountChildren(true))},
                       {375, Figure(div.CountBases(true))},
                       {445, Figure(div.CountAirGroups(true))}});
  }
}

void BuildPickAirHqDisplay() {
  const AirGroupId group = gSelectedAirGroup;
  const airDiv_c* focused = gAirDivs.Find(FocusedAirDiv());
  const bool picksAog = focused != nullptr || gPickAogMode;
  AddDisplayExit(kExitX, u"Abort new Air HQ Selection.", CloseHqPickDisplay);
  AddPickerTitle(picksAog ? u"Pick New Air Operational Group for" : u"Pick New Air HQ for",
                 focused != nullptr ? focused->name : Format(u"%s", gAirGroups[group].name));
  SelectFont(FONT_HEADER);
  if (picksAog) {
    AddCells(kHeadsY, {{kDistanceX, u"AIR OPERATIONAL GROUP"}, {kFiguresX, u"AOG"}, {375, u"BASES"}, {445, u"GROUPS"}});
  } else {
    AddCells(kHeadsY,
             {{kDistanceX, u"RG"}, {kNameX, u"HQ UNIT"}, {kFiguresX, u"GROUPS"}, {375, u"BASES"}, {445, u"AC"}});
  }
  if (IsTransportGroup(group) && FirstBaseOfAirDiv(group) == 0) return;
  picksAog ? AddAogRows(focused) : AddAirHqRows(group);
  SetListArea();
}

}  // namespace

void BuildPickHqDisplay() {
  // The air picker works on `gSelectedAirGroup` or the focused AOG, so it branches off before
  // `gSelectedUnit` is checked.
  if (gAirUnitDetailMode) return BuildPickAirHqDisplay();
  const UnitId unit = gSelectedUnit;
  AddDisplayExit(kExitX, u"Abort new HQ Selection.", CloseHqPickDisplay);
  if (!UnitIds().contains(unit)) return;
  AddPickerTitle(u"Pick New HQ for", FormatUnitName(unit));
  SelectFont(FONT_HEADER);
  AddCells(kHeadsY, {{kDistanceX, u"RG"}, {kNameX, u"HQ UNIT"}, {kFiguresX, u"UNITS"}, {395, u"LIMIT"}});

  const int line = SelectLineFont(FONT_SMALL);
  int y = kHeadsY + line;
  for (const HqChoice& choice : ListHqChoices(unit)) {
    const UnitId hq = choice.hq;
    AddHqButton(choice, y += line, SelectNewHq);
    const std::u16string load =
        UnitIsAirHq(hq) ? Format(u"avu: %d", CountOnMapAirBasesOfHq(hq)) : Format(u"cup: %d", HqCommandLoad(hq));
    AddScrollCells(y, {{kFiguresX, load}, {395, Format(u"max: %d", HqCommandCapacity(hq))}});
  }
  // Boxes follow the last HQ after a gap, in the same scrolling area, and only for a unit that can
  // be transferred.
  if (CanUnitTransferToBox(unit)) AddBoxRows(unit, y + 2 * line, line);
  SetListArea();
}

void SelectNewHq(UnitId hq) {
  const UnitId unit = gSelectedUnit;
  // Read before the order, which replaces the unit's HQ.
  const int previousHq = gUnits[unit].hhq;
  PutUnitUnderHq(unit, hq);
  // A unit held by its new HQ doesn't stay selected: the selection falls back to the HQ it came
  // from.
  if (IsHeldByItsHq(unit)) {
    gSelectedUnit = previousHq;
    gDetailFromUnit = false;
  }
  gPickHqMode = false;
  PumpMessages();
  OpenPanel(kWindowTopBar);
  RefreshMap();
}

}  // namespace qv
