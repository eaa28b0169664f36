// The command menu of an AOG counter, and its naval operations port.

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_base.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/depleted_groups.h"
#include "game/air/aog/selection.h"
#include "game/air/aog/transfers.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "ui/air/air_menus.h"
#include "ui/air/aog/aog_panel_parts.h"
#include "ui/air/aog/aog_setting_menus.h"
#include "ui/air/aog_view_state.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/map/commands/popup_menu.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/place_names.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

// Builds the popup menu for one AOG, looked up by its id, with the followed HQ and the naval port
// as functions of their own. The rows are laid out from the AOG as it stands when the menu is
// built. Their actions hold ids and plain values, never a pointer to the AOG, and look up what
// they need when clicked. Actions that change the AOG end by refreshing the map, so that the new
// state is shown. The submenus for depleted groups and for reassignment are left out when they
// would be empty.
constexpr int kNoteColumnX = 155;

// An action on an AOG that finds it again by its id when the row is clicked.
template <class Apply>
PopupMenu::Action OnAirDiv(AirDivId id, Apply apply) {
  // Both captures are copies, so the action outlives the function that built the menu. If the AOG
  // is gone by then, apply is skipped but the map is still refreshed.
  return [id, apply] {
    if (airDiv_c* div = gAirDivs.Find(id)) apply(*div);
    RefreshAirDivMapData();
    RefreshMap();
  };
}

// Those of the current AOG, which is not always the one whose menu it is.
void ResupplyAirDivBases() {
  // The current AOG is read at the click, not when the row is added. With none current, the map is
  // merely refreshed.
  if (const airDiv_c* div = gAirDivs.Find(CurrentAirDiv())) {
    for (UnitId base : div->ListBaseUnits()) ResupplyAirBase(base);
  }
  RefreshMap();
}

void AddTransferRows(PopupMenu& menu, AirDivId id) {
  // ExecuteAirTransfer takes the id and not the AOG, so this action does without OnAirDiv and must
  // do both refreshes itself.
  const auto execute = [id](AirTransferMode mode) {
    return [id, mode] {
      ExecuteAirTransfer(id, mode);
      RefreshAirDivMapData();
      RefreshMap();
    };
  };
  menu.AddItem(u"Execute air transfer (planned)", execute(AirTransferMode::Planned));
  menu.AddItem(u"Execute air transfer (immediate)", execute(AirTransferMode::Immediate));
  menu.AddItem(u"Cancel air transfer", OnAirDiv(id, [](airDiv_c& div) { div.CancelTransfers(); }));
  menu.AddRow();
  menu.Skip();
}

std::u16string GroupAndModel(AirGroupId id) {
  const airGroup_s& group = gAirGroups.get(id);
  return Format(u"%s %d x %s", FormatAirGroupName(id), group.ready, FormatAircraftTypeName(group.airType));
}

std::u16string DepletedPairLine(const airDiv_c& div, const DepletedAirGroup& pair) {
  std::u16string line;
  // At army and corps level a listed group may belong to another AOG, so its line starts with the
  // name of its own. If that AOG is not found, the prefix is left out.
  if (div.level == kAirDivArmyLevel || div.level == kAirDivCorpsLevel) {
    if (const airDiv_c* own = gAirDivs.Find(gAirGroups.get(pair.group).airDivIndex)) line = own->name + u" : ";
  }
  line += GroupAndModel(pair.group);
  // A replacement of 0 or less means there is none. Otherwise the line reads like "A 9 x T <=> B
  // 30 x T (62)", where 62 is the replacement's exp.
  if (pair.replacement > 0) {
    line += Format(u" <=> %s (%d)", GroupAndModel(pair.replacement), gAirGroups.get(pair.replacement).exp);
  }
  return line;
}

// The pair lines have no action and show the state at the time the menu is built. The rows above
// them act on the whole AOG and pass on its id, not these pairs.
void AddDepletedRows(PopupMenu& menu, const airDiv_c& div) {
  const std::vector<DepletedAirGroup> pairs = div.ListDepletedAirGroups(true);
  if (pairs.empty()) return;
  const AirDivId id = div.Id();
  PopupMenu sub = menu.AddSubmenu(Format(u"Send/rotate depleted air groups (%d)", static_cast<int>(pairs.size())));
  // Rotating needs a group to swap in, so one pair with a replacement is enough to offer it.
  // Sending to the reserve needs none.
  const bool anyReplacement = std::ranges::any_of(pairs, [](const auto& pair) { return pair.replacement > 0; });
  if (anyReplacement) {
    sub.AddItem(u" Rotate depleted air groups", OnAirDiv(id, [id](airDiv_c&) { RotateDepletedAirGroups(id); }));
  }
  sub.AddItem(u" Send depleted air aroups to reserve",
              OnAirDiv(id, [id](airDiv_c&) { SendDepletedAirGroupsToReserve(id); }));
  sub.AddRow();
  sub.Skip();
  for (const DepletedAirGroup& pair : pairs) sub.AddItem(DepletedPairLine(div, pair));
}

