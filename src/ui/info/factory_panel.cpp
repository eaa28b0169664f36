// The list of the side's factories down the right of the map, with the filters that the map's towns obey too.

#include "ui/info/factory_panel.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/element_list.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/data/pools.h"
#include "game/factory/factory.h"
#include "game/factory/factory_changes.h"
#include "game/rules/date_steps.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/text/number_text.h"
#include "game/turn/economy/production.h"
#include "ui/image_ids.h"
#include "ui/map/map_focus.h"
#include "ui/map/map_window.h"
#include "ui/map/zoom.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

// Turns the factory records that pass the filters into a scrolling column of headers and rows,
// above a fixed foot of buttons and check boxes. Folds and filters live in one shared state
// object; the controls flip its flags and refresh the map, and the next build reads them.
// BuildFactoryPanel makes the foot first, because its height decides where the scroll area ends,
// and then hands the kinds one by one to a FactoryList, which carries the running row from kind to
// kind. The filter test and the change counts are also open to other code, so that the column and
// the map agree on what is let through.
constexpr int kChangeFilterCount = 4;
// The numbers below this one are the FactoryChangeKind values, which ChangeFilterOf casts straight
// to filter indexes.
constexpr int kNoChangeFilter = 3;  // passes factories without changes, or with one done
// Kinds from this number on start with their box off: kind 11 is listed at first, kind 12 is not.
constexpr int kFirstFilteredOutKind = 12;

// The foot leaves five rows between its top and the SITES box only for a line of at most 14 pixels, which the
// theme's small caption font has and its body font, at 15, has not.
int ListFont() { return FONT_HEADER_SMALL; }

// For what has not begun: a factory with delay left, or a product whose first month is still
// ahead.
constexpr Color kNotYetColor = 0xFFEFD210;
// For a product or import item that is past its last month.
constexpr Color kEndedColor = 0xFFFF9977;
constexpr Color kFlagTint = 0xAAFFFFFF;

// The check boxes and fold buttons keep references to these flags, so the object they sit in has
// to outlive the controls.
struct FactoryPanelState {
  // Indexed by factory kind. A folded kind keeps its header and totals but lists nothing below
  // them.
  Array<bool, kFactoryKindCount> expanded{};
  Array<bool, kFactoryKindCount> typeShown{};
  // Indexed by change filter, 0 to 3, with kNoChangeFilter as the last.
  Array<bool, kChangeFilterCount> changeShown{};
  bool filtersShown = false;
  // Off, this hides inactive factories, though a kind that still has a header goes on counting
  // them in its totals. It also hides import items that have not begun or have ended.
  bool inactiveShown = true;
  bool importsShown = true;
  bool sitesShown = true;
};

// Sets the type and change filters alone. The folds and the SITES, IMPORTS and INACTIVE flags stay
// as they are, which is why RESET FILTERS can call this without unsettling the list.
void ResetTypeFilters(FactoryPanelState& state) {
  for (int kind = 0; kind < kFactoryKindCount; ++kind) state.typeShown[kind] = kind < kFirstFilteredOutKind;
  state.changeShown.fill(true);
}

// The four product kinds start unfolded; the others start as a header with totals.
FactoryPanelState DefaultState() {
  FactoryPanelState state;
  for (const int kind : {kFactoryGround, kFactoryChassis, kFactoryAircraft, kFactoryAirframe}) {
    state.expanded[kind] = true;
  }
  ResetTypeFilters(state);
  return state;
}

FactoryPanelState gPanel = DefaultState();

// A range test: it needs the product kinds to be numbered in a row from kFactoryGround to
// kFactoryAirframe.
bool IsProductKind(int kind) { return kind >= kFactoryGround && kind <= kFactoryAirframe; }
bool IsAircraftKind(int kind) { return kind == kFactoryAircraft || kind == kFactoryAirframe; }

int ChangeFilterOf(FactoryChangeKind kind) { return static_cast<int>(kind); }

// A change that is done does not count here; it falls under the NONE filter instead.
bool HasPendingChange(const factory_s& factory, int filter) {
  return std::ranges::any_of(factory.changes, [filter](const factoryChange_s& change) {
    return !change.done && ChangeFilterOf(change.kind) == filter;
  });
}

