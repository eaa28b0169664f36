// The menu of a hex.
#include "engine/dialogs/prompts.h"
#include "engine/text/format.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/map_region.h"
#include "game/data/names.h"
#include "game/orders/box_transfer.h"
#include "game/orders/construction.h"
#include "game/orders/map_queries.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/naval/ships.h"
#include "game/rules/supply/supply_trace.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"
#include "game/turn/freight/sea_routes.h"
#include "game/turn/supply/cargo_ships.h"
#include "ui/dialogs/message_box.h"
#include "ui/map/commands/map_menus.h"
#include "ui/map/commands/order_commands.h"
#include "ui/map/commands/popup_menu.h"
#include "ui/map/map_focus.h"
#include "ui/map/place_names.h"
#include "ui/screens/navigation.h"
#include "ui/screens/shell/key_commands.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

// The hex that already is the arrival hex gets a row without an action. Any other hex gets the
// offer only if the side's reserve box exists and the hex passes the check, which is asked not to
// report because the menu is merely being built.
void AddArrivalHexRow(PopupMenu& menu, Hex hex) {
  if (IsReserveArrivalHex(hex)) {
    menu.AddItem(u"Reserve TB Arrival Hex");
  } else if (FindTheaterBox(ReserveBoxOf(gGame.side)) != nullptr && CheckArrivalHex(hex, /*report=*/false)) {
    menu.AddItem(u"Set Reserve TB Arrival Hex", [hex] { SetReserveArrivalHex(hex); });
  }
}

// The refresh runs whether the player agrees or declines.
void AskEstablishAirfield(Hex hex) {
  if (ShowMessage(u"Build new airbase in %d, %d", hex.x, hex.y)) EstablishAirfieldAt(hex);
  RefreshMapAndBar();
}

// What can be founded depends on the city id: a hex without a city may offer an airfield and a
// depot, a city just a depot. These rows rely on their own checks and come before the test of who
// holds the hex.
void AddConstructionRows(PopupMenu& menu, Hex hex, CityId city) {
  if (city <= 0) {
    if (CanEstablishAirfieldAt(hex)) menu.AddItem(u"Establish New Airfield", [hex] { AskEstablishAirfield(hex); });
    if (CanEstablishDepotAt(hex)) menu.AddItem(u"Establish New Depot", [hex] { AskEstablishDepot(hex); });
  } else if (CanBuildDepotAtCity(city)) {
    menu.AddItem(u"Build Depot", [city] { CreateDepotAtCity(city); });
  }
  // The fortified unit and the air base below are offered only in a hex held by the side whose
  // game record is current.
  if (HexController(hex) != gGame.side) return;

  if (gGame.airPhaseDone && !IsMapBusy() && !gAirReviewMode) {
    menu.AddItem(u"Build Fortified Unit", [hex] {
      // CreateFortifiedUnit takes no argument, so the hex is selected first, and not until the row
      // is chosen.
      gSelectedHex = hex;
      CreateFortifiedUnit();
    });
  }
  // A city that has its air base unit is left out here; its expansion is offered in the submenu of
  // that base.
  if (city <= 0 || !IsHexTraced(hex) || gCities[city].abUnit > 0) return;
  // Progress above 0 means a build is under way: at 40 the row reads "Cancel Air Base Build (40
  // %)", at 0 it offers to start one.
  if (const int progress = gCities[city].abBuildPct; progress > 0) {
    menu.AddItemF([city] { AskCancelAirBaseBuild(city); }, u"Cancel Air Base Build (%d %%)", progress);
  } else {
    menu.AddItem(u"Build Air Base", [city] { BuildOrExpandAirBase(city); });
  }
}

void BuildAssignToMenu(PopupMenu menu, RegionId region) {
  menu.AddItem(u"Assign To");
  menu.AddRow();
  for (const BoxId id : IdRange(kBoxMap, gTheaterBoxes.size())) {
    const thBox_s& box = gTheaterBoxes[id];
    // The map's own entry passes whoever owns it. A box must belong to the current side, and
    // neither reserve can be given a region.
    if (id != kBoxMap && (box.player != gGame.side || id == kBoxAxisReserve || id == kBoxSovietReserve)) continue;
    menu.AddChecked(box.name, gMapRegions[region].theaterBox == id, [region, id] { AssignRegionToBox(region, id); });
  }
}

void AddRegionRow(PopupMenu& menu, Hex hex) {
  const hexData_s& data = gHexes.get(hex);
  // This test guards the lookup of the region's name and also the editor's submenu, which indexes
  // the same table.
  const bool hasRegion = data.region > 0 && gMapRegions.contains(data.region);
  std::u16string text = hasRegion ? ToWide(gMapRegions[data.region].name) : u"";
  if (data.nation > kNationNone) text = Format(u"%s / %s", gNationNames[data.nation], text);
  if (gEditorActive && hasRegion) {
    BuildAssignToMenu(menu.AddSubmenu(text), data.region);
  } else {
    menu.AddItem(text);
  }
}

