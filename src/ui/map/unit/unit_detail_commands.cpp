/*
 * Builds the command buttons of the unit detail display, with the handlers behind them.
 * AddUnitDetailCommands runs its helpers in a fixed order and they share one CommandColumn, so a
 * command that is not offered lets the later ones move into its row. The helpers only decide what
 * to offer; the orders themselves run later, from a click. Handlers that change what stands in the
 * hex finish through ShowUnitOrMap, which sets the selection anew and relists the hex, while
 * relocation follows the unit to its new hex instead.
 */
#include <algorithm>
#include <utility>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/drop_down.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/membership.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/frontend.h"
#include "game/orders/box_transfer.h"
#include "game/orders/unit_orders.h"
#include "game/rules/lifecycle/formation_fill.h"
#include "game/rules/lifecycle/merging.h"
#include "game/rules/unit/unit_eligibility.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"
#include "ui/map/input/selection.h"
#include "ui/map/map_focus.h"
#include "ui/map/unit/unit_detail.h"
#include "ui/map/unit/unit_widgets.h"
#include "ui/report/report_screen.h"
#include "ui/screens/game/color_window.h"
#include "ui/state/detail_modes.h"

namespace qv {
namespace {

constexpr int kBottomRow = 13;
// Rows start 4 pixels lower than 35 so that the top one, row 10, stays clear of the title frame's lower edge (y 199).
constexpr int kRowTop = 39;
constexpr int kRowsPerColumn = 4;
constexpr int kRightColumn = 520;
constexpr int kLeftColumn = 330;
constexpr Array<std::u16string_view, 4> kRoleNames{{u"NONE", u"SEC", u"DEF", u"ATK"}};

// Fills a column from the bottom up.
class CommandColumn {
 public:
  CommandColumn(int x, int line) : x_(x), line_(line) {}

  // Row 13 is used first, then 12, 11 and 10. The fifth call on a right-hand column moves to x 330
  // and starts at row 13 again. A column already at the left does not wrap and would go on upwards
  // to row 9.
  Point Next() {
    if (used_ == kRowsPerColumn && x_ == kRightColumn) {
      x_ = kLeftColumn;
      used_ = 0;
    }
    return {x_, (kBottomRow - used_++) * line_ + kRowTop};
  }
  void Button(std::u16string_view text, ClickHandler click, std::u16string_view tooltip = {}) {
    const Point at = Next();
    const ElementRef button = AddTextButton(kAutoId, std::move(click), at.x, at.y, text);
    if (!tooltip.empty()) button.Tooltip(tooltip);
  }
  // Leaves the row empty.
  void Skip() { Next(); }
  void Text(std::u16string_view text) {
    const Point at = Next();
    AddText(at.x, at.y, text);
  }