// One done change is enough, whatever else is planned. A factory with a done move and a pending
// size change therefore passes under both NONE and SIZE.
bool HasNoneOrDoneChange(const factory_s& factory) {
  return factory.changes.empty() ||
         std::ranges::any_of(factory.changes, [](const factoryChange_s& change) { return change.done; });
}

// The dates of the product that a factory makes, or of an item built from a chassis or airframe.
struct ProductDates {
  Date first;
  // Zero or less means that the product has no end date.
  int lastYear;
  int lastMonth;

  // With a first month of May 1942 this holds until 1 May 1942.
  bool NotYetBuilt() const { return DateIsBefore(first.year, first.month, 1); }
  // From the last day of the last month on.
  bool Ended() const { return lastYear > 0 && !DateIsBefore(lastYear, lastMonth, -1); }
};

// The records hold a month and a year, so the first day of the month is filled in.
ProductDates DatesOfElement(ElementId id) {
  const ground_s& element = gGroundElements.get(id);
  return {{element.year, element.month, 1}, element.last, element.lastMonth};
}

ProductDates DatesOfAircraft(AircraftId id) {
  const aircraft_s& model = gAircraft.get(id);
  return {{model.year, model.month, 1}, model.lastYear, model.lastMonth};
}

// The sign tells the two id spaces apart: product 37 is ground element 37, product -37 is aircraft
// 37.
ProductDates DatesOfProduct(int product) { return product < 0 ? DatesOfAircraft(-product) : DatesOfElement(product); }

// A product that has ended does not make its factory inactive; it only changes the colour of the
// date in the product header.
bool IsInactive(const factory_s& factory) { return factory.delay > 0 || DatesOfProduct(factory.product).NotYetBuilt(); }

// Refreshes the map and not just the column, because the filters also decide which factories the
// map draws.
void Redraw() { RefreshMap(); }

// The handler keeps a reference, not a copy, so pass only flags that live as long as the button,
// such as the fields of gPanel.
ClickHandler Toggles(bool& flag) {
  return [&flag] {
    flag = !flag;
    Redraw();
  };
}

void ShowFactoryCity(int index) {
  const Hex hex = CityHex(gFactories[index].city);
  gSelectedHex = hex;
  // The maximum keeps a closer view: a zoom of 2500 is raised to 4000, while 6000 stays 6000.
  ZoomMapIn(std::max(MapZoom(), 4000));
  ShowHexOnMap(hex);
  RedrawAllWindows();
  InvalidateTopBar();
}

// Where the column lies and how high its rows are.
struct Column {
  int x;       // the column spans x - 224 to x + 214
  int height;  // of the screen
  int rowHeight;

  // With rows 14 pixels high, row 1 lies at 159, which is also the top of the scroll area set in
  // BuildFactoryPanel.
  int RowY(int row) const { return row * rowHeight + 145; }
};

// Lays out the list in one pass, with row_ as the next free row. Call AddKind once per kind, in
// display order. The totals and the header row start afresh for each kind, while row_ runs on.
class FactoryList {
 public:
  explicit FactoryList(const Column& column) : c_(column) {}

  void AddKind(int kind) {
    kind_ = kind;
    active_ = inactive_ = 0;
    // Zero stands for "no header yet". That works because row_ starts at 1, so no header can lie
    // in row 0.
    headerRow_ = 0;
    if (IsProductKind(kind)) {
      AddProducts();
    } else {
      // These kinds are not grouped by product, so no factory is offered as the first of one.
      for (const int index : Considered()) AddFactory(index, false);
    }
    // The totals come last because they are known only once the kind's factories have been
    // counted. A kind that listed nothing has no header to put them beside.
    if (headerRow_ > 0) AddKindTotals();
  }

 private:
  // This kind's factories that pass the filters, in the order of the records.
  std::vector<int> Considered() const {
    std::vector<int> indexes;
    for (int index = 0; index < std::ssize(gFactories); ++index) {
      const factory_s& factory = gFactories[index];
      if (factory.kind == kind_ && MatchesFactoryFilters(factory)) indexes.push_back(index);
    }
    return indexes;
  }

