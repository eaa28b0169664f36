/*
 * Fills the command column of a unit's box in the side panel with orders, captions and a few
 * figures, chosen by the unit's kind. UnitPanelCommands sets up a CommandRows and passes it by
 * reference from helper to helper. What is drawn takes the next free row and moves the counter up
 * the column, so the order of calls is the order of the rows from the bottom up. Building the
 * column can also change the game's state, as the task force branch does when it clears the loaded
 * field.
 */
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/drop_down.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/transport.h"
#include "game/data/amphibious_orders.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/log/messages.h"
#include "game/orders/city_forts.h"
#include "game/orders/unit_commands.h"
#include "game/orders/unit_orders.h"
#include "game/orders/unit_status.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/unit/unit_description.h"
#include "game/rules/unit/unit_kinds.h"
#include "ui/image_ids.h"
#include "ui/map/commands/order_commands.h"
#include "ui/map/unit/unit_panel.h"
#include "ui/map/unit/unit_widgets.h"
#include "ui/report/report_screen.h"
#include "ui/screens/forces/multi_purpose_panel.h"
#include "ui/state/detail_modes.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

constexpr int kRowHeight = 17;
constexpr int kInvasionPreparation = 50;

// The column of a unit's box, which is filled from the bottom up.
struct CommandRows {
  int x;
  int top;
  int row;  // the next to fill

  // A lower row number lies higher on the screen: row 5 is at top + 85, row 4 at top + 68.
  int NextY() const { return top + row * kRowHeight; }
  ElementRef Button(CommandLook look, ClickHandler click, std::u16string_view text, std::u16string_view tooltip) {
    // Taken before the counter moves, or the button would land one row too high.
    const int y = NextY();
    --row;
    return AddCommandButton(CommandImage(gGame.side, look), std::move(click), x, y, text, tooltip);
  }
  void Caption(std::u16string_view text, std::u16string_view tooltip = {}) {
    Button(CommandLook::Plain, nullptr, text, tooltip);
  }
  // A word in the font of the figures, centred as a caption is.
  void FigureCaption(std::u16string_view text) {
    SelectFont(FONT_HEADER);
    AddText(x + (kCommandWidth - TextWidth(text)) / 2, NextY(), text);
    --row;
  }
  void Figure(std::u16string_view label, int value) {
    SelectFont(FONT_HEADER_SMALL);
    AddText(x, NextY(), label);
    SelectFont(FONT_HEADER);
    AddText(x + 50, NextY(), u"%d", value);
    --row;
  }
};

bool IsAtSea(const unit_s& force) {
  // A force in a hex that is not water still counts as at sea when its amphibious order leads to a
  // target with a task force.
  return HexIsWater(force.hex()) || (force.amphibOrders > 0 && gAmphibTargets.get(force.amphibOrders).taskForce > 0);
}

void AddTaskForceCommands(UnitId id, CommandRows& rows) {
  unit_s& force = gUnits[id];
  force.loaded = kLoadedNone;
  rows.row = 7;
  rows.Figure(u"Damage", force.dam);
  if (IsAtSea(force)) {
    rows.row = 4;
    return rows.FigureCaption(u"AT SEA");
  }
  const bool hasTarget = force.atx > 0;
  if (hasTarget && force.amphibPrep > 0) {
    rows.Figure(u"APrep", force.amphibPrep);
    // INVADE takes row 4 and pushes the target button up to row 3. With the air phase not done or
    // the preparation below 50, the target button gets row 4 itself; without a target or any
    // preparation it stays at row 6, next to the damage.
    rows.row = 4;
    if (gGame.airPhaseDone && force.amphibPrep >= kInvasionPreparation) {
      rows.Button(CommandLook::Plain, OrderClick(LaunchAmphibiousAssault, id), u"INVADE",
                  u"Launch amphibious assault.");
    }
  }
  rows.Button(
      CommandLook::Target, [id] { SetAmphibiousTarget(id); },
      hasTarget ? Format(u"%d,%d", force.atx, force.aty) : u"TARGET",
      hasTarget ? u"Change target for amphibious landing." : u"Set target for amphibious landing.");
}

void UnitPanelSupplyPriority(UnitId hq, CommandRows& rows) {
  std::vector<dropDownFuncItem> levels;
  for (int level = 0; level <= kMaxSupplyPriority; ++level) {
    // The click runs after this function has returned, so the HQ and the level are captured by
    // value.
    levels.push_back(
        {std::u16string(PriorityLevelName(level)), level, [hq, level] { SetHqSupplyPriority(hq, level); }});
  }
  // The empty handler keeps this a button: given a null one, AddCommandButton would add a mere
  // caption. The orders themselves come from the drop-down attached below.
  const ElementRef button = rows.Button(
      CommandLook::SupplyPriority, [] {}, Format(u"SUPPLY PRI %d", gUnits[hq].priority),
      u"Set supply priority for HQ.");
  AddElementFuncDropDown(button, {}, std::move(levels));
}