// Whether div may be put under candidate. A running delay or an HQ off the map rules a candidate
// out. One without an HQ passes that first test, but at army level an HQ is required. CanJoin
// decides the rest.
bool MayCommand(const airDiv_c& candidate, const airDiv_c& div) {
  if (candidate.delay > 0 || (candidate.hq > 0 && !IsUnitOnMap(candidate.hq))) return false;
  if (candidate.level == kAirDivArmyLevel && candidate.hq <= 0) return false;
  return div.CanJoin(candidate);
}

// While the directive screen is in use, the AOG of the air HQ chosen there is again the one selected, and in view.
void SelectHqAirDiv() {
  if (gEditedAirDirectiveType <= kDirectiveNone || gEditedAirDirectiveHq <= 0) return;
  const AirDivId hqDiv = gUnits.get(gEditedAirDirectiveHq).airDivIndex;
  if (hqDiv < 1 || !gAirDivs.Find(hqDiv)) return;
  // The old selection is cleared only once another AOG is known to exist, so the early returns
  // leave it untouched.
  ClearAirDivSelection();
  SelectAirDivCentred(hqDiv);
}

void ReassignAirDiv(AirDivId div, AirDivId parent) {
  // The parent is set before the refreshes, so that the map data is rebuilt from the new chain of
  // command.
  if (airDiv_c* aog = gAirDivs.Find(div)) aog->SetParent(parent);
  SelectHqAirDiv();
  RefreshAirDivMapData();
  RefreshMap();
}

void AddReassignRows(PopupMenu& menu, const airDiv_c& div) {
  if (div.level == kAirDivArmyLevel) return;
  std::vector<AirDivId> candidates;
  // Ids start at 1. The candidates are gathered first, because the submenu must not be added when
  // there are none.
  for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
    if (MayCommand(gAirDivs.divs[id], div)) candidates.push_back(id);
  }
  if (candidates.empty()) return;
  PopupMenu sub = menu.AddSubmenu(u"Reassign AOG to");
  const AirDivId child = div.Id();
  for (AirDivId parent : candidates) {
    sub.AddItem(gAirDivs.divs[parent].name, [child, parent] { ReassignAirDiv(child, parent); });
  }
}

void AddStanceRows(PopupMenu& menu, const airDiv_c& div) {
  PopupMenu sub = menu.AddSubmenu(Format(u"Stance: %s", StanceName(div.stance)));
  // Relies on the stance values running without gaps from the first to the last named here. A
  // stance outside them would not be listed.
  for (int stance = kStanceFlexible; stance <= kStanceAdvance; ++stance) {
    sub.AddChecked(std::u16string(StanceName(stance)), div.stance == stance,
                   OnAirDiv(div.Id(), [stance](airDiv_c& aog) { aog.SetStance(stance); }));
  }
}

// City 0 clears the port.
PopupMenu::Action SetPort(AirDivId id, CityId city) {
  return OnAirDiv(id, [city](airDiv_c& div) { div.SetNavalPort(city); });
}

void AddPortRows(PopupMenu& sub, const airDiv_c& div) {
  if (div.navalPort > 0) {
    sub.AddItem(u"Clear Naval Ops Port", SetPort(div.Id(), 0));
    sub.AddRow();
    sub.Skip();
  }
  // One block for each sea zone. Indexing gSeaZoneNames relies on the candidates being limited to
  // zones from Ladoga to Azov.
  for (const auto& [sea, cities] : ListNavalPortCandidates(div.Id())) {
    sub.AddItem({.x = 20, .font = FONT_HEADER}, Format(u"%s ports", gSeaZoneNames[sea]));
    sub.AddNote({.x = kNoteColumnX, .font = FONT_HEADER_SMALL}, u"( size )");
    sub.AddRow();
    sub.Skip();
    for (CityId city : cities) {
      sub.AddItem(u" " + FormatLocationName(city), SetPort(div.Id(), city));
      // The size is in hundreds, rounded down but at least 1: a portValue of 350 gives 3, and 40
      // gives 1 instead of 0.
      const int size = std::max(gCities.get(city).portValue / 100, 1);
      sub.AddNote({.x = kNoteColumnX, .font = FONT_HEADER_SMALL}, Format(u" ( %d )", size));
      if (city == div.navalPort) sub.AddNote(u"x");
    }
    sub.AddRow();
    sub.Skip();
    sub.AddRow();
    sub.Skip();
  }
}

}  // namespace

