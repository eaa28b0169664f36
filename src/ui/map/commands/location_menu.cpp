// The rows of a hex's menu that are about its location.

#include "engine/text/format.h"
#include "game/air/aog/air_div.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/data/toe.h"
#include "game/orders/construction.h"
#include "game/rules/city/city_capacity.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/air_defence.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/map_layers.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/theatre/city_owners.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/editor_screens.h"
#include "ui/map/commands/map_menus.h"
#include "ui/map/commands/order_commands.h"
#include "ui/map/commands/popup_menu.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/place_names.h"
#include "ui/screens/navigation.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

// A base of this size gets neither the row to expand it nor the one to cancel an expansion.
constexpr int kLargestAirBase = 3;

// A port proper keeps its element in the first production slot; otherwise the record tells what kind of port it is.
std::u16string_view PortKindName(const city_s& city) {
  const bool built = gGroundElements.get(city.factory[0]).type == kClassPort;
  return gPortKindNames[built ? kBuiltPortKind : city.temporaryPort];
}

void AddCaptureDates(PopupMenu& menu, CityId id) {
  const cityOwner_s* history = FindCityOwners(id);
  // A location without a history still gets the heading in the editor, where a first change can be
  // added.
  if (history == nullptr && !gEditorActive) return;
  menu.AddRow();
  menu.AddItem(u"Capture dates:");
  if (history != nullptr) {
    for (const cityOwnerEntry_s& change : history->entries) {
      menu.AddItemF(nullptr, u"%s %d %d => %s", gMonthNames[change.month], change.day, change.year,
                    gCityOwnerNames[change.owner]);
    }
  }
  // Adding a change also needs the generic data to be loaded. The city and its hex are selected
  // before the prompt opens.
  if (gEditorActive && gGenericDataLoaded) {
    menu.AddItem(u"<add own change>", [id] {
      gSelectedCity = id;
      gSelectedHex = gCities[id].hex();
      PromptCityOwnerDate(id);
    });
  }
  menu.AddRow();
}

// The actions keep a reference to the priority in the unit's or city's record and write to it
// directly, so that record must stay in place while the menu is open. The level is copied, which
// gives each row its own; the rows run from 0 to the highest level inclusive.
void AddPriorityRows(PopupMenu& menu, std::u16string_view format, std::int8_t& priority) {
  for (std::int8_t level = 0; level <= kMaxSupplyPriority; ++level) {
    menu.AddChecked(Format(format, level), priority == level, [&priority, level] {
      priority = level;
      RefreshMapAndBar();
    });
  }
}

// The city must have a valid air base unit, because its record is indexed without a further test;
// AddAirBaseRows checks this first.
void BuildAirBaseSubmenu(PopupMenu menu, CityId id) {
  const city_s& city = gCities[id];
  const UnitId base = city.abUnit;
  menu.AddItem(u"Unit Detail", [base] {
    gMapPopupOpen = false;
    gSelectedHex = GetUnitHex(base);
    ShowStackUnitDetail(base);
  });
  // Below the largest size, progress above 0 means an expansion is under way. A base of size 2 at
  // 30 offers "Cancel Air Base Expansion (30 %)", and the same base at 0 offers to expand.
  if (city.abSize < kLargestAirBase && city.abBuildPct > 0) {
    menu.AddItemF([id] { AskCancelAirBaseBuild(id); }, u"Cancel Air Base Expansion (%d %%)", city.abBuildPct);
  } else if (city.abSize < kLargestAirBase) {
    menu.AddItem(u"Expand Air Base", [id] { BuildOrExpandAirBase(id); });
  }
  menu.AddRow();
  AddPriorityRows(menu, u"%d - Supply Priority", gUnits[base].priority);
}

void AddAirBaseRows(PopupMenu& menu, CityId id) {
  const UnitId base = gCities[id].abUnit;
  if (!UnitIds().contains(base) || !IsUnitOnMap(base)) return;
  const std::u16string title = Format(u"%s %s (%d)", gUnits[base].name, ToeOf(base).suffix, gCities[id].abSize);
  // The other side's base is named, but none of its commands are offered.
  if (gUnits[base].player != gGame.side) {
    menu.AddItem(title);
    return;
  }
  BuildAirBaseSubmenu(menu.AddSubmenu(title), id);

  // Makes the action for one row. The inner lambda copies the base and the group, so it stays
  // valid after the menu has been built. The id 0 names no particular AOG and is used for the row
  // that brings air groups.
  const auto bring = [base](AirDivId div) {
    return [base, div] {
      gMapPopupOpen = false;
      BringAirGroupsFromReserve(base, div);
    };
  };
  PopupMenu reserve = menu.AddSubmenu(u" Bring AOG from reserve");
  for (const AirDivId div : gAirDivs.ListDetachedAirDivs()) reserve.AddItem(gAirDivs.divs[div].name, bring(div));
  menu.AddItem(u" Bring air groups from reserve", bring(0));
}

