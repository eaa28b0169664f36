/*
 * Lays out a unit template on its own with pool figures, a unit measured against its template, or
 * a template beside a later one of its upgrade chain. `BuildUnitToeDisplay` chooses between the
 * last two by `gToeUpgradeView`, which the buttons set before they refresh the map. The comparison
 * rests on a matching of the unit's slots to template lines, and both its totals and its detail
 * rows are drawn from that. Text takes the font selected last, so the order of font selection and
 * added text matters throughout.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/date_steps.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/rules/unit/toe_counts.h"
#include "game/rules/unit/unit_counts.h"
#include "game/state/selection.h"
#include "game/turn/supply/toe_matching.h"
#include "ui/map/displays/display_parts.h"
#include "ui/map/displays/displays.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/unit/unit_widgets.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

constexpr int kExitX = 685;
constexpr int kLeft = 110;
constexpr int kRight = 400;
constexpr int kListTop = 235;
constexpr int kNameIndent = 50;
// A unit with `subTo` above 0 is measured against a third of its template, and its heading then
// says "(1/3)".
constexpr int kPartsOfDivision = 3;
constexpr Color kSeparatorColor = 0x55aaaaaa;
constexpr Color kOtherClassColor = 0xffefd210;
constexpr Color kConversionColor = 0xff17f406;

// Numbers of elements, by their class.
using ClassCounts = std::map<int, int>;

int ClassOf(ElementId element) { return gGroundElements.get(element).type; }
bool IsFilled(const oblist_s& toe, int line) { return toe.sqd[line] > 0 && toe.sqdNum[line] > 0; }

// Each line is divided before it is added, so lines of 5 and 5 with a divisor of 3 give 1 + 1 = 2,
// not 10 / 3 = 3. `AddMappingOf` rounds the same way, which keeps its rows in agreement with the
// class total. A class can end up with a count of 0.
ClassCounts CountByClass(const oblist_s& toe, int divisor = 1) {
  ClassCounts counts;
  for (int line = 0; line < kElementSlots; ++line) {
    if (IsFilled(toe, line)) counts[ClassOf(toe.sqd[line])] += toe.sqdNum[line] / divisor;
  }
  return counts;
}

// Goes through the categories in a fixed order and, within one, by ascending class number, as the
// map is sorted. Classes with a count of 0 are dropped; `AddClassRow` relies on that, since it
// divides by the count.
std::vector<int> ClassesInDisplayOrder(const ClassCounts& counts) {
  std::vector<int> classes;
  for (int category :
       {kCategoryArmoredCar, kCategoryInfantry, kCategoryMechInfantry, kCategoryInfantryWeapon, kCategoryArtillery,
        kCategorySpWeapon, kCategorySpArtillery, kCategoryAfv, kCategorySupport, kCategoryNone}) {
    for (const auto& [type, count] : counts) {
      if (count > 0 && gGroundTypes.get(type).classGroup == category) classes.push_back(type);
    }
  }
  return classes;
}

std::u16string ShortToeName(const oblist_s& toe) {
  constexpr int kWidth = 29;
  return ExpandUnitAbbreviations(kWidth, {toe.name, " ", toe.suffix}).substr(0, kWidth);
}

template <class Name>
void AddCountRow(int x, int y, int count, const Name& name) {
  AddScrollCells(y, {{x, Figure(count)}, {x + kNameIndent, Format(u"%.30s", name)}});
}

void SetListArea() { SetScrollArea(kScrollVertical, kLeft, kListTop, 705, ScreenHeight() - 90); }

void ShowNextToe(ToeId toe) {
  gToeUpgradeView = toe;
  RefreshMap();
}

// Between the unit's own template and the later one of its upgrade chain.
void ToggleToeUpgradeView(UnitId unit) { ShowNextToe(gToeUpgradeView != 0 ? 0 : ToeOf(unit).upgrade); }

void ShowPreviousToe() {
  // The search starts at the first upgrade of the unit's template. Without a predecessor the view
  // stays as it is.
  if (const std::optional<ToeId> previous = ToeUpgradeBefore(ToeOf(gSelectedUnit).upgrade, gToeUpgradeView)) {
    ShowNextToe(*previous);
  }
}

void ToggleGroundElementMapping() {
  gShowElementMapping = !gShowElementMapping;
  RefreshMap();
}

// A unit beside its template, class by class.
class ToeComparison {
 public:
  // Members are initialised in the order they are declared, so `unit_` must stay before `divisor_`
  // and `line_` before `y_`, which are worked out from them.
  explicit ToeComparison(UnitId id)
      : id_(id),
        unit_(gUnits[id]),
        toe_(ToeOf(id)),
        divisor_(unit_.subTo > 0 ? kPartsOfDivision : 1),
        line_(SelectLineFont(FONT_SMALL, 3)),
        y_(5 * line_ + 150) {
    ListUnitToeNeeds(id);
    // The matching is left in a shared global; the copy keeps this comparison independent of a
    // later call for another unit.
    needs_ = gToeNeeds;
  }

  void Add() {
    AddHeading();
    ClassCounts authorised = CountByClass(toe_, divisor_);
    ClassCounts held = CountHeld();
    for (int type : ClassesInDisplayOrder(authorised)) {
      // Looking up a class the unit lacks in `held` yields 0, so the row shows 0%.
      AddClassRow(type, authorised[type], held[type]);
      for (int line = 0; gShowElementMapping && line < kElementSlots; ++line) {
        if (toe_.sqd[line] > 0 && ClassOf(toe_.sqd[line]) == type) AddMappingOf(line);
      }
    }
    if (gShowElementMapping) AddUnmatchedSlots();
    SetListArea();
    AddFooter();
  }

 private:
  // Damaged elements count as held too.
  int Held(int slot) const { return unit_.sqd[slot].num + unit_.sqd[slot].dam; }
  // Hands out the current row and moves on to the next, so every call uses up a row.
  int NextY() { return std::exchange(y_, y_ + line_); }

  ClassCounts CountHeld() const {
    ClassCounts counts;
    for (int slot = 0; slot < kElementSlots; ++slot) {
      const int line = needs_.slots[slot].line;
      if (unit_.sqd[slot].u > 0 && Held(slot) > 0 && line >= 0) counts[ClassOf(toe_.sqd[line])] += Held(slot);
    }
    // Converted elements move from their own class to that of the line they go to: 10 held in
    // class A with 4 converted to a line of class B count as 6 in A and 4 in B.
    for (const ToeTransfer& transfer : needs_.transfers) {
      counts[ClassOf(toe_.sqd[transfer.line])] += transfer.count;
      counts[ClassOf(unit_.sqd[transfer.slot].u)] -= transfer.count;
    }
    return counts;
  }

  void AddHeading() const {
    SelectFont(FONT_MEDIUM);
    AddCells(6 * line_ + 44, {{200, u"TOE"}, {490, u"UNIT"}});
    AddCells(8 * line_ + 30,
             {{kLeft, ShortToeName(toe_) + (divisor_ > 1 ? u" (1/3)" : u"")}, {kRight, ShortUnitName(id_, 30)}});
    SelectFont(FONT_HEADER_SMALL);
    AddCells(3 * line_ + 155, {{kLeft, u"num"}, {160, u"ground element"}, {kRight, u"num"}, {450, u"pct"}});
  }

  void AddSeparator() const {
    constexpr int kLength = 68;
    SelectFont(FONT_SMALL);
    AddScrollText(kLeft, y_ - 16, std::u16string(kLength, u'_')).Color(kSeparatorColor);
  }

  void AddClassRow(int type, int authorised, int held) {
    AddSeparator();
    const int y = NextY();
    SelectFont(FONT_MEDIUM);
    AddScrollText(160, y - 3, u"%.30s", gGroundTypes.get(type).name);
    SelectFont(FONT_HEADER);
    // Whole percent, rounded down: 50 held of 60 shows 83%. It goes above 100 when the unit holds
    // more than its share. `authorised` is above 0 here because `ClassesInDisplayOrder` passes no
    // others.
    AddScrollCells(
        y, {{kLeft, Figure(authorised)}, {kRight, Figure(held)}, {450, Format(u"%-2d%%", held * 100 / authorised)}});
    // The mapping rows that follow set no font of their own and count on this one.
    SelectFont(FONT_SMALL);
  }

  // Its class is named unless it is `underClass`.
  void AddSlotRow(int slot, const std::u16string& count, int underClass, std::optional<Color> color) {
    const ground_s& element = gGroundElements.get(unit_.sqd[slot].u);
    const std::u16string name = element.type == underClass
                                    ? Format(u"%.28s", element.name)
                                    : Format(u"%.20s - [%.16s]", element.name, gGroundTypes.get(element.type).name);
    const int y = NextY();
    for (const ElementRef& text : {AddScrollText(405, y, count), AddScrollText(460, y, name)}) {
      if (color) text.Color(*color);
    }
  }

  // A slot that gives elements up shows what stays and what leaves: 10 held with 4 converted reads
  // "6 (-4)". The 4 appear again as "+4" under the line that receives them.
  void AddMappedSlot(int slot, int type) {
    int converted = 0;
    for (const ToeTransfer& transfer : needs_.transfers) converted += transfer.slot == slot ? transfer.count : 0;
    if (converted > 0)
      return AddSlotRow(slot, Format(u"%d (-%d)", Held(slot) - converted, converted), type, kConversionColor);
    const bool standsIn = ClassOf(unit_.sqd[slot].u) != type;
    AddSlotRow(slot, Figure(Held(slot)), type, standsIn ? std::optional(kOtherClassColor) : std::nullopt);
  }

  // The template line and the first unit slot that fills it share a row; further slots and
  // incoming conversions go below, on the unit's side only.
  void AddMappingOf(int line) {
    const int top = y_;
    const ground_s& element = gGroundElements.get(toe_.sqd[line]);
    AddScrollCells(top, {{115, Figure(toe_.sqdNum[line] / divisor_)}, {170, Format(u"%.30s", element.name)}});
    for (int slot = 0; slot < kElementSlots; ++slot) {
      if (needs_.slots[slot].line == line) AddMappedSlot(slot, element.type);
    }
    for (const ToeTransfer& transfer : needs_.transfers) {
      if (transfer.line == line)
        AddSlotRow(transfer.slot, Format(u"+%d", transfer.count), element.type, kConversionColor);
    }
    // With nothing on the unit's side no row was used up, and the next text would land on top of
    // the template line.
    if (y_ == top) NextY();
  }

  void AddUnmatchedSlots() {
    for (int slot = 0; slot < kElementSlots; ++slot) {
      if (unit_.sqd[slot].u < 1 || needs_.slots[slot].line >= 0) continue;
      AddSeparator();
      AddScrollText(405, NextY(), u"OUT OF TOE(OB)");
      // No class has the number -1, so the class is named in each of these rows.
      AddSlotRow(slot, Figure(Held(slot)), /*underClass=*/-1, std::nullopt);
    }
  }

  void AddFooter() const {
    const int menY = ScreenHeight() - 60;
    const int controlsY = ScreenHeight() - 30;
    SelectFont(FONT_HEADER_SMALL);
    AddCells(menY, {{kLeft, u"men:"}, {kRight, u"men:"}});
    SelectFont(FONT_HEADER);
    AddCells(menY, {{150, Figure(SumCurrentOBElementValue(unit_.type) / divisor_)},
                    {450, Figure(CountUnitMen(id_, /*withAttached=*/false, /*withDamaged=*/true))}});
    // A template that names itself as its upgrade is the end of the chain and gets no button.
    if (const ToeId next = toe_.upgrade; next > 0 && next != unit_.type) {
      // The button outlives this object, which is a temporary in `BuildUnitToeDisplay`, so the
      // callback takes a copy of the id rather than `this`.
      AddTextButton(
          kAutoId, [id = id_] { ToggleToeUpgradeView(id); }, 500, controlsY, u"Show Next TOE(OB) Upgrade(%d)", next);
    }
    AddCheckBox(kLeft, controlsY, gShowElementMapping, ToggleGroundElementMapping);
    AddText(140, controlsY, u"Show Ground Element Mapping");
  }

  UnitId id_;
  const unit_s& unit_;
  const oblist_s& toe_;
  int divisor_;
  int line_;
  int y_;
  // Per unit slot the template line it fills, negative for none, and the conversions from slots to
  // other lines.
  ToeNeeds needs_;
};

