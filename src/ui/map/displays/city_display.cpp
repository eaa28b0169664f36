/*
 * Builds the detail display of `gSelectedCity`: its nation, population and factories for any
 * viewer, and the stores, depot, air base and attached units for its owner. What can be ordered
 * depends on the owner, the admin points left, the supply trace and whether the editor is active.
 * Handlers run after the build has returned, so they capture ids and slots and look the records up
 * again when clicked. Those that change a record themselves refresh the map afterwards, so that
 * the new state shows.
 */
#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/theme/gui_fonts.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/orders/city_orders.h"
#include "game/orders/construction.h"
#include "game/orders/force_totals.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_counts.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "game/turn/freight/temporary_ports.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/editor_screens.h"
#include "ui/map/commands/order_commands.h"
#include "ui/map/displays/display_parts.h"
#include "ui/map/displays/displays.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/input/selection.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

// The x of each column. Unit names are fitted between kCommandsX and kReleaseX, so moving either
// one changes their room: 710 - 500 - 4 = 206 pixels.
constexpr int kLeft = 110;
constexpr int kDamageX = 143;
constexpr int kDelayX = 176;
constexpr int kProductX = 210;
constexpr int kCommandsX = 500;
constexpr int kReleaseX = 710;
constexpr int kMostAttachedUnits = 9;
constexpr int kMostMulberries = 2;
constexpr int kLargestAirBase = 3;
constexpr Date kSovietRailMovesBegin{1941, 6, 26};

int AdminPoints() { return gGame.adminPoints[gGame.side]; }
bool IsOwn(const city_s& city) { return city.player == gGame.side; }

// A button's handler that asks first.
template <class Action>
ClickHandler Confirmed(std::u16string_view question, Action action) {
  // The question is captured as a view, not copied, so its text has to outlive the button; the
  // callers pass literals. If the player declines, neither the action nor the refresh runs.
  return [question, action] {
    if (!ShowMessage(question)) return;
    action();
    RefreshMap();
  };
}

void InitiatePriorityRepairs(CityId city, int slot) {
  // The editor neither asks nor charges. In play the point is taken only after the player agrees,
  // and the button that leads here is built only while the side has a point left.
  if (!gEditorActive && !ShowMessage(u"Initiate Priority Repairs (cost 1 AP) ?")) return;
  gCities[city].repair[slot] = 1;
  if (!gEditorActive) AdjustAdminPoints(gGame.side, -1, /*refresh=*/true);
  RefreshMap();
}

void SetCitySupplyPriority() {
  // A cancelled prompt becomes -1, which the range check below rejects just as it does a number
  // that is too high, so the old priority stays.
  const int priority = gFrontend->PromptOptionalInteger(u"Set Supply Priority: 0-4").value_or(-1);
  if (priority >= 0 && priority <= kMaxSupplyPriority) gCities[gSelectedCity].priority = priority;
  RefreshMap();
}

void BuildMulberryHarbor() {
  CreateMulberryPort(gSelectedCity);
  RefreshMap();
}

// While its factories can be put on trains.
bool IsOpenToEvacuation(const city_s& city) {
  // Needs all of these: rail mode, the Soviet side, a date from 26 June 1941 on, a city linked to
  // the main network, a supply trace under one movement point, and no enemy zone of control on the
  // hex.
  return gGame.mapMode == MapMode::Rail && gGame.side == kSideSoviet && !DateIsBefore(kSovietRailMovesBegin) &&
         city.linkedToMain != 0 && gSupplyTrace.get(city.hex()) < kTracePerMovePoint &&
         !HexInEnemyZoc(city.hex(), gGame.side);
}

