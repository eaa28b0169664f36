// The menu of an air group counter under the open base: what it says of the marked groups, and what it does to them.

#include <algorithm>
#include <set>
#include <vector>

#include "engine/text/format.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/air/aog/selection.h"
#include "game/air/aog/transfers.h"
#include "game/data/air_group.h"
#include "game/orders/air_group_orders.h"
#include "game/text/names.h"
#include "ui/air/air_menus.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/map/commands/popup_menu.h"
#include "ui/screens/navigation.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

// The groups that a group's menu acts on: those marked at the open base, in its order, with the clicked one among
// them; none without an open base.
std::vector<AirGroupId> ChosenGroups(AirGroupId clicked) {
  std::vector<AirGroupId> chosen;
  const airDiv_c* current = gAirDivs.Find(CurrentAirDiv());
  if (!current || OpenAirBase() == 0) return chosen;
  for (AirGroupId group : current->ListGroupsAtBase(OpenAirBase())) {
    if (group == clicked || IsAirGroupMarked(OpenAirBase(), group)) chosen.push_back(group);
  }
  return chosen;
}

std::u16string GroupRow(AirGroupId id) {
  const airGroup_s& group = gAirGroups.get(id);
  std::u16string row =
      Format(u"%s    %d x %s", FormatAirGroupName(id), group.ready, FormatAircraftTypeName(group.airType));
  if (const airDiv_c* div = gAirDivs.Find(group.airDivIndex)) row += u"       ( " + div->name + u" ) ";
  return row;
}

// The entries of the open base are built anew, unmarked, once an action has used their marks.
void RefreshAfterActing() {
  ClearAirGroupMarks(OpenAirBase());
  RefreshAirDivMapData();
  RefreshMap();
}

void SendSelectedAirGroupsToReserve(AirGroupId clicked) {
  std::set<AirDivId> left;
  for (AirGroupId group : ChosenGroups(clicked)) {
    if (!CanSendAirGroupToReserve(group)) continue;
    left.insert(gAirGroups[group].airDivIndex);
    SendAirGroupToReserve(group);
  }
  for (AirDivId id : left) {
    if (airDiv_c* div = gAirDivs.Find(id)) div->Recompute();
  }
  RefreshAfterActing();
}

void ReassignChosenGroups(AirGroupId clicked, AirDivId target) {
  std::vector<AirGroupId> groups = ChosenGroups(clicked);
  if (groups.empty()) groups.push_back(clicked);
  ReassignAirGroups(groups, target);
  // The groups may have left the open base, and with them what the menu spoke of.
  gMapPopupOpen = false;
  RefreshAfterActing();
}

void CancelChosenRebase(AirGroupId clicked) {
  CancelRebase(ChosenGroups(clicked));
  RefreshAfterActing();
}

bool AcceptsAll(const airDiv_c& div, const std::vector<AirGroupId>& groups) {
  return std::ranges::all_of(groups, [&](AirGroupId group) { return div.CanAcceptAirGroup(group); });
}

}  // namespace

void AirGroupBaseMenu(PopupMenu& menu, AirGroupId clicked) {
  const std::vector<AirGroupId> chosen = ChosenGroups(clicked);
  if (chosen.empty()) {
    menu.AddItem(GroupRow(clicked));
  } else {
    for (AirGroupId group : chosen) menu.AddItem(GroupRow(group));
  }
  menu.AddRow();
  menu.AddRow();
  menu.Skip();
  if (std::ranges::any_of(chosen, CanSendAirGroupToReserve)) {
    menu.AddItem(u"Transfer air group(s) to reserve", [clicked] { SendSelectedAirGroupsToReserve(clicked); });
  }
  PopupMenu sub = menu.AddSubmenu(u"Reassign air group(s)");
  for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
    const airDiv_c& div = gAirDivs.divs[id];
    if (!AcceptsAll(div, chosen)) continue;
    sub.AddItemF([clicked, id] { ReassignChosenGroups(clicked, id); }, u"%s (%d)", div.name, div.CountAirGroups(false));
  }
  if (std::ranges::any_of(chosen, [](AirGroupId group) { return gAirGroups.get(group).transferTo > 0; })) {
    menu.AddItem(u"Cancel air group(s) re-base", [clicked] { CancelChosenRebase(clicked); });
  }
}

}  // namespace qv
