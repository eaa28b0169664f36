// Two ground elements or two aircraft models side by side, with the data of one chosen weapon of each.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/aircraft.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/element_values.h"
#include "game/state/screen.h"
#include "game/turn/supply/element_kinds.h"
#include "game/window_keys.h"
#include "ui/image_ids.h"
#include "ui/info/info_screens.h"
#include "ui/map/art/record_art.h"
#include "ui/screens/forces/aircraft_change_screen.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"

namespace qv {
namespace {

enum class CompareMode : std::int16_t { GroundElements = 0, Aircraft = 1 };

// A weapon of one side: 0 none, 1 to 10 a built-in slot, 11 + 10 x load-out + slot one of a load-out.
constexpr int kLoadOutWeapons = 11;
// Load-out numbers step by 10 while five slots are in use, so load-out 0 takes 11 to 15, load-out
// 1 takes 21 to 25, and numbers such as 17 name nothing.
constexpr int kLoadOutSlots = 5;

// An id of 0 leaves that side empty, and an empty right side brings up the pick list in its place.
// A weapon of 0 means not chosen yet, which SettleWeapon resolves while the side is built.
struct CompareState {
  CompareMode mode = CompareMode::GroundElements;
  ElementId leftElement = 0;
  ElementId rightElement = 0;
  AircraftId leftAircraft = 0;
  AircraftId rightAircraft = 0;
  int leftWeapon = 0;
  int rightWeapon = 0;
  bool sameClass = true;
  bool sameType = true;
  bool sameAirProfile = true;
  WindowKey returnTo = kNoWindow;
};

// Click handlers keep references to fields of this object after the build that made them has
// returned, so it must live as long as the program does. A local or reallocated state would leave
// them dangling.
CompareState gCompare;

constexpr Point kCorner{106, 34};
constexpr Size kSize{842, 730};
constexpr int kLabelX = 220;
constexpr int kLeftValueRight = 416;
constexpr int kRightValueX = 456;
// Added to the left side's x positions, so the weapon name at 50 on the left stands at 480 on the
// right.
constexpr int kRightOffset = 430;  // of the right side's weapon columns
constexpr int kWeaponHeadingRow = 26;
constexpr int kLastWeaponRow = 37;

constexpr std::u16string_view kFacingNames[] = {u"Fwd", u"Side", u"Rear", u"Turret", u"BT", u"TR", u"BR", u"SM"};

// Set again by both compare builds from the small line font before any row is placed; 15 holds
// only until then. DrawCompareScreen reads it through RowY too, so its frame follows the rows of
// the last build. At 15, row 26 lies at 90 + 26 * 15 = 480.
int gRowHeight = 15;
int RowY(int row) { return 90 + row * gRowHeight; }

void Refresh() { InvalidateWindow(kWindowElementCompare); }

std::u16string NationShortName(NationId nation) { return Format(u"%s", gNationAbbrevs[nation]); }

// One side of the screen: where its parts go, and which of the state's fields it reads and sets.
struct CompareSide {
  bool left;
  // Refers to leftWeapon or rightWeapon in gCompare, so a const CompareSide can still change the
  // choice, and a click handler can bind to the field itself after this short-lived object is
  // gone.
  int& weapon;

  int Offset() const { return left ? 0 : kRightOffset; }
  int DetailX() const { return left ? 20 : 672; }
  int DetailRight() const { return left ? 170 : 822; }
  // The current mode decides which pair of ids is read; the ids of the other mode stay in the
  // state untouched.
  int Item() const {
    if (gCompare.mode == CompareMode::Aircraft) return left ? gCompare.leftAircraft : gCompare.rightAircraft;
    return left ? gCompare.leftElement : gCompare.rightElement;
  }

