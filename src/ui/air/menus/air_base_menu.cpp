// The menu of an air base counter.

#include <vector>

#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_base.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/selection.h"
#include "game/air/transport.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "ui/air/air_menus.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/map/commands/popup_menu.h"
#include "ui/map/displays/open_display.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

void SelectBaseOnMap(UnitId base) {
  gSelectedUnit = base;
  RefreshMap();
}

void SelectAllGroupsOfOpenBase() {
  if (const airDiv_c* current = gAirDivs.Find(CurrentAirDiv())) {
    for (AirGroupId group : current->ListGroupsAtBase(OpenAirBase())) MarkAirGroup(OpenAirBase(), group);
  }
}

bool NeedsResupply(UnitId base) {
  const std::array<int, kBaseStatusKinds> codes = AirBaseStatusCodes(base);
  // Low air support or capacity does not bring up the resupply item; these three kinds alone
  // decide.
  return codes[kBaseFuel] != 0 || codes[kBaseAmmo] != 0 || codes[kBaseSupply] != 0;
}

bool CurrentAirDivHasCommandPoints() {
  const airDiv_c* current = gAirDivs.Find(CurrentAirDiv());
  // Some points must be left: 11 used of 12 passes, 12 of 12 does not. Without a current AOG the
  // answer is false.
  return current && current->CommandPointsUsed() < current->CommandPointLimit();
}

// Plans the flight of the open base's marked groups that have none yet, and closes the base.
void TransferSelectedAirGroups(UnitId base) {
  if (OpenAirBase() == 0) return;
  // A reference to the shared transport stack, through which TransferAirGroups gets its groups and
  // target, as it takes no arguments. The stack has to be emptied first, or entries of an earlier
  // order would remain.
  hexUnitList_s& order = gGame.transportStack;
  order = {};
  const UnitId open = OpenAirBase();
  for (AirGroupId group : MarkedAirGroups(open)) {
    // Groups with a transfer already planned are passed over, and so are those that come after the
    // stack holds one less than its capacity.
    if (gAirGroups[group].transferTo > 0 || order.count >= hexUnitList_s::kCapacity - 1) continue;
    order.ids[order.count] = group;
    order.flags[order.count] = 1;
    ++order.count;
  }
  order.target = GetUnitHex(base);
  TransferAirGroups();
  for (AirGroupId group : order.Ids()) {
    // A group whose base is already the target has nowhere left to go, so its transfer is cleared.
    if (gAirGroups[group].base == base) gAirGroups[group].transferTo = 0;
  }
  // All marks go, including those of groups passed over above, which must be marked again for
  // another transfer.
  ClearAirGroupMarks(open);
  SetOpenBase(0);
  if (airDiv_c* current = gAirDivs.Find(CurrentAirDiv())) current->Recompute();
  RefreshAirDivMapData();
  RefreshMap();
}

}  // namespace

void AirBaseMenu(PopupMenu& menu, UnitId base) {
  menu.AddItem({.x = 20, .font = FONT_HEADER}, FormatUnitName(base), [base] { SelectBaseOnMap(base); });
  menu.AddRow();
  menu.AddRow();
  menu.Skip();
  const bool isOpen = OpenAirBase() == base;
  if (isOpen) menu.AddItem(u"Select All Air Groups", SelectAllGroupsOfOpenBase);
  if (NeedsResupply(base)) {
    menu.AddItem(u"Resupply Air Base", [base] {
      ResupplyAirBase(base);
      RefreshMap();
    });
  }
  if (CurrentAirDivHasCommandPoints()) {
    menu.AddItem(u"Bring air groups from reserve", [base] { BringAirGroupsFromReserve(base); });
  }
  const bool anotherIsOpen = OpenAirBase() > 0 && !isOpen;
  // The marks are looked up only when a different base is open, since a transfer needs a source
  // other than this base. The count in the label is that of the moment the menu is built; the
  // action reads the marks again.
  const int selected = anotherIsOpen ? static_cast<int>(MarkedAirGroups(OpenAirBase()).size()) : 0;
  if (selected >= 1) {
    menu.AddItemF([base] { TransferSelectedAirGroups(base); }, u"Transfer Selected (%d)", selected);
  }
}

}  // namespace qv
