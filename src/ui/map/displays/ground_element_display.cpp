/*
 * Builds the detail display of `gSelectedGroundElement`: photo and heading on top, two columns of
 * figures below, then a table of its weapons. The heading and the figures are laid out by row
 * number times the line height of the small font, while the table starts at a fixed height.
 * Nothing here changes the game's records.
 */
#include <string_view>

#include "engine/gfx/fonts.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/data/unit_codes.h"
#include "game/rules/unit/element_values.h"
#include "ui/image_ids.h"
#include "ui/map/art/record_art.h"
#include "ui/map/displays/display_parts.h"
#include "ui/map/displays/displays.h"
#include "ui/map/displays/open_display.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

constexpr int kLeft = 110;

// Indexed by nation id, with 0 for none, so the order is fixed and a code may appear twice: "IT"
// stands at both 3 and 24.
constexpr std::string_view kCodes[] = {"-",  "GE", "FI", "IT", "RU", "HU", "SL", "BG", "CZ", "BE", "NL", "PL", "SU",
                                       "US", "UM", "BR", "GR", "NW", "YU", "CN", "IN", "AS", "FF", "SA", "IT", "BZ",
                                       "CW", "FR", "NZ", "MO", "PO", "SW", "DE", "TU", "SZ", "SP", "IQ", "VC", "AM"};
constexpr NameTable<char> kPoolCodes{kCodes};

// With a line height of 15, row 9 lies at 9 * 15 + 55 = 190.
int RowY(int row, int line) { return row * line + 55; }

void AddHeading(ElementId id, int line) {
  const ground_s& element = gGroundElements[id];
  AddImage(LoadGroundElementPhoto(id), 475, 9 * line + 64);
  SelectFont(FONT_MEDIUM);
  const int nameWidth = AddText(kLeft, 7 * line + 53, u"%.25s", element.name).Width();
  // The picture follows the name, whatever its length: the text starts at 110, so 130 plus its
  // width leaves a gap of 20 pixels.
  AddImageById(GroundElementImage(LoadGroundElementArt(id)), 130 + nameWidth, 7 * line + 44);

  SelectFont(FONT_SMALL);
  AddText(kLeft, RowY(9, line), u"Nation: %s", gNationNames[element.nat]);
  AddText(kLeft, RowY(10, line), u"Type: %s", gGroundTypes.get(element.type).name);
  // An element without an upgrade, or one that names itself, ends the heading here. The date below
  // is that of the upgrade, not of this element.
  if (element.upgrade < 1 || element.upgrade == id) return;
  const ground_s& upgrade = gGroundElements.get(element.upgrade);
  AddCells(RowY(11, line), {{kLeft, u"Upgrade to:"}, {180, Format(u"%.25s", upgrade.name)}});
  AddText(kLeft, RowY(12, line), u"in %s %d", gMonthFullNames[upgrade.month], upgrade.year);
}

void AddFigures(ElementId id, int line) {
  const ground_s& element = gGroundElements[id];
  // Puts the value 80 pixels right of its label. The row numbers skipped between the calls are the
  // blank lines between groups.
  const auto add = [line](int x, int row, std::u16string label, int value) {
    AddCells(RowY(row, line), {{x, std::move(label)}, {x + 80, Figure(value)}});
  };
  add(kLeft, 14, u"Men:", element.men);
  add(kLeft, 15, u"Speed:", element.speed);
  add(kLeft, 16, u"Size:", element.size);
  add(kLeft, 18, u"Load Cost:", element.loadCost / kLoadsPerTon);
  add(kLeft, 19, u"Fuel Use:", element.fuelUse);
  add(kLeft, 20, u"Ammo Use:", element.supplyUse);
  add(kLeft, 21, u"Reliability:", element.relib);
  add(kLeft, 23, u"Build Cost:", element.buildCost);
  // An element without a nation has no pool to look up. The figure includes elements still on
  // their way back.
  if (element.nat > 0) add(kLeft, 25, Format(u"Pool (%s):", kPoolCodes[element.nat]), ElementsInPool(id));

  constexpr int kRight = 340;
  add(kRight, 14, u"Front Armor:", element.armor);
  add(kRight, 15, u"Side Armor:", element.sideArmor);
  add(kRight, 16, u"Top Armor:", element.topArmor);
  add(kRight, 18, u"First Year:", element.year);
  add(kRight, 19, u"First Month:", element.month);
  add(kRight, 20, u"Last Year:", element.last);
  add(kRight, 21, u"Last Month:", element.lastMonth);
}

void AddWeapons(ElementId id, int line) {
  const ground_s& element = gGroundElements[id];
  int y = 575;
  SelectFont(FONT_MEDIUM);
  AddCells(
      y,
      {{125, u"DEVICE"}, {350, u"AMM"}, {400, u"ROF"}, {450, u"ACC"}, {500, u"RGE"}, {550, u"vMAN"}, {610, u"vARM"}});
  SelectFont(FONT_SMALL);
  // Together with the step in the loop this puts the first weapon two lines below the heads.
  y += line;
  for (int slot = 0; slot < kWeaponSlots; ++slot) {
    // Unused slots take no row, since `y` only moves on for a slot that is shown.
    if (element.wpnNum[slot] < 1) continue;
    const device_s& device = gDevices.get(element.wpn[slot]);
    AddCells(y += line, {{105, Format(u"%d x ", element.wpnNum[slot])},
                         {130, Format(u"%s", device.name)},
                         {350, Figure(element.wpnAmmo[slot])},
                         {400, Figure(ElementWeaponRof(id, slot))},
                         {450, Figure(ElementWeaponAccuracy(id, slot))},
                         {500, Figure(device.rg)},
                         {560, Figure(ElementWeaponShotValue(id, slot))},
                         {620, Figure(ElementWeaponAverageRating(id, slot))}});
  }
}

}  // namespace

void BuildGroundElementDetailDisplay() {
  AddDisplayExit(685, u"Exit ground element Detail Display.");
  // The exit button is added first, so that the display can be left even when the id is out of
  // range. The helpers index the records by this id without a check of their own.
  if (!ElementIds().contains(gSelectedGroundElement)) return;
  const int line = SelectLineFont(FONT_SMALL);
  AddHeading(gSelectedGroundElement, line);
  AddFigures(gSelectedGroundElement, line);
  AddWeapons(gSelectedGroundElement, line);
}

}  // namespace qv
