/*
 * Shows one ground element or aircraft in full, with its pictures, figures, weapons and the
 * factory sites that make it. The product is stored before the window opens, and the builder reads
 * it back and chooses the element or aircraft layout by its sign. The way out leads to the
 * production window or the aircraft change screen, while a click on a listed city leads to the map
 * or, in the editor, to that city's editor.
 */
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/log/messages.h"
#include "game/orders/production_survey.h"
#include "game/rules/unit/element_values.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/text/air_text.h"
#include "game/turn/economy/product.h"
#include "ui/editor/editor_screens.h"
#include "ui/image_ids.h"
#include "ui/map/art/record_art.h"
#include "ui/map/map_focus.h"
#include "ui/screens/forces/aircraft_change_screen.h"
#include "ui/screens/forces/production_screen.h"
#include "ui/screens/forces/production_views.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"

namespace qv {
namespace {

constexpr int kLeftDataX = 500;
constexpr int kRightDataX = 800;
constexpr int kDataTop = 235;
constexpr int kWeaponsTop = 520;

// An element, or an aircraft negated.
int gListedProduct = 0;

// ListItemFactories closed the production window, so it has to be opened again here, unless the
// player came from the aircraft change screen.
void CloseCityProductionWindow() {
  if (gReturnScreen == kWindowAirGroupAircraft) return ReturnToAircraftChange(kWindowCityProduction);
  ClosePanel(kWindowCityProduction);
  OpenPanelCentered(kWindowProduction);
}

// The editor is asked first, so there even a city off the map can be opened. Outside it, a city
// whose x is not positive has no hex to show: a message appears, the selection stays as it was and
// this window remains open. Otherwise city and hex are both selected before the map is brought
// back.
void ShowCityFromList(CityId city) {
  if (gEditorActive) return OpenCityInEditor(city);
  if (gCities[city].x <= 0) return ShowTimedMessage(u"Off map city");
  gSelectedCity = city;
  gSelectedHex = gCities[city].hex();
  ShowHexOnMap(gSelectedHex);
  ReturnToMap(kWindowCityProduction);
}

void AddDataColumn(int x, const std::vector<std::u16string>& lines) {
  const int pitch = SelectLineFont(FONT_SMALL, 5);
  // The first line starts one and a half pitches below `kDataTop`, which leaves room for the
  // product name on the left. With a pitch of 16 the lines stand at 259, 275 and so on. Both
  // columns use the same sum, so their rows line up.
  for (int y = kDataTop + pitch * 3 / 2; const std::u16string& line : lines) {
    AddText(x, y, line);
    y += pitch;
  }
}

// The name appears twice, whole in the heading and cut to 25 characters above the data.
// `photoSlot` is an image slot already loaded by the caller, whereas `symbolImage` is an image id,
// hence the two different calls.
void AddNamesAndPictures(const ProductInfo& product, int symbolImage, int photoSlot) {
  SelectFont(FONT_MEDIUM);
  AddText(51, 12, u"%s", product.name);
  AddText(kLeftDataX, kDataTop, u"%.25s", product.name);
  SelectFont(FONT_SMALL);
  // Zero means that there is no import source. Any other value is a product number with the same
  // sign rule as `gListedProduct`.
  if (product.importFrom != 0) AddText(51, 35, u"%s", DescribeProduct(product.importFrom).name);
  AddImageById(symbolImage, kLeftDataX, 60, 630, 160);
  AddImage(photoSlot, 640, 22, 1100, 196);
}

// Its successor or, without one, the end of its production.
void AddEndOfLine(std::vector<std::u16string>& lines, const ProductInfo& product) {
  const bool isAircraft = gListedProduct < 0;
  // A product that names itself as its upgrade counts as having no successor, just like one with
  // zero. The comparison works for aircraft too, because both numbers are negative then.
  if (product.upgrade == 0 || product.upgrade == gListedProduct) {
    lines.push_back(Format(isAircraft ? u"Last Year: %d" : u"Last Year:  %d", product.lastYear));
    lines.push_back(Format(isAircraft ? u"Last Month: %d" : u"Last Month:  %d", product.lastMonth));
    return;
  }
  // Month and year are read from the successor's own record, so the line tells when that product
  // begins, not when this one ends.
  const ProductInfo upgrade = DescribeProduct(product.upgrade);
  lines.push_back(Format(isAircraft ? u"Upgrade To: %s" : u"Upgrade to: %.25s", upgrade.name));
  lines.push_back(Format(u"in %s %d", gMonthNames[upgrade.month], upgrade.year));
}

// Titles and values share `kColumns`, so moving a column there moves both. The device column holds
// two texts, the quantity and, 30 pixels further right, the name.
void AddElementWeapons(ElementId id) {
  constexpr struct {
    int x;
    std::u16string_view title;
  } kColumns[] = {{500, u"DEVICE"}, {755, u"FACE"}, {830, u"ROF"},   {880, u"ACC"},
                  {930, u"AMMO"},   {1000, u"RGE"}, {1050, u"vMAN"}, {1110, u"vARM"}};
  SelectFont(FONT_HEADER);
  for (const auto& [x, title] : kColumns) AddText(x, kWeaponsTop, title);

  const ground_s& element = gGroundElements[id];
  const int pitch = SelectLineFont(FONT_SMALL, 3);
  int y = kWeaponsTop + 5;
  for (int slot = 0; slot < kWeaponSlots; ++slot) {
    // An empty slot is skipped before `y` moves on, so the filled ones stand in unbroken rows:
    // slots 0 and 3 alone give two adjacent lines.
    if (element.wpnNum[slot] < 1) continue;
    y += pitch;
    const device_s& device = gDevices.get(element.wpn[slot]);
    AddText(kColumns[0].x, y, u"%d x", element.wpnNum[slot]);
    AddText(kColumns[0].x + 30, y, u"%s", device.name);
    AddText(kColumns[1].x, y, WeaponFacingName(element.wpnFace[slot]));
    // The order must match the titles from ROF to vARM. These six figures go to columns 2 to 7;
    // one more would run past the end of `kColumns`.
    const int figures[] = {
        ElementWeaponRof(id, slot),       ElementWeaponAccuracy(id, slot),     element.wpnAmmo[slot], device.rg,
        ElementWeaponShotValue(id, slot), ElementWeaponAverageRating(id, slot)};
    for (int column = 2; int figure : figures) AddText(kColumns[column++].x, y, u"%d", figure);
  }
}

void AddElementData(ElementId id) {
  const ground_s& element = gGroundElements[id];
  AddNamesAndPictures(DescribeProduct(id), GroundElementImage(LoadGroundElementArt(id)), LoadGroundElementPhoto(id));
  // The load cost is shown as whole quarters of the stored value, so 10 appears as 2.
  AddDataColumn(kLeftDataX,
                {Format(u"Men:  %d", element.men), Format(u"Speed:  %d", element.speed),
                 Format(u"Size:  %d", element.size), Format(u"Load Cost:  %d", element.loadCost / 4),
                 Format(u"Fuel Use:  %d", element.fuelUse), Format(u"Ammo Use:  %d", element.supplyUse),
                 Format(u"Reliability: %d", element.relib), Format(u"Expansion Rate: %d", element.expRate)});
  std::vector<std::u16string> lines = {Format(u"Type: %s", gGroundTypes.get(element.type).name),
                                       Format(u"Nation: %s", gNationNames[element.nat]),
                                       Format(u"Front Armor:  %d", element.armor),
                                       Format(u"Side Armor:   %d", element.sideArmor),
                                       Format(u"Top Armor:    %d", element.topArmor),
                                       Format(u"First Year:  %d", element.year),
                                       Format(u"First Month: %d", element.month),
                                       Format(u"Build Cost:  %d", element.buildCost),
                                       Format(u"Build Limit:  %d", element.buildLimit)};
  // The closing lines are added last because their text and number depend on the upgrade: two
  // lines either way, but with different content.
  AddEndOfLine(lines, DescribeProduct(id));
  AddDataColumn(kRightDataX, lines);
  AddElementWeapons(id);
}

// Aircraft get a shorter table than elements, with quantity, name and facing only. It has its own
// column positions and does not use `kColumns`.
void AddAircraftDevices(const aircraft_s& model) {
  SelectFont(FONT_HEADER);
  AddText(510, kWeaponsTop, u"QTY");
  AddText(560, kWeaponsTop, u"DEVICE NAME");
  AddText(750, kWeaponsTop, u"FACE");
  const int pitch = SelectLineFont(FONT_SMALL, 3);
  int y = kWeaponsTop + 5;
  for (int slot = 0; slot < kWeaponSlots; ++slot) {
    if (model.wpnNum[slot] < 1) continue;
    y += pitch;
    AddText(510, y, u"%d", model.wpnNum[slot]);
    AddText(560, y, u"%.25s", gDevices.get(model.wpn[slot]).name);
    AddText(750, y, WeaponFacingName(model.wpnFace[slot]));
  }
}

void AddAircraftData(AircraftId id) {
  const aircraft_s& model = gAircraft[id];
  // `id` is positive here and indexes the aircraft table, but a product number for an aircraft is
  // negative, so it is negated again for DescribeProduct.
  AddNamesAndPictures(DescribeProduct(-id), AircraftImage(LoadAircraftArt(id)), LoadAircraftPhoto(id));
  // The radius is a third of the stored range in whole numbers: a range of 1000 shows 333.
  AddDataColumn(kLeftDataX, {Format(u"Maximum Speed: %d", model.maxSpeed), Format(u"Cruise Speed: %d", model.cruSpeed),
                             Format(u"Climb Rate: %d", model.climb), Format(u"Max Altitude: %d", model.maxAlt),
                             Format(u"Max Load: %d", model.maxLoad), Format(u"Radius: %d", model.range / 3),
                             Format(u"Reliability: %d", model.relib), Format(u"Expansion Rate: %d", model.expRate)});
  std::vector<std::u16string> lines = {Format(u"Armor: %d", model.armor),
                                       Format(u"Durability: %d", model.durab),
                                       Format(u"Maneuver: %d", model.mvr),
                                       Format(u"Build Cost: %d", model.buildCost),
                                       Format(u"Build Limit: %d", model.buildLimit),
                                       Format(u"First Year: %d", model.year),
                                       Format(u"First Month: %d", model.month)};
  AddEndOfLine(lines, DescribeProduct(-id));
  AddDataColumn(kRightDataX, lines);
  AddAircraftDevices(model);
}

void AddCityList() {
  SelectFont(FONT_HEADER);
  AddText(221, 55, u"CAPACITY");
  AddText(296, 55, u"DAMAGE");
  AddText(370, 55, u"DELAY");
  const int pitch = SelectLineFont(FONT_SMALL);
  int y = 5 * pitch;
  // A row stands for a site, that is a city and one of its factory slots. Capacity, damage and
  // delay must therefore be read with `site.slot`, not from the city as a whole.
  for (const FactorySite& site : ListProductFactories(gProductionArea, gListedProduct)) {
    const city_s& city = gCities[site.city];
    // The element is kept because the tooltip is added further down, and only for a city on the
    // map. The callback takes a copy of the site, as the loop variable is gone by the time of a
    // click.
    const ElementRef name = AddScrollTextButtonFitted(
        kAutoId, [site] { ShowCityFromList(site.city); }, 51, y, 190, u"%s", city.name);
    AddScrollText(251, y, u"%d", city.fNum[site.slot]);
    AddScrollText(316, y, u"%d", city.damage[site.slot]);
    if (city.x > 0) {
      name.Tooltip(u"Find this city on the map (%d)", site.city);
      AddScrollText(381, y, u"%d", city.delay[site.slot]);
    } else {
      // This text takes the place of the delay, a little further left because it is wider than a
      // number.
      AddScrollText(366, y, u"off-map");
    }
    y += pitch;
  }
  // The area starts two pixels above the first row, so both must keep the same five pitches.
  SetScrollArea(kScrollVertical, 12, 5 * pitch - 2, 452, gCurrentPanel->height - 20);
}

}  // namespace

// `product` follows the sign rule of `gListedProduct`: 12 lists element 12, -12 lists aircraft 12.
// It must be stored before the window opens, since the builder takes no other argument that tells
// what to show.
void ListItemFactories(int product) {
  gListedProduct = product;
  gMapCovered = true;
  ClosePanel(kWindowProduction);
  ClosePanel(kWindowTopBar);
  OpenPanelCentered(kWindowCityProduction);
}

void BuildCityProductionWindow(int window) {
  BeginFullScreen(window);
  // The exit button is added before the product is tested, so the window can still be left when no
  // product is set.
  AddScreenExitButton(CloseCityProductionWindow, u"Exit City Production List.");
  if (gListedProduct == 0) return;
  if (gListedProduct > 0) {
    AddElementData(gListedProduct);
  } else {
    AddAircraftData(-gListedProduct);
  }
  AddCityList();
}

void DrawCityProductionWindow(int window) {
  constexpr int kEdge = PanelFrames::kEdge;
  // The second part follows `kWeaponsTop`, ten pixels above the weapon titles, so that it moves
  // along with them.
  PanelFrames(window).Part(470, kEdge).Part(470, kWeaponsTop - 10).Part(470, kEdge, kEdge, 205);
}

}  // namespace qv