  void AddProducts() {
    std::vector<int> indexes = Considered();
    // Aircraft products are stored as negative ids, hence the absolute value. The stable sort
    // keeps factories of one product in the order of their records.
    std::ranges::stable_sort(indexes, {}, [](int index) { return std::abs(gFactories[index].product); });
    const int productLimit = IsAircraftKind(kind_) ? kAircraftSlots : kGroundElementSlots;
    // Each turn takes one run of equal products: sorted products 3, 3, 7 give a run of two and
    // then a run of one.
    for (auto first = indexes.begin(); first != indexes.end();) {
      const int product = std::abs(gFactories[*first].product);
      const auto last = std::find_if(first, indexes.end(),
                                     [product](int index) { return std::abs(gFactories[index].product) != product; });
      // A product number beyond the record slots is passed over whole, so its factories are
      // missing from the totals too.
      if (product < productLimit) {
        // The factory that drew the product header, or -1. If the first of the run is hidden as
        // inactive, the next one is offered the header, until one takes it.
        int headerFactory = -1;
        for (auto it = first; it != last; ++it) {
          if (AddFactory(*it, headerFactory < 0) && headerFactory < 0) headerFactory = *it;
        }
        // In a folded kind no factory draws a header, so the imports are left out as well.
        if (headerFactory >= 0) AddImports(gFactories[headerFactory]);
      }
      first = last;
    }
  }

  // Counts the factory into its group's totals and, when shown, lists it. Answers whether it drew a product header.
  bool AddFactory(int index, bool firstOfProduct) {
    const factory_s& factory = gFactories[index];
    const bool inactive = IsInactive(factory);
    (inactive ? inactive_ : active_) += factory.size;
    // This test comes after the counting, so hidden factories still add their size to the totals.
    if (inactive && !gPanel.inactiveShown) return false;
    // The header is made by the first factory that gets this far, so a kind without one shows no
    // header. It comes before the fold test, because a folded kind needs its button to be opened
    // again.
    if (headerRow_ == 0) AddKindHeader();
    if (!gPanel.expanded[kind_]) return false;
    const bool header = firstOfProduct && IsProductKind(kind_);
    if (header) AddProductHeader(factory);
    if (!gPanel.sitesShown) {
      ++row_;
      return header;
    }
    AddSiteRow(index, inactive);
    AddChangeRows(index, inactive);
    return header;
  }

  void Separator(int x, int y) const { AddLineEx(x, y, c_.x + 214, y, GC_FILTER_ON, 1, kPlaceScrolled); }

  void AddKindHeader() {
    // Kept for AddKindTotals, which writes into this row after row_ has moved on.
    headerRow_ = row_;
    const int y = c_.RowY(row_);
    const bool open = gPanel.expanded[kind_];
    header_[0] = AddScrollImageButton(ImageSlotById(open ? kGroupOpenImage : kGroupClosedImage), kAutoId,
                                      Toggles(gPanel.expanded[kind_]), c_.x - 218, y)
                     .Index();
    Separator(c_.x - 203, row_ * c_.rowHeight + 125);
    header_[1] = AddScrollText(c_.x - 198, y, FactoryKindName(kind_)).Color(GC_FILTER_ON).Index();
    // One row for the header and an empty one below it.
    row_ += 2;
  }

  void AddKindTotals() {
    const int y = c_.RowY(headerRow_);
    // These are summed sizes, not numbers of factories: 120 active and 30 inactive read "120
    // (30)", and without inactive ones just "120".
    const ElementRef totals = inactive_ < 1 ? AddScrollText(c_.x + 12, y, u"%d", active_)
                                            : AddScrollText(c_.x + 12, y, u"%d (%d)", active_, inactive_);
    header_[2] = totals.Index();
    // The fold button stands taller than the texts beside it: at the list's edges the header is shown or left out
    // as one, so that no kind is listed without the button that opens it.
    CurrentElementList()->KeepTogether(header_);
  }

