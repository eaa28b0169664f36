// The menus of the units and air groups in the theatre boxes.
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/log/messages.h"
#include "game/orders/box_transfer.h"
#include "game/orders/unit_status.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"
#include "game/turn/supply/element_kinds.h"
#include "ui/dialogs/message_box.h"
#include "ui/map/commands/map_menus.h"
#include "ui/map/commands/popup_menu.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

constexpr int kTextX = 20;
constexpr int kRefitX = 40;

// Rows that can be clicked ignore the colour of their style, so only `Grey`, meant for headings
// and refusals, sets one.
PopupMenu::Style Large(int x = kTextX) { return {x, FONT_HEADER}; }
PopupMenu::Style Small() { return {kTextX, FONT_HEADER_SMALL}; }
PopupMenu::Style Grey(int x = kTextX) { return {x, FONT_HEADER_SMALL, 0xFFAAAAAA}; }

// Units and air groups on the map itself fail this test and get an empty menu.
bool IsOffMapBox(BoxId box) { return box > kBoxMap && gTheaterBoxes.contains(box); }

void AskUnitTransfer(UnitId id, BoxId to) {
  const unit_s& unit = gUnits[id];
  // Tested at the click, because the row was built at an earlier draw.
  if (!IsOffMapBox(unit.theaterBox) || unit.unitArrived != 0) return;
  if (!ShowMessage(u"Transfer Unit to '%s'", gTheaterBoxes[to].name)) return;
  // Announced before the order is set, so that the box being left is read before the order can
  // change anything.
  ShowTimedMessage(u"%s %s TRANSFERS from '%s' to '%s'", unit.name, ToeOf(unit).suffix,
                   gTheaterBoxes[unit.theaterBox].name, gTheaterBoxes[to].name);
  SetUnitTransfer(id, to, /*keepSchedule=*/false, /*rebuildStacks=*/true);
}

// Makes no test of its own box: `BuildAirGroupTransferMenu` offers the row only for a group in a
// box off the map.
void AskAirGroupTransfer(AirGroupId id, BoxId to) {
  const airGroup_s& group = gAirGroups[id];
  if (!ShowMessage(u"Transfer Air Group to '%s'", gTheaterBoxes[to].name)) return;
  ShowTimedMessage(u"%s - %s TRANSFERS from '%s' to '%s'", group.name, gAircraft.get(group.airType).name,
                   gTheaterBoxes[group.theaterBox].name, gTheaterBoxes[to].name);
  SetAirGroupTransfer(id, to);
}

// What differs between the two menus.
struct ForceKind {
  std::u16string_view restricted;
  std::u16string_view locked;
  std::u16string_view justArrived;
  std::u16string_view heading;
  // Where the words "transfer delay" start, on the line of the heading.
  int delayHeadingX;
  // Where the figures start; their text begins with five spaces, so the digits stand further
  // right.
  int delayX;
  // The delay shown beside a destination.
  int (*turns)(BoxId from, BoxId to);
  // Asks the player first, and gives the order only after a "yes". Plain function pointers allow
  // both tables below to be constants.
  void (*transfer)(int id, BoxId to);
};

constexpr ForceKind kUnits{u"  unit transfer is restricted by game options",
                           u"  unit locked in the Theater Box",
                           u"  can't transfer just arrived unit",
                           u"transfer unit to",
                           200,
                           180,
                           UnitBoxTransferTurns,
                           AskUnitTransfer};
constexpr ForceKind kAirGroups{u"  air group transfer is restricted by game options",
                               u"  air group locked in the Theater Box",
                               u"  can't transfer just arrived air group",
                               u"transfer air group to",
                               180,
                               200,
                               AirGroupBoxTransferTurns,
                               AskAirGroupTransfer};

// Expects a bar to be set. Any bar without a case of its own is explained by low defense values,
// with the kinds that fall short listed after the colon.
std::u16string RefusalText(const TransferOptions& options, const ForceKind& kind) {
  switch (options.bar) {
    case TransferBar::GameOptions: return std::u16string(kind.restricted);
    case TransferBar::Locked: return std::u16string(kind.locked);
    case TransferBar::JustArrived: return std::u16string(kind.justArrived);
    default: break;
  }
  std::u16string kinds;
  for (const int defense : options.lowDefenses) AppendFormatted(kinds, u", ", u"%s", DefenseKindName(defense));
  return u"  low Theater Box defense values: " + kinds;
}