void AddTemplateColumn(int x, ToeId id, const std::u16string& title) {
  const oblist_s& toe = gObList.get(id);
  const int height = SelectLineFont(FONT_SMALL, 0);
  const int line = height + 1;
  // Starts one row too high because the step comes before each row is drawn: the first filled slot
  // lands on `kListTop`, and empty slots leave no gap.
  int y = kListTop - line;
  for (int slot = 0; slot < kElementSlots; ++slot) {
    if (IsFilled(toe, slot)) AddCountRow(x, y += line, toe.sqdNum[slot], gGroundElements.get(toe.sqd[slot]).name);
  }
  AddText(x, ScreenHeight() - 60, u"men:  %d", SumCurrentOBElementValue(id));
  AddText(x, ScreenHeight() - 40, u"OB#:  %d", id);
  SelectFont(FONT_MEDIUM);
  AddText(x, 6 * height + 50, title);
  AddText(x, 8 * height + 46, ShortToeName(toe));
  SelectFont(FONT_HEADER_SMALL);
  AddCells(3 * height + 158, {{x, u"num"}, {x + kNameIndent, u"ground element"}});
}

void AddUpgradeView(ToeId current, ToeId shown) {
  const oblist_s& later = gObList.get(shown);
  AddTemplateColumn(kLeft, current, u"Current TOE(OB)");
  AddTemplateColumn(kRight, shown, Format(u"TOE(OB) of %s %d", gMonthFullNames[later.firstMonth], later.firstYear));
  SetListArea();

  const int bottom = ScreenHeight();
  SelectFont(FONT_SMALL);
  // Counts to the first day of the month in which the later template begins.
  AddText(590, bottom - 60, u"Upgrade in %d turns", WeeksUntilDate({later.firstYear, later.firstMonth, 1}));
  if (const ToeId next = later.upgrade; next > 0 && next != shown) {
    AddTextButton(
        kAutoId, [next] { ShowNextToe(next); }, 610, bottom - 40, u"Next TOE(OB) ->");
  }
  // Only from the second upgrade on is there a step back. With a chain 10, 11, 12 and a unit on
  // 10, showing 12 offers the way back to 11, while 11 has just the switch to the comparison.
  if (gObList.get(current).upgrade != shown)
    AddTextButton(kAutoId, ShowPreviousToe, 490, bottom - 40, u"<- Prev TOE(OB)");
  AddTextButton(
      kAutoId, [] { ToggleToeUpgradeView(gSelectedUnit); }, 500, bottom - 20, u"Switch to TOE display");
}