  // Takes two rows, for the name and the date, and a third for the column headings when sites are
  // shown.
  void AddProductHeader(const factory_s& factory) {
    const int y = c_.RowY(row_);
    Separator(c_.x - 223, y - 2);
    int flagElement = -1;
    if (factory.nation > 0) {
      if (const int flag = ImageSlotById(NationChipImage(factory.nation)); flag > 0) {
        flagElement = AddElement(kPlaceScrolled, c_.x - 223, y + 2).Index();
        AddScrollImageToElement(flag, c_.x - 223, y + 2, c_.x - 205, y + 38, kFlagTint);
      }
    }
    const int name = AddScrollText(c_.x - 203, y, u"%s", ProductName(factory.product)).Index();
    // The flag reaches two rows down, past the name beside it: at the list's edges it goes with the name, so that no
    // flag stands there without the product it marks.
    if (flagElement >= 0) CurrentElementList()->KeepWith(flagElement, name);
    ++row_;
    const ProductDates dates = DatesOfProduct(factory.product);
    // A start still ahead takes precedence over an end date, so at most one date is drawn.
    if (dates.NotYetBuilt()) {
      AddScrollText(c_.x - 203, c_.RowY(row_), u"[%s %d]", gMonthNames[dates.first.month], dates.first.year)
          .Color(kNotYetColor);
    } else if (dates.Ended()) {
      AddScrollText(c_.x - 203, c_.RowY(row_), u"[%s %d]", gMonthNames[dates.lastMonth], dates.lastYear)
          .Color(kEndedColor);
    }
    // The date's row is used up even when there is no date to show, so the rows below keep the
    // same distance from the name.
    ++row_;
    if (!gPanel.sitesShown) return;
    const int headingY = c_.RowY(row_);
    AddScrollText(c_.x - 193, headingY, u"size").Color(GC_FILTER_ON);
    AddScrollText(c_.x - 143, headingY, u"damage").Color(GC_FILTER_ON);
    AddScrollText(c_.x - 93, headingY, u"delay").Color(GC_FILTER_ON);
    AddScrollText(c_.x - 43, headingY, u"location").Color(GC_FILTER_ON);
    AddScrollText(c_.x + 82, headingY, u"produced").Color(GC_FILTER_ON);
    ++row_;
    Separator(c_.x - 203, c_.RowY(row_) - 2);
  }

  void AddSiteRow(int index, bool inactive) {
    const factory_s& factory = gFactories[index];
    const int y = c_.RowY(row_);
    // For product kinds the flag stands in the product header; the other kinds have no such header
    // and show it on each site.
    if (!IsProductKind(kind_)) {
      // A factory without a nation of its own takes that of its city.
      const NationId nation = factory.nation > 0 ? factory.nation : gCities.get(factory.city).nat;
      if (const int flag = ImageSlotById(NationChipImage(nation)); flag > 0) {
        AddElement(kPlaceScrolled, c_.x - 210, y);
        AddScrollImageToElement(flag, c_.x - 210, y, c_.x - 201, y + 18, kFlagTint);
      }
    }
    // The figures turn colour for a delay alone, the city's name for any inactive factory. With no
    // delay but a product still to come, only the name is coloured.
    const Color color = factory.delay > 0 ? kNotYetColor : GC_MAIN_TEXT;
    const Color rowColor = inactive ? kNotYetColor : GC_MAIN_TEXT;
    AddScrollText(c_.x - 188, y, u"%d", factory.size).Color(color);
    AddScrollText(c_.x - 138, y, u"%d", factory.damage).Color(color);
    AddScrollText(c_.x - 88, y, u"%d", factory.delay).Color(color);
    AddScrollTextButton(
        kAutoId, [index] { ShowFactoryCity(index); }, c_.x - 43, y, u"%s", gCities.get(factory.city).name)
        .Color(rowColor);
    const int divisor = ProducedDivisor();
    AddScrollText(c_.x + 82, y, FormatNumberGrouped(factory.produced / divisor)).Color(color);
    ++row_;
  }