// Groups the usable ports by sea zone. A zone's group is created when its first city is met, so no
// group is empty and the groups follow the order of their lowest city id.
std::vector<std::pair<int, std::vector<CityId>>> ListNavalPortCandidates(AirDivId) {
  std::vector<std::pair<int, std::vector<CityId>>> groups;
  for (CityId id = 1; id < kCitySlots; ++id) {
    const city_s& city = gCities.get(id);
    if ((city.player != kSideAxis && city.player != kSideSoviet) || city.portValue == 0 || !IsCityOnMap(id)) continue;
    const int sea = GetHexSeaZone(CityHex(id));
    if (sea < kSeaZoneLadoga || sea > kSeaZoneAzov) continue;
    auto group = std::ranges::find(groups, sea, &std::pair<int, std::vector<CityId>>::first);
    // Inserting can move the vector's storage, so the iterator that insert returns must replace
    // the old one.
    if (group == groups.end()) group = groups.insert(groups.end(), {sea, {}});
    group->second.push_back(id);
  }
  for (auto& [sea, cities] : groups) {
    // The higher player value comes first, then the larger port. The sort is stable, so equal
    // ports stay in order of id.
    std::ranges::stable_sort(cities, [](CityId a, CityId b) {
      const city_s& first = gCities.get(a);
      const city_s& second = gCities.get(b);
      if (first.player != second.player) return first.player > second.player;
      return first.portValue > second.portValue;
    });
  }
  return groups;
}

void FollowHqMenu(PopupMenu& menu, AirDivId id) {
  const airDiv_c* div = gAirDivs.Find(id);
  if (!div) return;
  const UnitId current = div->followHq;
  // When following cannot be changed, an HQ already set is still shown, as a row without an
  // action.
  if (!div->CanFollowHq()) {
    if (current > 0) menu.AddItemF({}, u"Follow: %s", FormatUnitName(current));
    return;
  }
  PopupMenu sub = menu.AddSubmenu(current > 0 ? u"Follow: " + FormatUnitName(current) : u"Set Follow HQ");
  // An HQ of 0 ends the following.
  const auto follow = [id](UnitId hq) { return OnAirDiv(id, [hq](airDiv_c& aog) { aog.SetFollowHq(hq); }); };
  if (current > 0) {
    sub.AddItem(u"Stop following HQ", follow(0));
    sub.AddRow();
    sub.Skip();
  }
  for (const FollowHqCandidate& candidate : div->FollowHqCandidates(true)) {
    sub.AddChecked(Format(u"%s  ( range %d )", FormatUnitName(candidate.hq), candidate.distance),
                   candidate.hq == current, follow(candidate.hq));
  }
}

void NavalOpsPortMenu(PopupMenu& menu, AirDivId id) {
  const airDiv_c* div = gAirDivs.Find(id);
  if (!div) return;
  // An army-level AOG, and an Axis one at any level, gets the submenu to choose a port. Others see
  // the port they have as plain text, or no row at all.
  if (div->level == kAirDivArmyLevel || div->player == kSideAxis) {
    PopupMenu sub = menu.AddSubmenu(div->navalPort > 0 ? u"Naval Ops Port: " + FormatLocationName(div->navalPort)
                                                       : u"Set Naval Ops Port");
    AddPortRows(sub, *div);
  } else if (div->navalPort > 0) {
    menu.AddItemF({}, u"Naval Ops Port: %s", FormatLocationName(div->navalPort));
  }
}

void AirDivCommandMenu(PopupMenu& menu, AirDivId id) {
  const airDiv_c* div = gAirDivs.Find(id);
  if (!div) return;
  menu.AddItem({.x = 20, .font = FONT_HEADER}, div->name, [id] { FocusAirDivFromRow(id); });
  menu.AddRow();
  menu.Skip();
  menu.AddItem(gShowRangeCircles ? u"Hide range circles" : u"Show range circles", ToggleRangeCircles);
  // The transfer rows have nothing to act on unless at least one transfer is under way.
  if (div->CountTransferring() >= 1) AddTransferRows(menu, id);
  menu.AddItem(u"Resupply air bases", ResupplyAirDivBases);
  // The map's selection stays as it is: a selected air base still takes the groups.
  menu.AddItem(u"Bring air groups from reserve", [id] { BringAirGroupsFromReserve(gSelectedUnit, id); });
  AddDepletedRows(menu, *div);
  AddReassignRows(menu, *div);
  AddStanceRows(menu, *div);
  FollowHqMenu(menu, id);
  NavalOpsPortMenu(menu, id);
}

}  // namespace qv