 private:
  int x_;
  int line_;
  int used_ = 0;
};

// After an order that has changed what stands in the selected hex.
void ShowUnitOrMap(UnitId unit) {
  // Handlers pass 0 when no unit is to stay selected. The selection is set before the hex is
  // relisted, so the relisting already sees it.
  gSelectedUnit = unit;
  RelistSelectedHex();
}

void DisbandUnitCommand(UnitId id) {
  // The parent is read before the order changes the unit. The flag is taken and cleared only once
  // the order has gone through, so after a refusal this handler touches neither the flag nor the
  // selection.
  const int hq = gUnits[id].hhq;
  if (OrderDisband(id)) ShowUnitOrMap(std::exchange(gDetailFromUnit, false) ? hq : 0);
}

void RelocateUnitCommand(UnitId id) {
  if (!OrderRelocation(id)) return;
  gGame.selectedStack.Clear();
  // The hex is read after the order, when the record holds the new position. The stack is filled
  // again from there, and gSelectedUnit is not changed here.
  gSelectedHex = gUnits[id].hex();
  ListUnitsInHex(gSelectedHex, SideFilter::Current, &gGame.selectedStack);
  ShowHexOnMap(gSelectedHex);
}

void MergeUnitCommand(UnitId id) {
  if (!gFrontend->ShowMessage(u"Merge Unit ?")) return;
  MergeUnitsInHex(id);
  ShowUnitOrMap(0);
}

void SupportRoleCommand(UnitId id) {
  if (ConvertUnitToSupportRole(id)) ShowUnitOrMap(0);
}

void CombatRoleCommand(UnitId id) {
  // Unlike the conversion to support, this one hands back a unit id, which becomes the selection.
  // With 0 nothing was converted and the display stays.
  if (const UnitId converted = ConvertUnitToCombatRole(id)) ShowUnitOrMap(converted);
}

void ChooseUnitTransferTarget(UnitId id, BoxId box) {
  SetUnitTransfer(id, box, false, true);
  ShowUnitOrMap(0);
}

void ShowSupplyDetails() { OpenScreenOverMap(kWindowUnitSupplyDetail); }

void AddEditorTools(UnitId id, int line) {
  // Starts at the left, so it does not wrap. The four formation tools of an HQ fill rows 13 to 10
  // exactly; other units get the one tool.
  CommandColumn tools(kLeftColumn, line);
  if (!IsHqLevel(gUnits[id].hq)) return tools.Button(u"Freeze Unit", OrderClick(FreezeUnit, id));
  tools.Button(u"Rebuild Formation", OrderClick(RebuildFormation, id));
  tools.Button(u"Freeze Formation", OrderClick(FreezeFormation, id));
  tools.Button(u"Formation Supply Level", OrderClick(SetFormationSupplyLevels, id));
  // A role outside the table is shown as the kRoleNone entry instead of reading past the end. Role
  // 2, for example, shows as DEF.
  const std::u16string_view role = kRoleNames[kRoleNames.contains(gUnits[id].role) ? gUnits[id].role : kRoleNone];
  tools.Button(Format(u"Formation Role: %s", role), OrderClick(SetFormationRole, id));
}

void AddMotorization(UnitId id, CommandColumn& column) {
  const unit_s& unit = gUnits[id];
  // HQs are passed over, and so is a unit with inSupply 0 or one whose cur is below 1 or differs
  // from its move: 12 against 16 gets no button, 16 against 16 may.
  if (unit.hq > kHqNone || unit.cur < 1 || unit.cur != unit.move || unit.inSupply == 0) return;
  if (unit.motorized <= kMotorizedNone && ToeOf(unit).type != kToeTypeCavalry) {
    const MotorizationCost cost = MotorizationCostOf(id);
    column.Button(Format(u"MOTORIZE UNIT (%d / %d)", cost.trucks, cost.adminPoints), OrderClick(MotorizeUnit, id),
                  u"Temporarily motorize this unit.");
  } else if (unit.motorized == kMotorizedMultiTurn) {
    column.Button(u"DEMOTORIZE UNIT", OrderClick(DemotorizeUnit, id), u"Demotorize this unit.");
  }
}

void AddConversion(UnitId id, CommandColumn& column) {
  const bool divides = ToeOf(id).divideMultiRole != 0;
  if (CanConvertToSupportRole(id)) {
    column.Button(divides ? u"CONVERT UNIT (/3)" : u"CONVERT UNIT", OrderClick(SupportRoleCommand, id),
                  divides ? u"Convert this unit to the support role (divide into 3 sub-units)."
                          : u"Convert this unit to the support role.");
  } else if (CanConvertToCombatRole(id)) {
    column.Button(u"CONVERT UNIT", OrderClick(CombatRoleCommand, id), u"Convert this unit to the combat role.");
  } else if (ToeOf(id).obClass == kToeClassMultiRole) {
    // Plain text is the fallback for a multi-role template when neither conversion can be ordered
    // at present.
    column.Text(divides ? u"MULTI-ROLE (/3)" : u"MULTI-ROLE");
  }
}

bool CanBeReorganized(UnitId id) {
  const int kind = gUnits[id].hq;
  // The name matters for air bases alone. A unit refused here skips the whole block, including the
  // row kept for disbanding, so its first command stands in row 13.
  return kind != kHqHighCommand && !UnitIsAirHq(id) && !(kind == kHqAirBase && UnitNameContains(id, "Reserve"));
}

void AddReorganization(UnitId id, CommandColumn& column) {
  const unit_s& unit = gUnits[id];
  // The bottom row is kept for disbanding, offered or not.
  if (!gEditorActive && CanDisbandUnit(id)) {
    column.Button(u"DISBAND UNIT", OrderClick(DisbandUnitCommand, id),
                  u"Disband this unit ~- return component elements to the replacement pool.");
  } else {
    column.Skip();
  }
  if (unit.hq > kHqNone && unit.hq != kHqAirBase && unit.theaterBox < 1) {
    column.Button(u"RELOCATE UNIT", OrderClick(RelocateUnitCommand, id),
                  u"Relocate this unit to a friendly supplied hex.~Unit and its attachments will suffer retreat "
                  u"attrition.");
  }
  AddMotorization(id, column);
  if (CanOfferMerge(id)) {
    column.Button(u"MERGE UNIT", OrderClick(MergeUnitCommand, id),
                  u"Disband this unit - add component elements to other units in hex.");
  }
  AddConversion(id, column);
}

void AddSupplyPriority(UnitId id, CommandColumn& column) {
  const unit_s& unit = gUnits[id];
  if (IsUnitInActiveBox(id)) return;
  // For an HQ the stored priority is shown and can be changed. For an air base the figure comes
  // from AirBaseSupplyPriority and is text without an order.
  if (IsHqLevel(unit.hq)) {
    column.Button(Format(u"SUPPLY PRIORITY (%d)", unit.priority), OrderClick(SetSupplyPriority, id),
                  u"Set Supply Priority.");
  } else if (unit.hq == kHqAirBase) {
    column.Text(Format(u"SUPPLY PRIORITY (%d)", AirBaseSupplyPriority(id)));
  }
}

void AddTransferMenu(UnitId id, Point at) {
  std::vector<dropDownFuncItem> items;
  for (const BoxId box : TransferDestinations(id)) {
    // The delay is worked out for each destination from the box the unit is in now. The handler
    // copies id and box, since it runs after this loop has ended.
    const int turns = UnitBoxTransferTurns(box, gUnits[id].theaterBox);
    items.push_back({Format(u"%s       transfer delay: %d", gTheaterBoxes[box].name, turns), box,
                     [id, box] { ChooseUnitTransferTarget(id, box); }});
  }
  AddFuncDropDown(u"TRANSFER UNIT", kAutoId, at.x, at.y, std::move(items))
      .Tooltip(u"Transfer unit to Theater Box / MAP.");
}

}  // namespace

void AddUnitDetailCommands(UnitId id, int line) {
  const unit_s& unit = gUnits[id];
  SelectFont(FONT_HEADER);
  if (gEditorActive) AddEditorTools(id, line);

  // Call order is screen order. Outside the editor, for an HQ on the map with no merge, conversion
  // or transfer on offer, disbanding (or its gap), relocation, subordinates and supply priority
  // fill the right column; supply details and color then take rows 13 and 12 of the left one.
  CommandColumn column(kRightColumn, line);
  if (CanBeReorganized(id)) AddReorganization(id, column);
  if (unit.hq > kHqNone && unit.hq != kHqAirBase && unit.hq != kHqNavalTaskForce && unit.x > 0) {
    column.Button(
        u"SHOW SUBORDINATES (CR)", [id] { ShowSubordinatesInReport(id); },
        u"Select all subordinate units in Commander's Report.");
  }
  AddSupplyPriority(id, column);
  // Next() is called inside the branch, so a row is claimed only if the menu is added.
  if (CanUnitTransferToBox(id)) AddTransferMenu(id, column.Next());
  if (!gEditorActive) column.Button(u"SUPPLY DETAILS", ShowSupplyDetails, u"Show supply phase information.");
  if (IsHqLevel(unit.hq) && unit.hq != kHqHighCommand) column.Button(u"SET COLOR", OpenUnitColorPicker);
}

}  // namespace qv
