/*
 * Builds the production table: for each nation of the playing side, the ground elements its units
 * are short of, grouped into classes that fold open. ShowProductionTable collects the needs once,
 * AddNation sorts them by class and category, and ElementTable writes the rows. The table carries
 * one running height from row to row, so the order of the calls is the order on the screen. Which
 * classes and unit lists are open is kept outside the table, because a click only flips a flag and
 * asks for a refresh.
 */
#include "ui/map/tables/element_map.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/data/pools.h"
#include "game/orders/element_needs.h"
#include "game/rules/hex/sides.h"
#include "game/text/names.h"
#include "ui/info/info_screens.h"
#include "ui/screens/navigation.h"
#include "ui/shell/screen_layout.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

// Also acts as a filter: AddNation goes through these categories in turn, so a class whose group
// is not named here does not appear.
constexpr int kCategoryOrder[] = {
    kCategoryAfv, kCategorySpArtillery, kCategoryMechInfantry,   kCategoryArtillery,  kCategorySpWeapon,
    99,           kCategoryInfantry,    kCategoryInfantryWeapon, kCategoryArmoredCar, kCategorySupport,
};

constexpr int kTop = 50;
constexpr int kLeft = 20;
constexpr int kRight = 1000;
constexpr int kMissingX = 340;
constexpr int kPoolX = 475;
constexpr int kBuiltX = 610;
constexpr int kManpowerX = 745;
constexpr int kNotInObX = 880;

constexpr Color kHeadingBand = 0x33AA2222;
constexpr Color kClassBand = 0x44222222;
constexpr Color kElementBand = 0x332222AA;

// Indexed by class alone, so opening a class opens it for every nation in the table. Both arrays
// start closed and keep their state between builds.
Array<bool, kGroundTypeSlots> gProductionClassOpen{};
Array<bool, kGroundElementSlots> gProductionUnitsOpen{};

// Points into the survey held by ShowProductionTable, which must outlive the table's rows being
// built.
struct Need {
  ElementId element;
  const ElementNeedRecord* record;
};

// The columns that an element shares with its class.
struct Figures {
  int missing = 0;
  int missingOnRefit = 0;
  int pool = 0;
  int inTransit = 0;
  int built = 0;
  int manpower = 0;
  int manpowerOnRefit = 0;

  // Answers itself so that one element's row can be written as a single expression, while a class
  // adds all its needs to one object. Manpower is derived: an element of 10 men with 30 missing
  // and 12 missing on refit adds 300 and 120.
  Figures& Add(const Need& need) {
    const ground_s& element = gGroundElements[need.element];
    missing += need.record->missing;
    missingOnRefit += need.record->missingOnRefit;
    pool += need.record->activePool;
    inTransit += need.record->transitPool;
    built += gGroundBuiltTurn[element.nat][need.element];
    manpower += element.men * need.record->missing;
    manpowerOnRefit += element.men * need.record->missingOnRefit;
    return *this;
  }
};

struct WaitingUnit {
  UnitId unit;
  int missing;
};

// The units that lack least come first; equal ones keep their order.
void SortRefitUnitRows(std::vector<WaitingUnit>& rows) { std::ranges::stable_sort(rows, {}, &WaitingUnit::missing); }

std::u16string DatedName(ElementId id) {
  const ground_s& element = gGroundElements.get(id);
  return Format(u"%s (%s %d)", element.name, gMonthNames[element.month], element.year);
}

void AddHeadings() {
  constexpr int kY = 30;
  AddLine(kLeft, kY + 8, kRight, kY + 8, kHeadingBand, 16);
  AddText(kMissingX, kY, u"Miss (Refit)");
  AddText(kPoolX, kY, u"Pool (Trans)");
  AddText(kBuiltX, kY, u"Built");
  AddText(kManpowerX, kY, u"Manpower (Refit)");
  AddText(kNotInObX, kY, u"Not in OB");
}

// Adds the rows from the top down.
class ElementTable {
 public:
  // The line height must belong to the font in use, since every row is spaced by it.
  explicit ElementTable(int lineHeight) : lineHeight_(lineHeight) {}

  // The totals are summed before the fold is tested, so a closed class still shows them. With a
  // line height of 16 the first class stands at 66 and whatever follows it at 98.
  void AddClass(NationId nation, int elementClass, const std::vector<Need>& needs) {
    Figures totals;
    for (const Need& need : needs) totals.Add(need);
    y_ += lineHeight_;
    const ElementRef band = AddBand(kClassBand, 32);
    AddToggle(gProductionClassOpen[elementClass]);
    band.BandOf(AddScrollText(50, y_, u" %s (%s)", gGroundTypes[elementClass].name, gNationAbbrevs[nation]));
    AddFigures(totals);
    y_ += 2 * lineHeight_;
    if (!gProductionClassOpen[elementClass]) return;
    for (const Need& need : needs) {
      AddElementRow(need);
      AddFillingElements(need);
      if (!need.record->units.empty()) AddUnits(need);
    }
  }

 private:
  ElementRef AddBand(Color color, int height) const {
    return AddLineEx(kLeft, y_ + 8, kRight, y_ + 8, color, height, kPlaceScrolled);
  }