void AddSummary(CityId id, int line) {
  const city_s& city = gCities[id];
  SelectFont(FONT_MEDIUM);
  // A "#" before the name marks a city that is cut off from the main network. The editor leaves
  // the mark out and makes the name a link to the city's record.
  const ElementRef title = AddText(kLeft, 210, gEditorActive || city.linkedToMain != 0 ? u" %s" : u" # %s", city.name);
  if (gEditorActive) title.OnClick(kAutoId, [id] { OpenCityInEditor(id); });

  SelectFont(FONT_SMALL);
  const auto y = [line](int row) { return 230 + row * line; };
  AddText(kLeft, y(2), u"Nation: %s", gNationNames[city.nat]);
  AddText(kLeft, y(3), u"Player: %s", gSideNames[city.player]);
  // A negative population marks a place that is an airfield only.
  AddText(kLeft, y(4), city.pop < 0 ? u"Airfield" : Format(u"Population: %d", city.pop));
  // Stores are shown to the owner only, and are left out while the city is open to evacuation. The
  // divisions by kLoadsPerTon drop any fraction of a ton.
  if (!IsOwn(city) || IsOpenToEvacuation(city)) return;
  AddText(280, y(1), u"Supply:      %d", city.supplyStore / kLoadsPerTon);
  AddText(280, y(2), u"Fuel:         %d", city.fuelStore / kLoadsPerTon);
  AddText(280, y(3), u"Oil:            %d", city.oilStore / kLoadsPerTon);
  AddText(280, y(4), u"Resource:  %d", city.resourceStore / kLoadsPerTon);
}

void AddFactoryDamage(CityId id, int slot, int y) {
  city_s& city = gCities[id];
  const int damage = city.damage[slot];
  const bool repairing = city.repair[slot] != 0;
  // The editor may repair anything. In play it takes an own city, at least one admin point and a
  // hex with a supply trace.
  const bool mayRepair = gEditorActive || (IsOwn(city) && AdminPoints() > 0 && IsHexTraced(city.hex()));
  if (damage > 0 && !repairing && mayRepair) {
    AddTextButton(
        kAutoId, [id, slot] { InitiatePriorityRepairs(id, slot); }, kDamageX, y, u"%d", damage)
        .Tooltip(u"Initiate priority repairs.");
  } else if (damage > 0 && repairing && (gEditorActive || IsOwn(city))) {
    // Only the flag is cleared; the admin point spent on starting the repairs is not given back.
    const auto terminate = [id, slot] { gCities[id].repair[slot] = 0; };
    AddTextButton(kAutoId, Confirmed(u"Terminate Priority Repairs ?", terminate), kDamageX, y, u"%d*", damage)
        .Tooltip(u"Terminate priority repairs.");
  } else if (IsOwn(city)) {
    // Reached with damage left only when repairs are neither running nor allowed. A flag that is
    // still set here therefore belongs to a factory without damage, and clearing it keeps later
    // damage from counting as under priority repair unpaid.
    AddText(kDamageX, y, u"%d", damage);
    city.repair[slot] = 0;
  } else if (city.delay[slot] == 0) {
    // For a city of the other side the figure comes through GetLocationValueAsSeen instead of the
    // record, and a factory with a delay shows none at all.
    AddText(kDamageX, y, u"%d", GetLocationValueAsSeen(id, slot));
  }
}

// Starred until it enters production.
template <class Product>
std::u16string ProductName(const Product& product) {
  // The test is against the first day of the product's month: one due in May 1943 keeps its stars
  // through 30 April and loses them on 1 May.
  return Format(DateIsBefore(product.year, product.month, 1) ? u"**%.25s" : u"%.25s", product.name);
}