  // What the produced figure is divided by for display. The division drops the remainder: 1003
  // from heavy industry shows as 250.
  int ProducedDivisor() const {
    switch (kind_) {
      case kFactoryHeavyIndustry:
      case kFactoryResources:
      case kFactoryOil:
      case kFactoryFuel:
      case kFactorySyntheticFuel: return 4;
      default: return 1;
    }
  }

  void AddChangeRows(int index, bool inactive) {
    const factory_s& factory = gFactories[index];
    const Color color = inactive ? kNotYetColor : GC_MAIN_TEXT;
    // Only the earliest move becomes a button; later moves of the same factory stay plain text.
    const int earliestMove = factory.FindEarliestChange(FactoryChangeKind::Move);
    for (int number = 0; number < std::ssize(factory.changes); ++number) {
      const factoryChange_s& change = factory.changes[number];
      // The factory may have been let in by another filter, so each change is tested again. With a
      // pending move and a pending size change and SIZE off, only the move gets a row.
      if (change.done || !gPanel.changeShown[ChangeFilterOf(change.kind)]) continue;
      const int weeks = WeeksUntilDate({change.year, change.month, change.day});
      const int y = c_.RowY(row_++);
      switch (change.kind) {
        case FactoryChangeKind::Type:
          AddScrollText(c_.x - 83, y, u"%s to %s (in %d turns)", u"CHANGE TYPE", ProductName(change.newProduct), weeks)
              .Color(color);
          break;
        case FactoryChangeKind::Size:
          AddScrollText(c_.x - 83, y, u"%s to %d (in %d turns)", u"CHANGE SIZE", change.newSize, weeks).Color(color);
          break;
        case FactoryChangeKind::Move: {
          const std::u16string text =
              Format(u"%s to %s (in %d turns)", u"MOVE TO", gCities.get(change.targetCity).name, weeks);
          // In the editor even the earliest move is plain text.
          if (number == earliestMove && !gEditorActive) {
            AddScrollTextButton(
                kAutoId,
                [index] {
                  // The map is refreshed only when the call answers true.
                  if (ConfirmFactoryReallocation(index)) Redraw();
                },
                c_.x - 83, y, text)
                .Color(color);
          } else {
            AddScrollText(c_.x - 83, y, text).Color(color);
          }
          break;
        }
      }
    }
  }

  // What the chassis or airframe that the factory makes goes into.
  void AddImports(const factory_s& factory) {
    if (gPanel.importsShown && !factory.imports.empty()) {
      const int y = c_.RowY(row_++);
      AddTextRightScrolled(c_.x - 63, y, u"imports", GC_FILTER_ON);
      AddScrollText(c_.x - 43, y, u"maxImport").Color(GC_FILTER_ON);
      AddScrollText(c_.x + 17, y, u"built").Color(GC_FILTER_ON);
      Separator(c_.x - 203, c_.RowY(row_) - 2);
      // An item that AddImportRow leaves out takes no row, so the items listed stay without gaps.
      for (const int item : factory.imports) AddImportRow(item);
    }
    // The empty row that parts this product from the next, with or without imports above it.
    ++row_;
  }

  void AddImportRow(int item) {
    const bool aircraft = IsAircraftKind(kind_);
    const ProductDates dates = aircraft ? DatesOfAircraft(item) : DatesOfElement(item);
    const bool notYet = dates.NotYetBuilt();
    const bool ended = dates.Ended();
    // Unlike the test for factories, this one also hides items whose production has ended.
    if (!gPanel.inactiveShown && (notYet || ended)) return;
    const Color color = notYet ? kNotYetColor : ended ? kEndedColor : GC_MAIN_TEXT;
    const int y = c_.RowY(row_++);
    if (aircraft) {
      const aircraft_s& model = gAircraft.get(item);
      AddTextRightScrolled(c_.x - 63, y, Format(u"%s", model.name), color);
      AddScrollText(c_.x - 43, y, u"%d", model.maxImport).Color(color);
      AddScrollText(c_.x + 17, y, u"%d", gAircraftPools[model.nat][item]).Color(color);
    } else {
      const ground_s& element = gGroundElements.get(item);
      AddTextRightScrolled(c_.x - 63, y, Format(u"%s", element.name), color);
      AddScrollText(c_.x - 43, y, u"%d", element.maxImport).Color(color);
      AddScrollText(c_.x + 17, y, u"%d", gGroundPools[element.nat][item]).Color(color);
    }
  }