  // The click handler keeps a reference to the flag and runs after this call has returned, so the
  // flag must be one that lasts, as the two arrays above do. A local variable would be gone by
  // then.
  void AddToggle(bool& open) const {
    const auto toggle = [&open] {
      open = !open;
      RefreshScreen(kWindowProduction);
    };
    AddScrollTextButton(kAutoId, toggle, kLeft, y_, open ? u"[-]" : u"[+]");
  }

  void AddFigures(const Figures& figures) const {
    AddScrollText(kMissingX, y_, u"%d (%d)", figures.missing, figures.missingOnRefit);
    AddScrollText(kPoolX, y_, u"%d (%d)", figures.pool, figures.inTransit);
    AddScrollText(kBuiltX, y_, u"%d", figures.built);
    AddScrollText(kManpowerX, y_, u"%d (%d)", figures.manpower, figures.manpowerOnRefit);
  }

  void AddElementRow(const Need& need) {
    const ElementRef band = AddBand(kElementBand, 16);
    // The star marks an element that is in production.
    if (need.record->inProduction) AddScrollText(kLeft, y_, u"*");
    band.BandOf(AddScrollText(30, y_, u"  %s", DatedName(need.element)));
    // Goes through the same sum as the class, so the rows of a class add up to its totals.
    AddFigures(Figures().Add(need));
    AddScrollText(kNotInObX, y_, u"%d", need.record->notInOb);
    y_ += lineHeight_;
  }

  // What the units hold in the element's place. An arrow marks a substitute from another class.
  void AddFillingElements(const Need& need) {
    for (const auto& [filler, count] : need.record->fillingElements) {
      if (gGroundElements.get(filler).type != gGroundElements[need.element].type) AddScrollText(320, y_, u" =>");
      AddScrollText(kMissingX, y_, u" %s", DatedName(filler));
      AddScrollText(kManpowerX, y_, u" %d", count);
      y_ += lineHeight_;
    }
  }

  // The line with the number of units is added even when closed, since it carries the button that
  // opens the list. Units on refit are listed ahead of the others.
  void AddUnits(const Need& need) {
    const ElementNeedRecord& record = *need.record;
    AddToggle(gProductionUnitsOpen[need.element]);
    AddScrollText(50, y_, u"%d UNITS", record.units.size());
    AddScrollText(250, y_, u"rdy %d dam %d", record.ready, record.damaged);
    y_ += lineHeight_;
    if (!gProductionUnitsOpen[need.element]) return;

    std::vector<WaitingUnit> refitting;
    std::vector<WaitingUnit> others;
    for (const auto& [unit, row] : record.units) {
      (gGame.unitStatus[unit] == UnitStatus::Refit ? refitting : others).push_back({unit, row.missing});
    }
    AddUnitGroup(u"++++++++ ON REFIT +++++++++++", refitting);
    AddUnitGroup(u"----------- NOT ON REFIT ------------", others);
  }

  void AddUnitGroup(std::u16string_view heading, std::vector<WaitingUnit>& rows) {
    // An empty group leaves out its heading as well and takes no height.
    if (rows.empty()) return;
    SortRefitUnitRows(rows);
    AddScrollText(kLeft, y_, u" %s", heading);
    y_ += lineHeight_;
    for (const WaitingUnit& row : rows) {
      // Takes a copy of the unit's id, because the row belongs to a vector that is gone when the
      // click comes.
      const auto show = [unit = row.unit] { ShowUnitFromRow(unit); };
      AddScrollTextButton(kAutoId, show, kLeft, y_, u" %s", FormatUnitName(row.unit));
      AddScrollText(kMissingX, y_, u" %d", row.missing);
      y_ += lineHeight_;
    }
  }

  int lineHeight_;
  int y_ = kTop;
};

void AddNation(ElementTable& table, NationId nation, const std::map<ElementId, ElementNeedRecord>& survey) {
  // Ordered by class number, which settles the order of classes within one category. An entry is
  // made only together with its first need, so no class is passed on empty.
  std::map<int, std::vector<Need>> byClass;
  for (const auto& [id, record] : survey) {
    const ground_s& element = gGroundElements.get(id);
    // Drops elements of other nations and those whose type is zero or has no entry in
    // gGroundTypes, which AddNation and AddClass go on to index.
    if (element.nat == nation && element.type > 0 && gGroundTypes.contains(element.type)) {
      byClass[element.type].push_back({id, &record});
    }
  }
  for (int category : kCategoryOrder) {
    for (const auto& [elementClass, needs] : byClass) {
      if (gGroundTypes[elementClass].classGroup == category) table.AddClass(nation, elementClass, needs);
    }
  }
}

}  // namespace

// One survey serves all nations and stays alive until the last row is added, as the needs point
// into it.
void ShowProductionTable() {
  const std::map<ElementId, ElementNeedRecord> survey = CollectGroundElementNeeds();
  // Selecting the font also gives the line height, and it has to happen before the headings, which
  // select none themselves.
  ElementTable table(SelectLineFont(FONT_EVENTS, 2));
  AddHeadings();
  for (NationId nation = kNationGermany; nation < kPoolCount; ++nation) {
    if (NationSide(nation) == gGame.side) AddNation(table, nation, survey);
  }
  SetScrollArea(kScrollVertical, 10, kTop, 1015, gLayout.bottom - gLayout.top - 40);
}

}  // namespace qv