void AddFactories(CityId id, int line) {
  const city_s& city = gCities[id];
  int y = 340;
  AddCells(y, {{kLeft, u"NUM"}, {kDamageX, u"DAM"}, {kProductX, u"FACTORY TYPE"}});
  if (IsOwn(city)) AddText(kDelayX, y, u"DEL");
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    const int product = city.factory[slot];
    if (product == 0) continue;
    // `y` moves on here, after the empty slots were skipped, so used slots follow each other
    // without gaps and the cells below share the new row.
    AddText(kLeft, y += line, u"%d", city.fNum[slot]);
    AddFactoryDamage(id, slot, y);
    if (IsOwn(city)) AddText(kDelayX, y, u"%d", city.delay[slot]);
    // The sign tells the kinds apart: -12 is aircraft 12, and 12 is ground element 12.
    AddText(kProductX, y,
            product < 0 ? ProductName(gAircraft.get(-product)) : ProductName(gGroundElements.get(product)));
  }
}

void AddCommand(int y, const std::u16string& label, std::u16string_view tooltip, ClickHandler command) {
  AddTextButton(kAutoId, std::move(command), kCommandsX, y, label).Tooltip(tooltip);
}

bool IsMulberrySite(CityId id) {
  const city_s& city = gCities[id];
  // Needs an import port whose temporary port is in state 1 or 2, and fewer than two mulberries
  // built so far. The label shows how many are left: with one built it reads (1).
  return gGame.side == kSideSoviet && city.depot == kDepotImportPort &&
         (city.temporaryPort == 1 || city.temporaryPort == 2) && gGame.mulberryCount < kMostMulberries &&
         CanBuildMulberry(id);
}

void AddDepotCommands(CityId id) {
  constexpr int kY = 230;
  const city_s& city = gCities[id];
  // Where a depot can still be created there is no supply priority to set, so this case returns
  // before the PRIORITY button.
  if (CanBuildDepotAtCity(id)) {
    return AddCommand(kY, u"CREATE DEPOT", u"Create a depot in this city.", [id] { CreateDepotAtCity(id); });
  }
  if (IsMulberrySite(id)) {
    AddCommand(kY, Format(u"BUILD MULBERRY (%d)", kMostMulberries - gGame.mulberryCount),
               u"Build a mulberry harbor at this location.", BuildMulberryHarbor);
  } else if (city.depot != kDepotNone && (city.depot < kDepotNationalSource || gEditorActive)) {
    AddCommand(kY, u"DISBAND DEPOT", u"Disband depot in this city.",
               Confirmed(u"Disband this Depot ?", [id] { DisbandDepot(id); }));
  } else {
    return;
  }
  AddCommand(210, Format(u"PRIORITY (%d)", city.priority), u"Set Supply Priority.", SetCitySupplyPriority);
}

void AddAirBaseLine(CityId id) {
  const city_s& city = gCities[id];
  // Keeps the line on low screens: a height of 768 gives 718, and from 780 on it stays at 730.
  const int y = std::min(730, ScreenHeight() - 50);
  // Work under way blocks a second order, so a base that is being built falls through to the
  // cancel button.
  const bool mayBuild = IsHexTraced(city.hex()) && city.abBuildPct == 0;
  const auto build = [id] { BuildOrExpandAirBase(id); };
  // The first base is offered without regard to admin points; an expansion needs at least one and
  // a size below 3.
  if (mayBuild && city.abSize == 0) return AddCommand(y, u"BUILD AIR BASE", u"Build an air base here.", build);

  if (mayBuild && AdminPoints() > 0 && city.abSize < kLargestAirBase) {
    AddCommand(y, Format(u"EXPAND AIR BASE (%d)", city.abSize), u"Expand air base.", build);
  } else if (city.abBuildPct != 0) {
    AddCommand(y, Format(u"AIR BASE (%d : %d%%)", city.abSize, city.abBuildPct), u"Cancel air base expansion.",
               Confirmed(u"Cancel Air Base Build ?", [id] { CancelAirBaseBuild(id); }));
  } else if (city.abSize != 0) {
    AddText(kCommandsX, y, u"AIR BASE (%d)", city.abSize);
  } else {
    return;
  }
  // Reached for an existing base or one under construction; the other cases have returned by now.
  if (city.abDamage != 0) AddText(kCommandsX, y + 20, u"Base Damage: %d%%", city.abDamage);
}