  // The width is measured to find the left end: a text 80 pixels wide that has to end at 500
  // starts at 420.
  static void AddTextRightScrolled(int right, int y, std::u16string_view text, Color color) {
    AddScrollText(right - TextWidth(text), y, text).Color(color);
  }

  // A reference, so the Column must outlive the list; in BuildFactoryPanel both are locals and the
  // column comes first.
  const Column& c_;
  int kind_ = 0;
  int row_ = 1;
  int headerRow_ = 0;
  std::array<int, 3> header_{};  // the elements of the header's row: its fold button, name and totals
  int active_ = 0;
  int inactive_ = 0;
};

// A rule of underscores, drawn under a text placed at the same point.
void AddSeparator(int x, int y) { AddText(x, y, std::u16string(70, u'_')).Color(GC_FILTER_ON); }

// Goes by the player of the factory's city and ignores the filters. A kind whose box is off is
// therefore still counted, and the box stays there to be ticked again.
int CountOwnedKind(int kind) {
  return static_cast<int>(std::ranges::count_if(gFactories, [kind](const factory_s& factory) {
    return factory.kind == kind && gCities.get(factory.city).player == gGame.side;
  }));
}

void AddTypeFilters(const Column& c, int top) {
  const auto rowY = [&](int row) { return top + c.rowHeight + 15 + row * c.rowHeight; };
  AddText(c.x - 217, top + 13, u"FACTORY TYPE FILTERS").Color(GC_FILTER_ON);
  AddSeparator(c.x - 217, top + 13);
  int cell = 0;
  for (int kind = kFactoryGround; kind < kFactoryKindCount; ++kind) {
    const int count = CountOwnedKind(kind);
    // Kinds without factories take no cell, so the boxes close up.
    if (count < 1) continue;
    // Columns of four: the sixth box, cell 5, stands in the second column, second row.
    const int x = c.x - 217 + 115 * (cell / 4);
    const int y = rowY(cell % 4);
    AddCheckBox(x, y, gPanel.typeShown[kind], Toggles(gPanel.typeShown[kind]));
    AddText(x + 18, y, u"%s (%d)", FactoryKindShortName(kind), count);
    ++cell;
  }
  AddTextButton(
      kAutoId,
      [] {
        // Covers the kinds that have no box at the moment too.
        gPanel.typeShown.fill(true);
        Redraw();
      },
      c.x - 199, rowY(4), u"ALL");
  AddTextButton(
      kAutoId,
      [] {
        gPanel.typeShown.fill(false);
        Redraw();
      },
      c.x - 84, rowY(4), u"NONE");
}

void AddChangeFilters(const Column& c, int top) {
  const auto rowY = [&](int row) { return top + c.rowHeight + 15 + row * c.rowHeight; };
  AddText(c.x - 217, rowY(5), u"FACTORY CHANGE FILTERS").Color(GC_FILTER_ON);
  static constexpr std::u16string_view kNames[kChangeFilterCount] = {u"MOVE", u"TYPE", u"SIZE", u"NONE"};
  int x = c.x - 217;
  // Runs backwards, so the boxes read NONE, SIZE, TYPE, MOVE from left to right. A filter with a
  // count of zero is left out and the next one takes its place.
  for (int filter = kNoChangeFilter; filter >= 0; --filter) {
    const int count = CountFactoryChanges(gGame.side, filter);
    if (count < 1) continue;
    AddCheckBox(x, rowY(6), gPanel.changeShown[filter], Toggles(gPanel.changeShown[filter]));
    AddText(x + 18, rowY(6), u"%s (%d)", kNames[filter], count);
    x += 115;
  }
}

