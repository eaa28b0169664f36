/*
 * Adds the name, air base, port and depot controls for gSelectedHex. A hex with a city goes
 * through AddLocation, which shows what is there or offers to build it; a hex without one gets
 * only the build buttons that its checks permit. The side in play can act on its own
 * installations, while those of others are mostly plain pictures. Places are counted from the
 * right edge of the screen.
 */
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/drop_down.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/unit.h"
#include "game/orders/construction.h"
#include "game/orders/map_queries.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/map_layers.h"
#include "game/state/selection.h"
#include "ui/dialogs/message_box.h"
#include "ui/image_ids.h"
#include "ui/map/commands/order_commands.h"
#include "ui/map/displays/open_display.h"
#include "ui/screens/bar/air_base_status.h"
#include "ui/screens/bar/top_bar_parts.h"
#include "ui/screens/navigation.h"

// The controls of the selected hex, at the right end of the top bar's first line.

namespace qv {
namespace {

constexpr int kIconY = 6;

int PortX() { return ScreenWidth() - 320; }
int AirBaseX() { return ScreenWidth() - 290; }
int DepotX() { return ScreenWidth() - 260; }

void TogglePortType(CityId id) {
  // A reference into the city's record, so the assignments below change the game directly. A rail
  // yard can become an export port, but from then on the choice is only between export and import.
  std::uint8_t& depot = gCities[id].depot;
  if (depot == kDepotExportPort) {
    if (ShowMessage(u"Change to import port ?")) depot = kDepotImportPort;
  } else if (depot == kDepotRailyard || depot == kDepotImportPort) {
    if (ShowMessage(u"Change to export port ?")) depot = kDepotExportPort;
  }
  RefreshMapAndBar();
}

// The air base of the selected hex, when it is the side's own, becomes the unit on show.
void ViewSelectedAirBase() {
  // Checked again at the click, since the handler reads the selection of that moment and not the
  // one the button was made for.
  if (gSelectedHex.x < 1 || !gHexes.contains(gSelectedHex)) return;
  const CityId city = HexCityId(gSelectedHex);
  const UnitId base = city > 0 ? gCities[city].abUnit : 0;
  if (base < 1 || gUnits.get(base).player != gGame.side) return;
  ShowStackUnitDetail(base);
  RefreshMapAndBar();
}

void AddBuildAirBaseButton(CityId city) {
  const auto build = [city] { BuildOrExpandAirBase(city); };
  AddImageButton(kBuildAirBaseImage, kAutoId, build, AirBaseX(), kIconY).Tooltip(u"Build an air base here.");
}

void AddCreateDepotButton(ClickHandler create) {
  AddImageButton(kBuildDepotImage, kAutoId, std::move(create), DepotX(), kIconY).Tooltip(u"Create a depot here.");
}

void AddAirBase(CityId id) {
  const city_s& city = gCities[id];
  const UnitId base = city.abUnit;
  if (base < 1) {
    // Control of the hex decides here, not the owner of the city.
    if (gHexControl[gSelectedHex].controller == gGame.side) AddBuildAirBaseButton(id);
    return;
  }
  // The symbol follows the logistics layer: stocks while it is shown, otherwise the base's use or
  // sighting.
  const int image = AirBaseButtonImage(city.abSize, AirBaseStatusCode(id, gShowLogisticsInfo));
  if (gUnits.get(base).player != gGame.side) {
    AddImageById(image, AirBaseX(), kIconY);
    return;
  }
  AddImageButton(image, kAutoId, ViewSelectedAirBase, AirBaseX(), kIconY).Tooltip(u"View airbase details");
}

void AddPort(CityId id) {
  const city_s& city = gCities[id];
  const bool own = city.player == gGame.side;
  if (city.portValue == 0 || (own && city.depot > kDepotNationalSource)) return;
  // A hidden foreign port is drawn as having no depot, so the picture does not give away whether
  // it imports or exports.
  const bool unknown = !own && FogOfWarHides(LocationOfCity(id)) && IsHexContentHidden(city.hex());
  const int depot = unknown ? kDepotNone : city.depot;
  // Relies on the order of the depot constants: anything between kDepotNone and kDepotExportPort,
  // a rail yard included, takes the import picture.
  const int image = depot == kDepotNone ? kPortImage : depot < kDepotExportPort ? kImportPortImage : kExportPortImage;
  if (own && depot >= kDepotRailyard && depot <= kDepotExportPort) {
    const auto toggle = [id] { TogglePortType(id); };
    AddImageButton(image, kAutoId, toggle, PortX(), kIconY - 1).Tooltip(u"Toggle port type.");
  } else {
    AddImageById(image, PortX(), kIconY - 1);
  }
}

void AddDepot(CityId id) {
  city_s& city = gCities[id];
  if (city.depot == kDepotNone) {
    if (CanBuildDepotAtCity(id)) AddCreateDepotButton([id] { CreateDepotAtCity(id); });
    return;
  }
  const Point figure{DepotX() + 8, kIconY - 1};
  AddImageById(DepotButtonImage(gGame.side), DepotX(), kIconY);
  if (city.player != gGame.side) {
    AddText(figure.x, figure.y, u"%d", city.priority);
    return;
  }
  BuildTextDropDown(city.priority, kAutoId, figure.x, figure.y,
                    {{u"0 - No Supply", 0, u"0"},
                     {u"1 - Low Priority", 1, u"1"},
                     {u"2 - Normal Priority", 2, u"2"},
                     {u"3 - High Priority", 3, u"3"},
                     {u"4 - V.High Priority", 4, u"4"}})
      .Tooltip(u"Change Depot Priority");
}

void AddLocation(CityId id) {
  const auto examine = [id] { ShowCityDetail(id); };
  AddImageButton(kCityButtonImage, kAutoId, examine, ScreenWidth() - 460, 7).Tooltip(u"Examine city details");
  // The name starts at 455 from the right edge and gets 130 pixels, so it ends at 325, just left
  // of the port icon at 320.
  AddTextFitted(ScreenWidth() - 455, 8, 130, gCities[id].name);
  AddAirBase(id);
  AddPort(id);
  if (!IsHexContentHidden(gSelectedHex)) AddDepot(id);
}

}  // namespace

void AddSelectedHexControls() {
  if (gSelectedHex.x < 1 || !gHexes.contains(gSelectedHex)) return;
  // Set once here for the city's name and the depot's priority figure.
  SelectFont(FONT_MAIN_TAB);
  if (const CityId city = HexCityId(gSelectedHex); city > 0) return AddLocation(city);
  // City 0 stands for a hex without a city. Both buttons may appear, as they have separate places.
  if (CanEstablishAirfieldAt(gSelectedHex)) AddBuildAirBaseButton(0);
  if (CanEstablishDepotAt(gSelectedHex)) AddCreateDepotButton(CreateDepotAtHex);
}

}  // namespace qv