// Writes either a single grey line with the reason, or a heading and one row for each destination.
// If there are no destinations, the heading stands alone.
void AddTransferRows(PopupMenu& menu, const ForceKind& kind, int id, BoxId from, const TransferOptions& options) {
  if (options.bar != TransferBar::None) {
    menu.AddItem(Grey(), RefusalText(options, kind));
    return;
  }
  menu.AddItem(Grey(), std::u16string(kind.heading));
  menu.AddNote(Grey(kind.delayHeadingX), u"transfer delay");
  for (const BoxId to : options.destinations) {
    // Captures copies, not references: the action is run from a later click, when the options and
    // the loop variable are gone.
    const auto transferThere = [transfer = kind.transfer, id, to] {
      transfer(id, to);
      RefreshMapAndBar();
    };
    menu.AddItemF(Large(), transferThere, u"     %s", gTheaterBoxes[to].name);
    // A note stays on the line of the item before it, so this has to follow the destination's own
    // row.
    menu.AddNote(Large(kind.delayX), Format(u"     %d", kind.turns(from, to)));
  }
}

void AddUnitHeader(PopupMenu& menu, UnitId id) {
  const unit_s& unit = gUnits[id];
  // A null action makes a row of plain text that cannot be clicked.
  menu.AddItemF(Large(), nullptr, u"%s %s", unit.name, ToeOf(unit).suffix);
  menu.AddItemF(Small(), nullptr, u"   men %d   guns %d   afv %d", CountUnitMen(id, false, true),
                CountUnitGuns(id, false, true), CountUnitAfv(id, false, true));
  if (IsCombatUnit(id)) {
    // A value of 1234 becomes 123 tenths and is shown as 12.3; the last digit is cut off, not
    // rounded, so 1239 reads the same.
    const int tenths = UnitCombatValue(id) / 10;  // of a value in hundredths
    menu.AddItemF(Small(), nullptr, u"   cv %d.%d   morale %d   toe %d", tenths / 10, tenths % 10, unit.morale,
                  UnitToePercent(id));
  } else {
    menu.AddItemF(Small(), nullptr, u"   morale %d   toe %d", unit.morale, UnitToePercent(id));
  }
  // Three lines of text and this blank one take 80 pixels, which puts the rows that follow under
  // the double rule of `DrawSymbolHeader`.
  menu.Skip();
}

}  // namespace

void BuildUnitTransferMenu(PopupMenu& menu, UnitId id) {
  const BoxId box = gUnits.get(id).theaterBox;
  // Leaves before the header is written, so the popup has no rows.
  if (!IsOffMapBox(box)) return;
  AddUnitHeader(menu, id);
  // Only a unit in an inactive box has the refit switch. Its label tells the present state, and a
  // click changes it.
  if (!IsUnitInActiveBox(id)) {
    const bool refitting = gGame.unitStatus[id] == UnitStatus::Refit;
    menu.AddRow();
    menu.AddItem(Large(kRefitX), refitting ? u"REFIT ON" : u"REFIT OFF", [id] { ToggleEastFrontRefit(id); });
  }
  AddTransferRows(menu, kUnits, id, box, UnitTransferOptions(id));
}

void BuildAirGroupTransferMenu(PopupMenu& menu, AirGroupId id) {
  const airGroup_s& group = gAirGroups.get(id);
  if (!IsOffMapBox(group.theaterBox)) return;
  menu.AddItem(Large(), ToWide(group.name));
  menu.AddItemF(Small(), nullptr, u"  %s", gAircraft.get(group.airType).name);
  // The total adds up ready, reserve and damaged aircraft: 20, 5 and 7 are shown as "rdy 20" and
  // "tot 32".
  menu.AddItemF(Small(), nullptr, u"  rdy %d    ( tot %d )    morale %d", group.ready,
                group.ready + group.reserve + group.damaged, group.morale);
  // The fourth line of the header, as in the menu of a unit.
  menu.Skip();
  AddTransferRows(menu, kAirGroups, id, group.theaterBox, AirGroupTransferOptions(id));
}

void BuildTheaterBoxMenu(PopupMenu& menu, BoxId box) {
  if (!gTheaterBoxes.contains(box)) return;
  menu.AddItem(Large(), ToUpper(gTheaterBoxes[box].name));
  menu.AddRow();
  // Nothing here can be clicked. The two empty lines only make the frame taller: with the title
  // that is three lines, or 3 * 20 + 35 = 95 pixels.
  menu.Skip(2);
}

}  // namespace qv