void AddClassList(const oblist_s& toe, int y, int line) {
  const ClassCounts counts = CountByClass(toe);
  for (int type : ClassesInDisplayOrder(counts)) {
    // Supply and fuel are left out of the classes but still appear in the element list beside
    // them.
    if (type == kClassSupply || type == kClassFuel) continue;
    AddCountRow(kLeft, y, counts.at(type), gGroundTypes.get(type).name);
    y += line;
  }
}

// Answers the y below the last row.
int AddElementList(const oblist_s& toe, int y, int line) {
  constexpr int kFirstPoolInThousands = 10'000;
  std::vector<int> slots;
  for (int slot = 0; slot < kElementSlots; ++slot) {
    if (IsFilled(toe, slot)) slots.push_back(slot);
  }
  // Groups the elements by class; the stable sort keeps slots of the same class in template order.
  std::ranges::stable_sort(slots, {}, [&toe](int slot) { return ClassOf(toe.sqd[slot]); });
  for (int slot : slots) {
    AddCountRow(kRight, y, toe.sqdNum[slot], gGroundElements[toe.sqd[slot]].name);
    const int pool = ElementsInPool(toe.sqd[slot]);
    // 9,999 is shown in full, 12,500 as "12K": the rest is cut off, not rounded.
    AddScrollText(670, y, pool < kFirstPoolInThousands ? Figure(pool) : Format(u"%dK", pool / 1000));
    y += line;
  }
  return y;
}

}  // namespace