  // A value of a row: right-aligned before the labels on the left, after them on the right.
  ElementRef AddValue(int row, std::u16string text, ClickHandler click = nullptr) const {
    // The left side hands on the handler even when it is empty, while the right side has to choose
    // between plain text and a button.
    if (left) return AddTextRight(kLeftValueRight, RowY(row), std::move(text), std::move(click));
    if (!click) return AddText(kRightValueX, RowY(row), text);
    return AddTextButton(kAutoId, std::move(click), kRightValueX, RowY(row), text);
  }
};

// The weapon list scrolls when both sides hold an item, since both lists of load-outs are then shown.
struct WeaponList {
  bool scrolled;
  int Placement() const { return scrolled ? kPlaceScrolled : kPlaceFixed; }
  ElementRef Text(int x, int row, std::u16string text) const {
    return PlaceTextElement(Placement(), x, RowY(row), std::move(text));
  }
  ElementRef Button(int x, int row, std::u16string text, ClickHandler click) const {
    return PlaceTextButton(Placement(), kAutoId, std::move(click), x, RowY(row), std::move(text));
  }
};

void CloseCompareScreen() {
  // The key is taken out and cleared in one step, so a later close cannot go back to a screen
  // remembered from an earlier opening.
  const WindowKey back = std::exchange(gCompare.returnTo, kNoWindow);
  // The aircraft change is smaller than the comparison, which would still show around it: the map behind is drawn
  // again, as when the aircraft change first opened.
  if (back == kWindowAirGroupAircraft) return ReturnToAircraftChange(kWindowElementCompare);
  ReturnToScreen(kWindowElementCompare, back);
}

void OpenCompareScreen() {
  // When the comparison is already open, only its content changes. Skipping ReplaceScreen keeps
  // the returnTo of the first opening, so closing still leads to the screen the player came from.
  if (IsWindowOpen(kWindowElementCompare)) return Refresh();
  gCompare.returnTo = ReplaceScreen(kWindowElementCompare);
}

// The upgrade name of either side: the item moves to the left and its upgrade to the right.
void FollowUpgrade(int item) {
  // The item may come from either side. With 5 on the left and 9 on the right, a click on the
  // right side's upgrade 12 passes 9, which gives 9 on the left and 12 on the right. The item is a
  // copy, so overwriting the left id first does not disturb the lookup of the upgrade.
  if (gCompare.mode == CompareMode::Aircraft) {
    gCompare.leftAircraft = item;
    gCompare.rightAircraft = gAircraft.get(item).upgrade;
  } else {
    gCompare.leftElement = item;
    gCompare.rightElement = gGroundElements.get(item).upgrade;
  }
  // The weapon numbers are slots of the former items and would point at unrelated weapons of the
  // new ones. With 0, SettleWeapon picks afresh for both sides.
  gCompare.leftWeapon = gCompare.rightWeapon = 0;
  Refresh();
}

// Called from the pick lists, which are built only while the right side is empty. The right weapon
// is not touched here, since both openings have already set it to 0.
void SetRightItem(int item) {
  (gCompare.mode == CompareMode::Aircraft ? gCompare.rightAircraft : gCompare.rightElement) = item;
  Refresh();
}

// The handler holds the filter by reference and flips it at the click, so the argument must
// outlive the panel. The callers pass fields of gCompare, which do.
ClickHandler Toggles(bool& filter) {
  return [&filter] {
    filter = !filter;
    Refresh();
  };
}

// "-" when there is no upgrade or the item is its own; else its name, as a button that follows it.
void AddUpgradeRow(const CompareSide& side, int row, int upgrade, std::u16string name) {
  if (upgrade < 1 || upgrade == side.Item()) {
    side.AddValue(row, u"-");
    return;
  }
  // The handler keeps a copy of the side's item, not of the upgrade: FollowUpgrade looks the
  // upgrade up again from it. Capturing the side by reference would dangle, as it is a local of
  // the build.
  side.AddValue(row, Format(u"%.21s", name), [item = side.Item()] { FollowUpgrade(item); });
}

std::u16string DateText(int month, int year) { return Format(u"%d-%d", month, year); }

void AddItemHead(const CompareSide& side, int photo, int counterImage, std::u16string_view name) {
  if (photo > 0) {
    const int x = side.left ? 20 : 672;
    // At seven tenths, and within the panel.
    const int right = std::min(x + ImageWidth(photo) * 7 / 10, kSize.width - 10);
    // Only the width is limited, so a wide photo is squeezed rather than cropped. On the right, a
    // photo 300 wide would reach 672 + 210 = 882 and is held to 842 - 10 = 832, while its height
    // stays at seven tenths.
    AddImage(photo, x, 97, right, 97 + ImageHeight(photo) * 7 / 10);
  }
  SelectFont(FONT_MEDIUM);
  if (side.left) {
    AddTextRight(kLeftValueRight, 60, std::u16string(name));
  } else {
    AddText(kRightValueX, 60, name);
  }
  if (counterImage > 0) AddImageById(counterImage, side.left ? 30 : 750, 49);
  // The name above needed the medium font. The rows that follow are spaced by gRowHeight, which
  // was taken from the small font, so that font has to be selected again before returning.
  SelectLineFont(FONT_SMALL);
}

// The weapon that a side details: the first listed built-in slot until one is chosen.
void SettleWeapon(const CompareSide& side, const Array<int16_t, kWeaponSlots>& counts) {
  // A choice already made survives the rebuild. Otherwise the first slot with a positive count
  // wins: counts of 0, 0, 4 give slot 2 and so weapon 3. With no count above zero the choice stays
  // 0 and no device is detailed. It must run before the weapon buttons are added, because they
  // take their highlight from the choice.
  if (side.weapon != 0) return;
  for (int slot = 0; slot < kWeaponSlots; ++slot) {
    if (counts[slot] > 0) {
      side.weapon = slot + 1;
      return;
    }
  }
}

ElementRef AddWeaponButton(const WeaponList& list, const CompareSide& side, int x, int row, int weapon,
                           std::u16string text) {
  // The reference capture binds to the field in gCompare that side.weapon refers to, not to the
  // side, so it stays valid after the build. The weapon number is copied, as it is a parameter.
  const ElementRef button = list.Button(x + side.Offset(), row, std::move(text), [&choice = side.weapon, weapon] {
    choice = weapon;
    Refresh();
  });
  if (side.weapon == weapon) button.Color(GC_FILTER_ON);
  return button;
}

struct DeviceRow {
  int row;
  std::u16string_view label;
  int (*value)(const device_s&);
};

// The rows follow the same RowY grid as the values in the middle of the screen. The name and type
// of the device take rows 8 and 9, so the table starts at 11, and row 18 is left blank between the
// two groups.
constexpr DeviceRow kDeviceRows[] = {
    {11, u"Load:", [](const device_s& d) -> int { return d.loadCost; }},
    {12, u"Effect:", [](const device_s& d) -> int { return d.effect; }},
    {13, u"Range:", [](const device_s& d) -> int { return d.rg; }},
    {14, u"Accuracy:", [](const device_s& d) -> int { return d.acc; }},
    {15, u"Ceiling:", [](const device_s& d) -> int { return d.ceiling; }},
    {16, u"Rate of Fire:", [](const device_s& d) -> int { return d.rof; }},
    {17, u"Blast:", [](const device_s& d) -> int { return d.blast; }},
    {19, u"Anti-Air", [](const device_s& d) -> int { return d.antiAir; }},
    {20, u"Anti-Soft:", [](const device_s& d) -> int { return d.antiSoft; }},
    {21, u"Anti-Armor:", [](const device_s& d) -> int { return d.antiArmor; }},
    {22, u"Penetration:", [](const device_s& d) -> int { return d.pen; }},
    {23, u"HEAT Pen:", [](const device_s& d) -> int { return d.heat; }},
    {24, u"HVAP Pen:", [](const device_s& d) -> int { return d.hvap; }},
};

void AddDeviceDetail(const CompareSide& side, DeviceId id) {
  // Ids below 1 stand for no weapon. SelectedAircraftDevice returns 0 for numbers that match no
  // slot, and the detail area then stays empty.
  if (id < 1) return;
  const device_s& device = gDevices.get(id);
  const int x = side.DetailX();
  AddText(x, RowY(8), u"%.25s", device.name);
  AddText(x, RowY(9), u"%.25s", gDeviceTypeNames[device.type]);
  for (const DeviceRow& row : kDeviceRows) {
    AddText(x, RowY(row.row), row.label);
    AddTextRight(side.DetailRight(), RowY(row.row), Format(u"%d", row.value(device)));
  }
}

// Ground elements.

struct ElementRow {
  int row;
  std::u16string_view label;
  std::function<std::u16string(const ground_s&)> value;
};

// The labels and the values of both sides are placed from this one table, so they stay on the same
// lines whatever is changed here. It is built at the first call and then kept. Row 7 is left free
// for the upgrade, which needs a button and is added by AddElementSide.
const std::vector<ElementRow>& ElementRows() {
  static const std::vector<ElementRow> rows = {
      {1, u"Nation:", [](const ground_s& e) { return Format(u"%s", gNationNames[e.nat]); }},
      {2, u"Class:",
       [](const ground_s& e) { return Format(u"%s", gGroundClassGroupNames[GroundElementCategory(e.id)]); }},
      {3, u"Type:", [](const ground_s& e) { return Format(u"%s", gGroundTypes.get(e.type).name); }},
      {5, u"Start Date:", [](const ground_s& e) { return DateText(e.month, e.year); }},
      {6, u"End Date:", [](const ground_s& e) { return DateText(e.lastMonth, e.last); }},
      {9, u"Men:", [](const ground_s& e) { return Format(u"%d", e.men); }},
      {11, u"Speed:", [](const ground_s& e) { return Format(u"%d", e.speed); }},
      {12, u"Size:", [](const ground_s& e) { return Format(u"%d", e.size); }},
      {14, u"Ammo Use:", [](const ground_s& e) { return Format(u"%d", e.supplyUse); }},
      {15, u"Fuel Use:", [](const ground_s& e) { return Format(u"%d", e.fuelUse); }},
      {17, u"Build Cost:", [](const ground_s& e) { return Format(u"%d", e.buildCost); }},
      {18, u"Build Limit:", [](const ground_s& e) { return Format(u"%d", e.buildLimit); }},
      {20, u"Reliability:", [](const ground_s& e) { return Format(u"%d", e.relib); }},
      {22, u"Front Armor:", [](const ground_s& e) { return Format(u"%d", e.armor); }},
      {23, u"Side Armor:", [](const ground_s& e) { return Format(u"%d", e.sideArmor); }},
      {24, u"Top Armor:", [](const ground_s& e) { return Format(u"%d", e.topArmor); }},
  };
  return rows;
}

// Callers pass an id above 0. The head comes first, as it also restores the small font for the
// rows below it. The built-in weapons are then listed at the foot, and the chosen one is detailed
// at the outer edge.
void AddElementSide(const CompareSide& side, ElementId id) {
  const ground_s& element = gGroundElements.get(id);
  AddItemHead(side, LoadGroundElementPhoto(id), GroundElementImage(LoadGroundElementArt(id)),
              Format(u"%s", element.name));
  for (const ElementRow& row : ElementRows()) side.AddValue(row.row, row.value(element));
  AddUpgradeRow(side, 7, element.upgrade, Format(u"%s", gGroundElements.get(element.upgrade).name));

  // Ground elements have no load-outs, so at most the ten built-in slots are listed. They fit in
  // rows 27 to 36 and need no scrolling.
  const WeaponList list{false};
  const int x = side.Offset();
  AddHeadingRow(RowY(kWeaponHeadingRow),
                {{50 + x, u"Weapon"}, {220 + x, u"Rof"}, {260 + x, u"Acc"}, {300 + x, u"vMan"}, {340 + x, u"vArm"}});
  SettleWeapon(side, element.wpnNum);
  int row = kWeaponHeadingRow + 1;
  for (int slot = 0; slot < kWeaponSlots; ++slot) {
    // Empty slots take no row, but the button still carries the slot's own number. With only slots
    // 0 and 3 filled, the rows are 27 and 28 and the weapons 1 and 4.
    if (element.wpnNum[slot] < 1) continue;
    list.Text(20 + x, row, Format(u"%d x ", element.wpnNum[slot]));
    AddWeaponButton(list, side, 50, row, slot + 1, Format(u"%.20s", gDevices.get(element.wpn[slot]).name));
    list.Text(220 + x, row, Format(u"%d", ElementWeaponRof(id, slot)));
    list.Text(260 + x, row, Format(u"%d", ElementWeaponAccuracy(id, slot)));
    list.Text(310 + x, row, Format(u"%d", ElementWeaponShotValue(id, slot)));
    list.Text(350 + x, row, Format(u"%d", ElementWeaponAverageRating(id, slot)));
    ++row;
  }
  // The check keeps the index inside the array: 0 means that nothing is chosen, and numbers above
  // the slots belong to aircraft load-outs.
  if (side.weapon >= 1 && side.weapon <= kWeaponSlots) AddDeviceDetail(side, element.wpn[side.weapon - 1]);
}

// Every element of a type, by rising id.
std::vector<std::vector<ElementId>> ElementsByType() {
  // Sorted into types in one pass, so that the pick list need not search all elements again for
  // each type. Type 0 and types beyond the table are dropped, so entry 0 stays empty and the index
  // below cannot go out of range.
  std::vector<std::vector<ElementId>> byType(kGroundTypeSlots);
  for (ElementId id = 0; id < kGroundElementSlots; ++id) {
    const int type = gGroundElements[id].type;
    if (type > 0 && type < kGroundTypeSlots) byType[type].push_back(id);
  }
  return byType;
}

// The category worked out for the element itself must match, in addition to the classGroup of its
// type, which the caller checks. Unnamed slots and nations outside the Axis and Soviet sides are
// refused.
bool ElementIsPickable(ElementId id, int category) {
  const ground_s& element = gGroundElements[id];
  if (element.name.empty() || GroundElementCategory(id) != category) return false;
  const Side side = NationSide(element.nat);
  return side == kSideAxis || side == kSideSoviet;
}

// Categories run from 9 down to 1, and within one the elements are ordered by type and then by id.
// With the class filter on, only the left element's category is listed.
void AddElementPickList(int rowHeight) {
  AddText(466, 65, u"Select Ground Element");
  AddText(650, 65, u"Same Class");
  AddCheckBox(725, 65, gCompare.sameClass, Toggles(gCompare.sameClass));
  const int leftCategory = GroundElementCategory(gCompare.leftElement);
  const auto byType = ElementsByType();
  // The list starts two rows below 75, at 105 for a row height of 15. The scroll area at the end
  // uses the same sum for its top, so the two have to change together.
  int y = 2 * rowHeight + 75;
  for (int category = 9; category >= 1; --category) {
    if (gCompare.sameClass && category != leftCategory) continue;
    // The heading waits for the first element that passes, so a category with nothing to pick
    // leaves neither a heading nor a gap.
    bool headed = false;
    for (int type = 1; type < kGroundTypeSlots; ++type) {
      if (gGroundTypes[type].classGroup != category) continue;
      for (const ElementId id : byType[type]) {
        if (!ElementIsPickable(id, category)) continue;
        if (!headed) {
          AddScrollText(446, y, u"___ %.20s ___", gGroundClassGroupNames[category]);
          y += rowHeight;
          headed = true;
        }
        const ground_s& element = gGroundElements[id];
        AddScrollTextButton(
            kAutoId, [id] { SetRightItem(id); }, 446, y, u"%.25s", element.name);
        AddScrollText(616, y, NationShortName(element.nat));
        AddScrollText(646, y, u"%.15s", gGroundTypes[type].name);
        y += rowHeight;
      }
    }
  }
  SetScrollArea(kScrollVertical, 446, 2 * rowHeight + 75, 802, 680);
}

// Aircraft.

struct AircraftRow {
  int row;
  std::u16string_view label;
  std::function<std::u16string(const aircraft_s&)> value;
};

std::u16string ProfileName(const aircraft_s& model) { return Format(u"%s", gAirTypes.get(model.airProfile).name); }

// Serves labels and values alike, as ElementRows does. Row 6 is free for the upgrade button. An
// end year below 1 shows "-" instead of a date, so a month alone is not printed.
const std::vector<AircraftRow>& AircraftRows() {
  using A = const aircraft_s&;
  static const std::vector<AircraftRow> rows = {
      {1, u"Nation:", [](A a) { return Format(u"%s", gNationNames[a.nat]); }},
      {2, u"Type:", [](A a) { return Format(u"%s", gAircraftTypeNames[a.type]); }},
      {3, u"Profile:", [](A a) { return ProfileName(a); }},
      {4, u"Start Date:", [](A a) { return DateText(a.month, a.year); }},
      {5, u"End Date:", [](A a) { return a.lastYear < 1 ? std::u16string(u"-") : DateText(a.lastMonth, a.lastYear); }},
      {7, u"Crew:", [](A a) { return Format(u"%d", a.crew); }},
      {8, u"Engines:", [](A a) { return Format(u"%d", a.engineNum); }},
      {9, u"Max Speed:", [](A a) { return Format(u"%d", a.maxSpeed); }},
      {10, u"Cruise Speed:", [](A a) { return Format(u"%d", a.cruSpeed); }},
      {11, u"Climb:", [](A a) { return Format(u"%d", a.climb); }},
      {12, u"Max Alt:", [](A a) { return Format(u"%d", a.maxAlt); }},
      {13, u"Max Load:", [](A a) { return Format(u"%d", a.maxLoad); }},
      {14, u"Endurance:", [](A a) { return Format(u"%d", a.endurance); }},
      {15, u"Range:", [](A a) { return Format(u"%d", a.range); }},
      {16, u"Reliability:", [](A a) { return Format(u"%d", a.relib); }},
      {18, u"Sortie Ammo:", [](A a) { return Format(u"%d", a.sortieAmmo); }},
      {19, u"Sortie Fuel:", [](A a) { return Format(u"%d", a.sortieFuel); }},
      {20, u"Build Cost:", [](A a) { return Format(u"%d", a.buildCost); }},
      {21, u"Build Limit:", [](A a) { return Format(u"%d", a.buildLimit); }},
      {22, u"Armor:", [](A a) { return Format(u"%d", a.armor); }},
      {23, u"Durability:", [](A a) { return Format(u"%d", a.durab); }},
      {24, u"Maneuver:", [](A a) { return Format(u"%d", a.mvr); }},
  };
  return rows;
}

void AddAircraftWeaponRow(const WeaponList& list, const CompareSide& side, int row, int weapon, DeviceId device,
                          int count, int facing) {
  const int x = side.Offset();
  list.Text(20 + x, row, Format(u"%d x", count));
  AddWeaponButton(list, side, 60, row, weapon, Format(u"%.22s", gDevices.get(device).name));
  // Values outside the eight names, 0 to 7, leave the facing column blank; the weapon itself is
  // still listed.
  if (facing >= 0 && facing < static_cast<int>(std::size(kFacingNames)))
    list.Text(230 + x, row, std::u16string(kFacingNames[facing]));
}

// Undoes the numbering that AddAircraftSide gives its buttons. Weapon 23 gives 23 - 11 = 12, so
// load-out 1 and slot 2.
DeviceId SelectedAircraftDevice(const aircraft_s& model, int weapon) {
  if (weapon >= 1 && weapon <= kWeaponSlots) return model.wpn[weapon - 1];
  // This also catches 0, for nothing chosen; without it, 0 - 11 would yield a negative slot below.
  if (weapon < kLoadOutWeapons) return 0;
  const int loadOut = (weapon - kLoadOutWeapons) / 10;
  const int slot = (weapon - kLoadOutWeapons) % 10;
  // Numbers in the gaps between load-outs end here: 17 gives load-out 0 and slot 6, which is
  // beyond the five in use.
  if (loadOut >= kWeaponSets || slot >= kLoadOutSlots) return 0;
  return model.ws[loadOut].wpn[slot];
}

// The list must be the same for both sides, since they share one scroll area when both hold an
// item. Built-in weapons come first, followed by the load-outs if they are wanted, with row
// counting on through both.
void AddAircraftSide(const CompareSide& side, AircraftId id, bool withLoadOuts, const WeaponList& list) {
  const aircraft_s& model = gAircraft.get(id);
  AddItemHead(side, LoadAircraftPhoto(id), AircraftImage(LoadAircraftArt(id)), Format(u"%s", model.name));
  for (const AircraftRow& row : AircraftRows()) side.AddValue(row.row, row.value(model));
  AddUpgradeRow(side, 6, model.upgrade, Format(u"%s", gAircraft.get(model.upgrade).name));

  const int x = side.Offset();
  AddHeadingRow(RowY(kWeaponHeadingRow), {{60 + x, u"Weapon"}, {230 + x, u"Face"}});
  SettleWeapon(side, model.wpnNum);
  int row = kWeaponHeadingRow + 1;
  for (int slot = 0; slot < kWeaponSlots; ++slot) {
    if (model.wpnNum[slot] < 1) continue;
    AddAircraftWeaponRow(list, side, row++, slot + 1, model.wpn[slot], model.wpnNum[slot], model.wpnFace[slot]);
  }
  for (int loadOut = 0; withLoadOuts && loadOut < kWeaponSets; ++loadOut) {
    const weaponSet_s& set = model.ws[loadOut];
    bool headed = false;
    for (int slot = 0; slot < kLoadOutSlots; ++slot) {
      // A slot needs both a device and a count. A load-out whose slots all fail this gets no
      // separator line either, because that line is added at the first slot that passes.
      if (set.wpn[slot] < 1 || set.wpnNum[slot] < 1) continue;
      if (!headed) {
        list.Text(20 + x, row++, u"_________________load out____________________");
        headed = true;
      }
      // Must stay in step with SelectedAircraftDevice: load-out 2, slot 3 becomes 11 + 20 + 3 =
      // 34, which that function turns back into 2 and 3.
      AddAircraftWeaponRow(list, side, row++, kLoadOutWeapons + 10 * loadOut + slot, set.wpn[slot], set.wpnNum[slot],
                           set.wpnFace[slot]);
    }
  }
  AddDeviceDetail(side, SelectedAircraftDevice(model, side.weapon));
}

// Unnamed models, models without a nation and airframes are refused whatever the filters say. The
// left model counts only for the filters that are on, and with both on it has to match in type and
// in air profile.
bool AircraftIsPickable(const aircraft_s& model, const aircraft_s& left) {
  if (model.name.empty() || model.nat < 1 || model.type == kAircraftAirframe) return false;
  if (gCompare.sameType && model.type != left.type) return false;
  return !gCompare.sameAirProfile || model.airProfile == left.airProfile;
}

// A flat list by rising id, without the headings of the element list. The left model is fetched
// once, as the measure for the filters.
void AddAircraftPickList(int rowHeight) {
  AddText(446, 65, u"Select Aircraft");
  AddText(616, 65, u"Same Type");
  AddCheckBox(591, 65, gCompare.sameType, Toggles(gCompare.sameType));
  AddText(736, 65, u"Same Air Profile");
  AddCheckBox(711, 65, gCompare.sameAirProfile, Toggles(gCompare.sameAirProfile));
  const aircraft_s& left = gAircraft.get(gCompare.leftAircraft);
  int y = 2 * rowHeight + 75;
  for (AircraftId id = 0; id < kAircraftSlots; ++id) {
    const aircraft_s& model = gAircraft[id];
    if (!AircraftIsPickable(model, left)) continue;
    AddScrollTextButton(
        kAutoId, [id] { SetRightItem(id); }, 446, y, u"%.25s", model.name);
    AddScrollText(591, y, u"%.15s", gAircraftTypeNames[model.type]);
    AddScrollText(676, y, NationShortName(model.nat));
    AddScrollText(711, y, u"%.15s", ProfileName(model));
    y += rowHeight;
  }
  SetScrollArea(kScrollVertical, 446, 2 * rowHeight + 75, 822, 680);
}

void AddElementCompare() {
  SelectFont(FONT_MEDIUM);
  AddText(20, 10, u"GROUND ELEMENTS COMPARE");
  // Has to come before anything that calls RowY, or the rows would be placed with the height of an
  // earlier build.
  gRowHeight = SelectLineFont(FONT_SMALL);
  const CompareSide left{true, gCompare.leftWeapon};
  const CompareSide right{false, gCompare.rightWeapon};
  // The label column goes with the left item, so with the left side empty no labels are placed.
  if (gCompare.leftElement > 0) {
    for (const ElementRow& row : ElementRows()) AddText(kLabelX, RowY(row.row), row.label);
    AddText(kLabelX, RowY(7), u"Upgrade:");
    AddElementSide(left, gCompare.leftElement);
  }
  if (gCompare.rightElement > 0) {
    AddElementSide(right, gCompare.rightElement);
  } else {
    AddElementPickList(gRowHeight);
  }
}

void AddAircraftCompare() {
  SelectFont(FONT_MEDIUM);
  AddText(20, 10, u"Aircraft Compare");
  gRowHeight = SelectLineFont(FONT_SMALL);
  const CompareSide left{true, gCompare.leftWeapon};
  const CompareSide right{false, gCompare.rightWeapon};
  // Scrolling, the placement of the weapon rows and the scroll area at the end all depend on this
  // one test and must agree. Rows placed for scrolling without that area, or the reverse, would
  // not fit together.
  const bool both = gCompare.leftAircraft > 0 && gCompare.rightAircraft > 0;
  const WeaponList list{both};
  if (gCompare.leftAircraft > 0) {
    for (const AircraftRow& row : AircraftRows()) AddText(kLabelX, RowY(row.row), row.label);
    AddText(kLabelX, RowY(6), u"Upgrade:");
    // The left load-outs are held back while the right side is empty, because the pick list is
    // then shown beside them.
    AddAircraftSide(left, gCompare.leftAircraft, gCompare.rightAircraft > 0, list);
  }
  if (gCompare.rightAircraft > 0) {
    AddAircraftSide(right, gCompare.rightAircraft, true, list);
  } else {
    AddAircraftPickList(gRowHeight);
  }
  // Covers rows 27 to 37, which is y 495 to 645 at a row height of 15. It cannot clash with the
  // pick list's own scroll area, as that list is added only when the right side is empty.
  if (both) SetScrollArea(kScrollVertical, 20, RowY(kWeaponHeadingRow + 1), 820, RowY(kLastWeaponRow));
}

}  // namespace

// Pass 0 as the right model to have the player pick one. The state is filled before the screen is
// opened or refreshed, and the filters stay as they were last set.
void OpenAircraftCompare(AircraftId left, AircraftId right) {
  gCompare.mode = CompareMode::Aircraft;
  gCompare.leftAircraft = left;
  gCompare.rightAircraft = right;
  gCompare.leftWeapon = gCompare.rightWeapon = 0;
  OpenCompareScreen();
}

// Changes the state only: no window is redrawn, and the mode and the screen to return to are kept.
void ResetCompareChoices() {
  gCompare.leftElement = gCompare.rightElement = 0;
  gCompare.leftAircraft = gCompare.rightAircraft = 0;
  gCompare.sameClass = gCompare.sameType = true;
}

// Unlike the aircraft opening, this one turns its class filter back on, so the pick list starts
// with the left element's category.
void OpenElementCompare(ElementId left, ElementId right) {
  gCompare.mode = CompareMode::GroundElements;
  gCompare.leftElement = left;
  gCompare.rightElement = right;
  gCompare.leftWeapon = gCompare.rightWeapon = 0;
  gCompare.sameClass = true;
  OpenCompareScreen();
}

void BuildCompareScreen(int window) {
  BeginPopupScreen(window, kCorner, kSize);
  gCurrentScreen = kWindowElementCompare;
  AddExitButton(805, 6, CloseCompareScreen);
  switch (gCompare.mode) {
    case CompareMode::GroundElements: return AddElementCompare();
    case CompareMode::Aircraft: return AddAircraftCompare();
  }
}

void DrawCompareScreen(int window) {
  // The pick list runs down the whole right side; the weapons take the foot of the sides that hold an item.
  const bool picking = gCompare.mode == CompareMode::Aircraft ? gCompare.rightAircraft < 1 : gCompare.rightElement < 1;
  // At a row height of 15 the line runs at y 475, just above the weapon headings. While picking it
  // ends at 436, short of the list that begins at 446.
  PanelFrames(window).Part(PanelFrames::kEdge, RowY(kWeaponHeadingRow) - 5, picking ? 436 : PanelFrames::kEdge);
}

}  // namespace qv