// Every side but the Axis gets the second name, so the rows built for kSideSoviet carry it too.
std::u16string_view ShippingSideName(Side side) { return side == kSideAxis ? u"Axis" : u"W Allies"; }

// The number typed replaces the pool instead of adding to it: with 12 in the pool and 5 typed, 12
// are taken out and 5 put back. Cancelling or a negative number changes nothing, while 0 empties
// the pool.
void PromptShipPool(ShipKind kind, Side side, int zone) {
  gMapPopupOpen = false;
  const std::u16string_view question =
      kind == ShipKind::Transport ? u"Enter %s Transport Ships in %s" : u"Enter %s Cargo Ships in %s";
  const std::optional<int> ships = AskOptionalInteger(Format(question, ShippingSideName(side), gSeaZoneNames[zone]));
  if (!ships || *ships < 0) return;
  TakeShips(kind, side, zone, ShipsInPool(kind, side, zone));
  ReturnShips(kind, side, zone, *ships);
}

// The figure counts the ships in the pool and those in use, so 10 in the pool with 4 away show as
// 14. The editor's prompt sets the pool part alone.
void AddShipRows(PopupMenu& menu, Side side, int zone) {
  for (const ShipKind kind : kShipKinds) {
    const bool transports = kind == ShipKind::Transport;
    popupRow_s& row = menu.AddItem(transports ? u"   Transport Ships" : u"   Cargo Ships");
    if (gEditorActive) row.action = [kind, side, zone] { PromptShipPool(kind, side, zone); };
    const int away = transports ? TroopShipsInUseForArea(zone, side) : CargoShipsUsedInSeaArea(zone, side);
    menu.AddNote(Format(u"%d", ShipsInPool(kind, side, zone) + away));
  }
}

void BuildSeaZoneEditorMenu(PopupMenu menu, int zone) {
  // Axis ships can be edited in these two zones only; the other side's rows are added for every
  // zone that gets here.
  if (zone == kSeaZoneBaltic || zone == kSeaZoneBlackSea) {
    menu.AddItem(std::u16string(ShippingSideName(kSideAxis)));
    AddShipRows(menu, kSideAxis, zone);
    menu.AddRow();
  }
  menu.AddItem(std::u16string(ShippingSideName(kSideSoviet)));
  AddShipRows(menu, kSideSoviet, zone);
}

void AddSeaZoneRow(PopupMenu& menu, Hex hex) {
  const int zone = GetHexSeaZone(hex);
  // Hexes in no listed sea zone get no row, and the Atlantic is left out although its number lies
  // within the range.
  if (zone < kSeaZoneLadoga || zone > kSeaZoneWhiteSea || zone == kSeaZoneAtlantic) return;
  PopupMenu submenu = menu.AddSubmenu(Format(u"Sea Zone: %s", gSeaZoneNames[zone]));
  if (gEditorActive) return BuildSeaZoneEditorMenu(submenu, zone);

  AddShipRows(submenu, gGame.side, zone);
  // Ice is asked for in two zones only. The others count as open water, which adds no row.
  const IceState ice = zone == kSeaZoneLadoga ? IceStateWaterKind1()
                       : zone == kSeaZoneAzov ? IceStateWaterKind4()
                                              : kOpenWater;
  if (ice != kOpenWater) submenu.AddItem(ice == kThinIce ? u"   Thin Ice" : u"   Frozen Solid");
}

}  // namespace

// The actions run after this function has returned, so each captures the hex or the id by value.
// City ids of 0 or less mean that there is no location, and its rows are skipped.
void BuildMapContextMenu(PopupMenu& menu, Hex hex) {
  menu.AddItemF(nullptr, u"%d, %d    %s", hex.x, hex.y, gTerrainTitles[HexTerrain(hex)]);
  menu.AddRow();
  AddArrivalHexRow(menu, hex);
  const CityId city = HexCityId(hex);
  AddConstructionRows(menu, hex, city);
  if (city > 0) BuildLocationMenuRows(menu, city);

  menu.AddRow();
  menu.AddItem(u"Center Map", [hex] {
    gSelectedHex = hex;
    ShowHexOnMap(hex);
  });
  menu.AddRow();
  BuildMapInfoMenu(menu.AddSubmenu(u"Map Info    "));
  BuildInfoScreensMenu(menu.AddSubmenu(u"Info Screens"));
  AddRegionRow(menu, hex);
  AddSeaZoneRow(menu, hex);
  if (gDeveloperMode) menu.AddItem(u"Run Test Code", [] {});
}

}  // namespace qv