void AddUnitButton(UnitId unit, int y, const std::u16string& text) {
  AddTextButtonFitted(
      kAutoId, [unit] { ViewUnitDetail(unit); }, kCommandsX, y, kReleaseX - kCommandsX - 4, text)
      .Tooltip(u"View this unit's detail.");
}

void AddAttachedUnit(UnitId id, int y) {
  const unit_s& unit = gUnits[id];
  if (unit.hq == kHqAirBase) return AddUnitButton(id, y, FormatUnitName(id));
  // Negative movement marks a unit that has just been moved here. It is starred and gets no
  // release button.
  const bool justMoved = unit.move < 0;
  AddUnitButton(id, y,
                Format(justMoved ? u"*-%s %s" : u"%s %s", FormatUnitName(id), IsUnitAtFullStrength(id) ? u"" : u"(u)"));
  const bool construction = ToeOf(unit).type == kToeTypeConstruction;
  // Construction units go back to their HQ whatever the admin points are. Any other unit needs
  // enough points for the change of HQ.
  if (justMoved || (!construction && AdminPoints() < HqChangeAdminCost(id))) return;
  const auto release = [id] {
    ReleaseCityUnit(id);
    RefreshMap();
  };
  AddTextButton(kAutoId, release, kReleaseX, y, u"[X]")
      .Tooltip(construction ? u"Return this unit to the HQ." : u"Return this unit to the national reserve.");
}

void AddAttachedUnits(CityId id, int line) {
  // Construction units don't count toward the limit of nine, so a city with eight other units and
  // three of construction can still be assigned one more.
  if (AdminPoints() > 0 && gCities[id].linkedToMain != 0 &&
      CountSupportUnitsOfHq(LocationOfCity(id), /*includeConstruction=*/false) < kMostAttachedUnits) {
    AddCommand(270, u"Assign AA/Const Unit", u"Assign anti-aircraft units to defend this city.", OpenSupportUnitPicker);
  }
  AddText(kCommandsX, 290, u"UNITS ATTACHED");
  SelectFont(FONT_HEADER_SMALL);
  const CityUnits units = GatherCityUnits(id);
  int row = 0;
  // Each call uses up one row, so it has to be called once per unit.
  const auto nextY = [&row, line] { return 310 + line * row++; };
  for (const auto* list : {&units.airBases, &units.naval}) {
    for (UnitId unit : *list) AddUnitButton(unit, nextY(), FormatUnitName(unit));
    // Leaves a blank row after each list, even an empty one. Two air bases and no naval units take
    // rows 0 and 1, rows 2 and 3 stay blank, and the others start at row 4.
    ++row;
  }
  for (UnitId unit : units.others) AddAttachedUnit(unit, nextY());
}

}  // namespace

void BuildCityDetailDisplay() {
  const CityId id = gSelectedCity;
  const city_s& city = gCities[id];
  // In rail mode a city of the other side has no detail display, so the detail modes are cleared
  // and nothing is added.
  if (gGame.mapMode == MapMode::Rail && !IsOwn(city)) return ClearDetailModes();

  const int line = SelectLineFont(FONT_SMALL);
  AddDisplayExit(715, u"Exit City Detail Display.");
  // The city's location id also serves as the HQ of its attached units. Selecting it lets orders
  // that work on `gSelectedUnit` apply to the city.
  gSelectedUnit = LocationOfCity(id);
  AddSummary(id, line);
  AddFactories(id, line);
  if (IsOwn(city)) {
    AddDepotCommands(id);
    AddAirBaseLine(id);
    AddAttachedUnits(id, line);
  }
  // Done at each build, but a directive type of 1 or more keeps the HQ that is already set.
  if (gEditedAirDirectiveType < 1) gEditedAirDirectiveHq = FindCityHqInHex(city.hex());
}

}  // namespace qv
