// The menus of the units and air groups in the theatre boxes.
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/log/messages.h"
#include "game/orders/box_transfer.h"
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

PopupMenu::Style Large(int x = kTextX) { return {x, FONT_HEADER}; }
PopupMenu::Style Small() { return {kTextX, FONT_HEADER_SMALL}; }
PopupMenu::Style Grey(int x = kTextX) { return {x, FONT_HEADER_SMALL, 0xFFAAAAAA}; }

bool IsOffMapBox(BoxId box) { return box > kBoxMap && gTheaterBoxes.contains(box); }

void AskUnitTransfer(UnitId id, BoxId to) {
  const unit_s& unit = gUnits[id];
  if (!IsOffMapBox(unit.theaterBox) || unit.unitArrived != 0) return;
  if (!ShowMessage(u"Transfer Unit to '%s'", gTheaterBoxes[to].name)) return;
  ShowTimedMessage(u"%s %s TRANSFERS from '%s' to '%s'", unit.name, ToeOf(unit).suffix,
                   gTheaterBoxes[unit.theaterBox].name, gTheaterBoxes[to].name);
  SetUnitTransfer(id, to, /*keepSchedule=*/false, /*rebuildStacks=*/true);
}

void AskAirGroupTransfer(AirGroupId id, BoxId to) {
  const airGroup_s& group = gAirGroups[id];
  if (!ShowMessage(u"Transfer Air Group to '%s'", gTheaterBoxes[to].name)) return;
  ShowTimedMessage(u"%s - %s TRANSFERS from '%s' to '%s'", group.name, gAircraft.get(group.airType).name,
                   gTheaterBoxes[group.theaterBox].name, gTheaterBoxes[to].name);
  SetAirGroupTransfer(id, to);
}

// What differs between the two menus.
struct ForceKind {
  std::u16string_view noun;
  int delayHeadingX;
  int delayX;
  int (*turns)(BoxId from, BoxId to);
  void (*transfer)(int id, BoxId to);
};

constexpr ForceKind kUnits{u"unit", 200, 180, UnitBoxTransferTurns, AskUnitTransfer};
constexpr ForceKind kAirGroups{u"air group", 180, 200, AirGroupBoxTransferTurns, AskAirGroupTransfer};

std::u16string RefusalText(const TransferOptions& options, std::u16string_view noun) {
  switch (options.bar) {
    case TransferBar::GameOptions: return Format(u"  %s transfer is restricted by game options", noun);
    case TransferBar::Locked: return Format(u"  %s locked in the Theater Box", noun);
    case TransferBar::JustArrived: return Format(u"  can't transfer just arrived %s", noun);
    default: break;
  }
  std::u16string kinds;
  for (const int kind : options.lowDefenses) AppendFormatted(kinds, u", ", u"%s", DefenseKindName(kind));
  return u"  low Theater Box defense values: " + kinds;
}

void AddTransferRows(PopupMenu& menu, const ForceKind& kind, int id, BoxId from, const TransferOptions& options) {
  if (options.bar != TransferBar::None) {
    menu.Add(Grey(), RefusalText(options, kind.noun));
    return;
  }
  menu.Add(Grey(), Format(u"transfer %s to", kind.noun));
  menu.AddNote(Grey(kind.delayHeadingX), u"transfer delay");
  for (const BoxId to : options.destinations) {
    menu.Add(Large(), Format(u"     %s", gTheaterBoxes[to].name), [transfer = kind.transfer, id, to] {
      transfer(id, to);
      RefreshMapAndBar();
    });
    menu.AddNote(Large(kind.delayX), Format(u"     %d", kind.turns(from, to)));
  }
}

void AddUnitHeader(PopupMenu& menu, UnitId id) {
  const unit_s& unit = gUnits[id];
  menu.Add(Large(), Format(u"%s %s", unit.name, ToeOf(unit).suffix));
  menu.Add(Small(), Format(u"   men %d   guns %d   afv %d", CountUnitMen(id, false, true),
                           CountUnitGuns(id, false, true), CountUnitAfv(id, false, true)));
  std::u16string figures = Format(u"   morale %d   toe %d", unit.morale, UnitToePercent(id));
  if (IsCombatUnit(id)) {
    const int tenths = UnitCombatValue(id) / 10;
    figures = Format(u"   cv %d.%d", tenths / 10, tenths % 10) + figures;
  }
  menu.Add(Small(), figures);
  menu.Skip();
}

}  // namespace

void BuildUnitTransferMenu(PopupMenu& menu, UnitId id) {
  const BoxId box = gUnits.get(id).theaterBox;
  if (!IsOffMapBox(box)) return;
  AddUnitHeader(menu, id);
  if (!IsUnitInActiveBox(id)) {
    const bool refitting = gGame.unitStatus[id] == UnitStatus::Refit;
    menu.AddSeparator();
    menu.Add(Large(kRefitX), refitting ? u"REFIT ON" : u"REFIT OFF",
             [id, refitting] { gGame.unitStatus[id] = refitting ? UnitStatus::None : UnitStatus::Refit; });
  }
  AddTransferRows(menu, kUnits, id, box, UnitTransferOptions(id));
}

void BuildAirGroupTransferMenu(PopupMenu& menu, AirGroupId id) {
  const airGroup_s& group = gAirGroups.get(id);
  if (!IsOffMapBox(group.theaterBox)) return;
  menu.Add(Large(), ToWide(group.name));
  menu.Add(Small(), Format(u"  %s", gAircraft.get(group.airType).name));
  menu.Add(Small(), Format(u"  rdy %d    ( tot %d )    morale %d", group.ready,
                           group.ready + group.reserve + group.damaged, group.morale));
  menu.Skip();
  AddTransferRows(menu, kAirGroups, id, group.theaterBox, AirGroupTransferOptions(id));
}

void BuildTheaterBoxMenu(PopupMenu& menu, BoxId box) {
  if (!gTheaterBoxes.contains(box)) return;
  menu.Add(Large(), ToUpper(gTheaterBoxes[box].name));
  menu.AddSeparator();
  menu.Skip(2);
}

}  // namespace qv