void BuildDepotSubmenu(PopupMenu menu, CityId id) {
  city_s& city = gCities[id];
  // The switch exists only for the two port kinds. Each turns into the other, and the direction is
  // fixed when the menu is built.
  if (const bool imports = city.depot == kDepotImportPort; imports || city.depot == kDepotExportPort) {
    menu.AddItem(imports ? u"Switch to Export Port" : u"Switch to Import Port", [&city, imports] {
      gMapPopupOpen = false;
      city.depot = imports ? kDepotExportPort : kDepotImportPort;
      RefreshMapAndBar();
    });
    menu.AddRow();
  }
  AddPriorityRows(menu, u"Priority %d", city.priority);
  menu.AddRow();
  menu.AddItem(u"Disband Depot", [id] {
    // Declining keeps the depot, and the map is refreshed in either case.
    if (ShowMessage(u"Disband this Depot ?")) DisbandDepot(id);
    RefreshMapAndBar();
  });
}

void AddDepotRow(PopupMenu& menu, CityId id) {
  const city_s& city = gCities[id];
  if (city.depot == kDepotNone || FogOfWarHides(LocationOfCity(id))) return;
  // The reports' name of a source is shortened.
  const std::u16string title =
      Format(u"%s Depot", city.depot == kDepotNationalSource ? "National Source" : gDepotKindNames[city.depot]);
  // The editor opens the submenu for a depot of any kind and side. In play it must be the current
  // side's own and of a kind below the national source; other depots show their title only.
  if (gEditorActive || (city.depot < kDepotNationalSource && city.player == gGame.side)) {
    BuildDepotSubmenu(menu.AddSubmenu(title), id);
  } else {
    menu.AddItem(title);
  }
}

}  // namespace

std::u16string FormatLocationMenuLine(CityId id) {
  const city_s& city = gCities[id];
  // Flak hidden by the fog of war counts as 0, so the line reads just as it does for a location
  // that has none.
  const int flak = FogOfWarHides(LocationOfCity(id)) ? 0 : CountCityAntiAirElements(id);
  const bool port = city.portValue > 0;
  if (flak < 1) {
    if (port) return Format(u"%s (%d) - %s (%d)     ", city.name, city.pop, PortKindName(city), CityPortSize(id));
    // A negative population marks a mere air field, which is shown as AF without the number. A
    // port has been dealt with by then and keeps the long form.
    if (city.pop < 0) return Format(u"AF %s     ", city.name);
    return Format(u"%s (%d)     ", city.name, city.pop);
  }
  if (port) {
    return Format(u"%s (%d) (AA:%d) - %s (%d)     ", city.name, city.pop, flak, PortKindName(city), CityPortSize(id));
  }
  // A town keeps its population even when it is only an air field.
  const int terrain = HexTerrain(city.hex());
  const bool town = terrain >= kTerrainCity && terrain <= kTerrainHeavyUrban;
  // With flak the terrain decides as well: on town terrain the name and number are kept even if
  // the population is negative.
  if (!town && city.pop < 0) return Format(u"AF %s (AA:%d)     ", city.name, flak);
  return Format(u"%s (%d) (AA:%d)     ", city.name, city.pop, flak);
}

// The capture dates follow their layer flag. The air base and the depot decide for themselves
// whether they add anything.
void BuildLocationMenuRows(PopupMenu& menu, CityId id) {
  menu.AddRow();
  menu.AddItem(FormatLocationMenuLine(id), [id] {
    gSelectedHex = gCities[id].hex();
    ShowCityDetail(id);
  });
  if (gShowCaptureDates) AddCaptureDates(menu, id);
  AddAirBaseRows(menu, id);
  AddDepotRow(menu, id);
}

}  // namespace qv