void BuildToeDisplay(ToeId id) {
  const oblist_s& toe = gObList.get(id);
  AddDisplayExit(kExitX, u"Exit TOE Display.");
  const int line = SelectLineFont(FONT_SMALL);
  AddCells(3 * line + 150,
           {{kLeft, u"NUM"}, {160, u"WEAPON TYPE"}, {kRight, u"NUM"}, {450, u"WEAPON"}, {660, u"POOL"}});
  AddClassList(toe, kListTop, line);
  const std::u16string men = Format(u"men:  %d", SumCurrentOBElementValue(id));
  // The element list is at least as long as the class list, as each class comes from one or more
  // filled slots, so a row below it is clear of both columns.
  AddScrollCells(AddElementList(toe, kListTop, line) + line, {{kLeft, men}, {kRight, men}});
  SetListArea();

  SelectFont(FONT_MEDIUM);
  AddCells(6 * line + 44, {{160, u"TOE"}, {450, u"TOE(OB)"}});
  for (int x : {kLeft, kRight}) AddTextFitted(x, 8 * line + 38, kRight - kLeft - 10, u"%s %s", toe.name, toe.suffix);
}

void BuildUnitToeDisplay() {
  AddDisplayExit(kExitX, u"Exit Unit TOE Display.");
  // Checked after the exit is added, so the display can still be left when no valid unit is
  // selected, for instance when an air group is.
  if (!UnitIds().contains(gSelectedUnit)) return;
  gToeDisplayOb = gUnits[gSelectedUnit].type;
  if (gToeUpgradeView > 0) return AddUpgradeView(gToeDisplayOb, gToeUpgradeView);
  ToeComparison(gSelectedUnit).Add();
}

}  // namespace qv