// Answers the height of the foot.
int AddFoot(const Column& c) {
  const int changes =
      CountFactoryChanges(gGame.side, 0) + CountFactoryChanges(gGame.side, 1) + CountFactoryChanges(gGame.side, 2);
  // Pending changes need two more rows, for the heading and the boxes: with rows of 14 pixels the
  // foot is 183 high instead of 155.
  const int footHeight = changes >= 1 ? 2 * c.rowHeight + 155 : 155;
  // With the filters folded away the foot keeps just its button line and the three boxes, within
  // the lowest 70 pixels.
  const int top = gPanel.filtersShown ? c.height - footHeight : c.height - 70;
  const int arrow = gPanel.filtersShown ? kGroupOpenImage : kGroupClosedImage;
  AddImageButtonSlot(ImageSlotById(arrow), kAutoId, Toggles(gPanel.filtersShown), c.x - 218, top);
  AddTextButton(kAutoId, Toggles(gPanel.filtersShown), c.x - 198, top, u"FILTERS");
  AddTextButton(
      kAutoId,
      [] {
        ResetTypeFilters(gPanel);
        Redraw();
      },
      c.x + 22, top, u"RESET FILTERS");
  AddSeparator(c.x - 223, top - 15);
  if (gPanel.filtersShown) {
    AddTypeFilters(c, top);
    if (changes >= 1) AddChangeFilters(c, top);
  }
  // The label is a plain text beside the box; only the box itself switches the flag.
  const auto check = [&](int x, int y, bool& flag, std::u16string_view label) {
    AddCheckBox(x, y, flag, Toggles(flag));
    AddText(x + 25, y, label);
  };
  check(c.x - 208, c.height - 50, gPanel.sitesShown, u"SITES");
  check(c.x - 208, c.height - 30, gPanel.importsShown, u"IMPORTS");
  check(c.x - 78, c.height - 50, gPanel.inactiveShown, u"INACTIVE");
  return footHeight;
}

}  // namespace

bool MatchesFactoryFilters(const factory_s& factory) {
  // In the editor the side that holds the city is enough, even if the factory records another
  // owner.
  const bool owned =
      factory.ownerSide == gGame.side || (gEditorActive && gCities.get(factory.city).player == gGame.side);
  if (!owned || !gPanel.typeShown.get(factory.kind)) return false;
  // One ticked filter that fits is enough. A factory whose single change is a pending resize
  // disappears when SIZE is off, even with the other three on.
  for (int filter = 0; filter < kNoChangeFilter; ++filter) {
    if (gPanel.changeShown[filter] && HasPendingChange(factory, filter)) return true;
  }
  return gPanel.changeShown[kNoChangeFilter] && HasNoneOrDoneChange(factory);
}

// For index 3 each done change adds one, so a factory with two done changes counts twice and one
// without changes counts once.
int CountFactoryChanges(Side side, int index) {
  int count = 0;
  for (const factory_s& factory : gFactories) {
    if (gCities.get(factory.city).player != side) continue;
    if (index == kNoChangeFilter) count += factory.changes.empty();
    for (const factoryChange_s& change : factory.changes) {
      if (index == kNoChangeFilter) {
        count += change.done;
      } else {
        count += !change.done && ChangeFilterOf(change.kind) == index;
      }
    }
  }
  return count;
}

// Assigns into the existing object, so references held by controls still point at its flags.
void ResetFactoryPanel() { gPanel = DefaultState(); }

void BuildFactoryPanel() {
  // The column gives way while city details are up or a city is selected.
  if (gCityDetailMode || gSelectedCity > 0) return;
  // On a screen 1920 wide, x is 1700 and the column runs from 1476 to 1914.
  const Column column{ScreenWidth() - 220, ScreenHeight(), SelectLineFont(ListFont())};
  const int footHeight = AddFoot(column);
  FactoryList list(column);
  for (int kind = 0; kind < kFactoryKindCount; ++kind) list.AddKind(kind);
  // On a screen 1080 high, the list ends at 1000 with the filters folded, and at 920 with them
  // open and no pending changes.
  const int bottom = gPanel.filtersShown ? column.height - footHeight - 5 : column.height - 80;
  SetScrollArea(kScrollVertical, column.x - 224, column.rowHeight + 145, column.x + 214, bottom);
}

void DrawFactoryPanel() {}

}  // namespace qv