void AddHqCommands(UnitId hq, CommandRows& rows) {
  rows.row = 5;
  rows.Button(
      CommandLook::Plain, [hq] { ShowSubordinatesInReport(hq); }, u"COM REPORT",
      u"Show subordinates in Commander's Report.");
  // AddAssaultButton places its button but cannot move the counter, so the row is used up here,
  // and only when a button was added. Supply priority then lands on row 3, or on row 4 without it.
  if (AddAssaultButton(hq, rows.x, rows.NextY())) --rows.row;
  UnitPanelSupplyPriority(hq, rows);
}

void AddAirdropLine(const unit_s& unit, CommandRows& rows) {
  if (unit.jump != 0) return rows.Caption(u"assigned to drop");
  if (unit.ptx > 0 && gCities.get(HexCityId(unit.hex())).abUnit > 0) {
    return rows.Caption(Format(u"%d,%d-P%d", unit.ptx, unit.pty, unit.paraPrep), u"Unit is preparing for airdrop.");
  }
  // The row is spent even with nothing to show, so what follows keeps the same place for every
  // airborne unit.
  --rows.row;
}

void AddCombatUnitCommands(UnitId id, CommandRows& rows) {
  rows.row = 3;
  // Setting static and mobilizing each use a row. With neither on offer no row is used, and the
  // status comes at row 3 instead of row 2.
  const StaticOrder order = OfferedStaticOrder(id);
  if (order == StaticOrder::SetStatic) {
    rows.Button(CommandLook::Static, OrderClick(SetUnitStatic, id), u"SET STATIC", u"Set unit status to static.");
  } else if (order == StaticOrder::Mobilize) {
    rows.Button(CommandLook::Static, OrderClick(MobilizeStaticUnit, id), u"MOBILIZE",
                Format(u"Mobilize static unit - cost %d AP.", UnitStepsOf50(id, true)));
  }
  AddStatusOrWithdrawal(id, rows.x, rows.NextY());
  // Spent whether or not a status was drawn, as the call above does not report it.
  --rows.row;
  if (IsAirborneUnit(id)) AddAirdropLine(gUnits[id], rows);
}

void AddUnloadButton(UnitId id, CommandRows& rows) {
  const int loaded = gUnits[id].loaded;
  // A unit loaded in some other way gets no button.
  if (loaded != kLoadedRail && loaded != kLoadedSea) return;
  rows.Button(CommandLook::Status, OrderClick(CheckPortUnloading, id),
              loaded == kLoadedRail ? u"ON TRAIN" : u"ON SHIPS",
              loaded == kLoadedRail ? u"Unload unit from train." : u"Unload unit from ships.");
}

bool MayEnterCityFort(UnitId id) {
  const unit_s& unit = gUnits[id];
  const oblist_s& toe = ToeOf(unit);
  return toe.type > kToeTypeNone && toe.type != kToeTypeFort && toe.obClass != kToeClassCityFort && unit.moved < 1 &&
         unit.hq != kHqHighCommand && !IsSupportUnit(id);
}

void AssignUnitToCityFort(UnitId id) {
  gDetailReturnUnit = id;
  if (gUnits[id].loaded != kLoadedNone) CheckPortUnloading(id);
  // CheckPortUnloading may leave the unit loaded, so the field is read again; the panel opens for
  // an unloaded unit only.
  if (gUnits[id].loaded != kLoadedNone) {
    return ShowTimedMessage(u"Unit should be unloaded before assigned to City Fort.");
  }
  // The panel's top follows the unit's place in the selected stack: index 1 gives 200 + 255 = 455.
  // Three candidates make it 20 * 3 + 100 = 160 high.
  const int top = 200 * gGame.selectedStack.IndexOf(id) + 255;
  const int height = 20 * CollectCityFortCandidates(id).size() + 100;
  OpenMultiPurposePanel(MultiPurposePage::CityFort,
                        {ScreenWidth() - gSidePanelWidth / 2 - 250, top, ScreenWidth() - 20, top + height});
}

}  // namespace

void UnitPanelCommands(UnitId id, int x, int y) {
  const int kind = gUnits[id].hq;
  if (kind == kHqAirBase || kind == kHqConstruction) return;
  CommandRows rows{x, y, 0};
  if (kind == kHqNavalTaskForce) return AddTaskForceCommands(id, rows);

  if (IsHqLevel(kind)) {
    AddHqCommands(id, rows);
  } else {
    AddCombatUnitCommands(id, rows);
  }
  // This button and the next go above whatever rows the branches have used, so they have to come
  // after them.
  AddUnloadButton(id, rows);
  if (MayEnterCityFort(id) && CollectCityFortCandidates(id).size() > 0) {
    rows.Button(
        CommandLook::Status, [id] { AssignUnitToCityFort(id); }, u"CITY FORT", u"Attach unit to city fort.");
  }
}

}  // namespace qv
