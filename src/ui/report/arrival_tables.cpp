// Reinforcements & Transfers: three tables, of units, air groups and air operational groups, with a row for each
// arrival and each scheduled transfer, disbanding or removal of the side to move, grouped under turn headers.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/air_div.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/text/air_text.h"
#include "game/text/names.h"
#include "game/text/number_text.h"
#include "game/window_keys.h"
#include "ui/image_ids.h"
#include "ui/map/map_focus.h"
#include "ui/report/arrivals.h"
#include "ui/report/column_filters.h"
#include "ui/report/cr_screen.h"
#include "ui/report/report_screen.h"
#include "ui/report/unit_tables.h"
#include "ui/screens/navigation.h"
#include "ui/shell/screen_layout.h"
#include "ui/widgets/tab_bar.h"

namespace qv {
namespace {

using NumberColumn = CRFilters<CRColumn>;
using TextColumn = CRFilters<CRStr<CRColumn>>;
using ClickColumn = CRClickFunc<CRFilters<CRStr<CRColumn>>>;

// A delay that still ends within the scenario.
bool DelayFits(int delay) { return delay < gGame.lastTurn - gGame.turn + 1; }

// The fields use ArrivalKind values and theatre box numbers, or kDestinationNoBox for no box. They
// are plain ints because they go straight into three adjacent cells of a row, in this order.
struct Arrival {
  int kind;
  int from;
  int to;
};

// An arrived record counts as arrived even if it still carries transfer fields. Those fields hold
// the box number plus one, so 0 can mean no transfer: a stored 3 and 5 give a move from box 2 to
// box 4. The other two kinds have no box of origin, only `box` as their destination.
Arrival ArrivalOf(bool arrived, int transferFrom, int transferTo, int box) {
  if (arrived) return {kArrivalArrived, kDestinationNoBox, box};
  if (transferFrom > 0) return {kArrivalInTransit, transferFrom - 1, transferTo - 1};
  return {kArrivalReinforcement, kDestinationNoBox, box};
}

// Packs the hex as x * 1000 + y, so 45,112 becomes 45112, and gives 0 when there is no hex to
// show. An arrived unit reports its present position. One still to come reports `ax`, `ay`, but
// only if it is not bound for a theatre box.
int ArrivalHex(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  if (unit.unitArrived != 0) return GetUnitX(id) * 1000 + GetUnitY(id);
  if (unit.theaterBox <= 0 && unit.ax > 0) return unit.ax * 1000 + unit.ay;
  return 0;
}

std::u16string BoxText(int box) { return FormatTheaterBoxName(box); }

// Key functions for the nation filters: column 0 holds a record id, which has to be turned into a
// nation before it can be filtered by one.
int UnitNation(int id) { return gUnits.get(id).nat; }
int GroupNation(int id) { return gAirGroups.get(id).nat; }

// The colour band of a row: disbands and removals, moves into a box other than the two reserves, and this turn's
// arrivals.
Color ArrivalBandColor(int kind, int to) {
  // The order of the tests decides the colour. A record that has arrived in an ordinary theatre
  // box takes the box colour, and the arrived colour is left for those on the map or in a reserve.
  // The result 0 means no band, as for a reinforcement bound for a reserve.
  if (kind == kArrivalDisband || kind == kArrivalRemove) return GC_TRANSFER_DISBAND;
  if (to > kBoxMap && to != kBoxAxisReserve && to != kBoxSovietReserve) return GC_TRANSFER_THBOX;
  if (kind == kArrivalArrived) return GC_TRANSFER_ARRIVED;
  return 0;
}

// What the three tables share: the turn headers and colour bands drawn before each row.
class CrArrivalTable : public CRTable {
 public:
  // `kindColumn` is the index of the cell with the ArrivalKind. The cells for from and to must
  // follow it directly, since the destination is read from `kindColumn` + 2. Moving the Transfer
  // column in a subclass means changing this number too.
  CrArrivalTable(std::u16string name, int kindColumn) : CRTable(std::move(name)), kindColumn_(kindColumn) {
    rowFont = FONT_SMALL;
  }

  std::int32_t TableId() const override { return 0; }

  // Called row by row. It compares the turn in cell 1 with that of the row before and draws a
  // header when they differ, so each turn gets a single header only while the rows run in turn
  // order.
  void DrawRowExtras(int x, int y, int firstWidth, int lineHeight, int& rowOffset, const CrRow& row) override {
    const int turn = row[1];
    // Elements made from here on join the list of the first column, until `target` below switches
    // to the list of the other cells.
    const ScopedElementList firstColumn(firstColumnCells);
    if (turn != lastHeaderTurn_) {
      lastHeaderTurn_ = turn;
      SelectFont(FONT_HEADER);
      AddLineEx(x, y + rowOffset + 14, x + 320, y + rowOffset + 14, GC_INACTIVE, 1, kPlaceScrolled);
      AddScrollText(x, y + rowOffset + 15, u"Turn %d                      %s", turn,
                    FormatGameDate(turn, DateForm::Full));
      // `rowOffset` is a reference, so the two lines taken by the header also push down the row
      // itself. The band below is placed after this step and therefore lies on the row, not on the
      // header.
      rowOffset += 2 * lineHeight;
    }
    const Color band = ArrivalBandColor(row[kindColumn_], row[kindColumn_ + 2]);
    if (band == 0) return;
    SelectFont(rowFont);
    // The band is a line as thick as the row is high, so its y is the middle of the row: with a
    // line height of 16 it runs 9 pixels below the row's top.
    const int bandY = y + rowOffset + lineHeight / 2 + 1;
    // The band is made of two pieces, one for each element list. The first ends 10 pixels beyond
    // the first column and the second starts 10 pixels before its end, so the overlap leaves no
    // gap at the seam.
    rowBands.push_back(AddLineEx(x, bandY, x + firstWidth + 10, bandY, band, lineHeight, kPlaceScrolled));
    const ScopedElementList target(cells);
    rowBands.push_back(
        AddLineEx(x + firstWidth - 10, bandY, gLayout.width - 15, bandY, band, lineHeight, kPlaceScrolled));
  }

 protected:
  // Each BuildRows calls this before it adds rows. Without the reset of the header turn, a rebuilt
  // table whose first row has the same turn as the last header drawn would start without a header.
  void StartRows() {
    rows.clear();
    lastHeaderTurn_ = 0;
  }

 private:
  int kindColumn_;
  int lastHeaderTurn_ = 0;
};

class CRUnitArrival : public CrArrivalTable {
 public:
  // The 6 is the index of the Transfer column below. The columns must stay in the order in which
  // BuildRows fills the cells, as the two are matched by position alone.
  CRUnitArrival() : CrArrivalTable(u"Units", 6) {
    AddColumn<ClickColumn>(OnArrivalUnitClick, kCrMatchFilter, FormatUnitName, NextColumnId(), u"Unit Name", 5);
    AddColumn<NumberColumn>(kCrQuickFilter | kCrRangeFilter, NextColumnId(), u"Turn", 1);
    AddColumn<TextColumn>(0, FormatFormationType, NextColumnId(), u"Type", 2);
    AddColumn<NumberColumn>(kCrRangeFilter, NextColumnId(), u"Men", 2);
    AddColumn<NumberColumn>(kCrRangeFilter, NextColumnId(), u"Gun", 2);
    AddColumn<NumberColumn>(kCrRangeFilter, NextColumnId(), u"Afv", 2);
    AddColumn<TextColumn>(0, ArrivalKindText, NextColumnId(), u"Transfer", 3);
    AddColumn<TextColumn>(kCrQuickFilter | kCrListFilter, BoxText, NextColumnId(), u"From", 3);
    AddColumn<TextColumn>(kCrQuickFilter | kCrListFilter, BoxText, NextColumnId(), u"To", 3);
    AddColumn<ClickColumn>(OnArrivalHexClick, kCrQuickFilter, FormatPackedHex, NextColumnId(), u"Hex", 2);
    // The leading number of each entry is the column it filters. Nation sits on column 0 and needs
    // UnitNation to get from the id to the nation; the others filter on the value in the cell
    // itself.
    AttachFilterDefs({
        {0, CRFilterDef(kCrListFilter, u"Nation", FormatNationAbbrev, UnitNation, showQuickFilters)},
        {2, CRFilterDef(kCrQuickFilter | kCrListFilter, u"Formation Type", FormatFormationType, {}, showQuickFilters)},
        {6, CRFilterDef(kCrQuickFilter | kCrListFilter, u"Transfer", ArrivalKindShortText, {}, showQuickFilters)},
    });
  }

  void BuildRows() override {
    StartRows();
    const int t = gGame.turn;
    for (UnitId id = 1; id < kUnitSlots; ++id) {
      const unit_s& unit = gUnits.get(id);
      // Passes over the other side's units, slots without a type and delays that run past the
      // scenario. On turn 5 of 20 DelayFits accepts up to 15, which is an arrival on turn 20
      // itself.
      if (unit.player != gGame.side || unit.type <= 0 || unit.renameUnit > 0 || !DelayFits(unit.delay)) continue;
      const bool arrived = unit.unitArrived != 0;
      // Only the first slot of the schedule is tested, which relies on the schedule being filled
      // from the front. ClearScheduledTransfer keeps it so by moving later entries up.
      if (unit.delay <= 0 && unit.withTurn[0] <= 0 && !arrived) continue;
      const int type = ToeOf(unit).type;
      // The strength is counted once for each unit and repeated in all its rows, so a scheduled
      // transfer shows the unit's strength of today, not of the turn when it moves.
      const int men = CountUnitMen(id, false, true);
      const int guns = CountUnitGuns(id, false, true);
      const int afv = CountUnitAfv(id, false, true);
      // One unit can yield several rows: this one for its arrival, then one for each scheduled
      // move. An arrived unit with no delay left is listed under the current turn.
      if (unit.delay > 0 || arrived) {
        const Arrival a = ArrivalOf(arrived, unit.transferFromBox, unit.transferToBox, unit.theaterBox);
        const int turn = t + unit.delay;
        // The turn is given a second time in a cell after the last column, so a row has eleven
        // cells for ten columns. A new column must go before it, in both AddRow calls.
        AddRow({id, turn, type, men, guns, afv, a.kind, a.from, a.to, ArrivalHex(id), turn});
      }
      // The moves form a chain that starts at the unit's box: from box 3, with box 5 on turn 10
      // and box 7 on turn 14, the rows read 3 to 5 and 5 to 7. Their hex cell is 0, as they lead
      // to boxes or out of play.
      ForEachScheduledMove(unit.withTurn, unit.withDest, unit.theaterBox, gGame.lastTurn,
                           [&](int, int turn, int kind, int from, int to) {
                             AddRow({id, turn, type, men, guns, afv, kind, from, to, 0, turn});
                           });
    }
  }

  void DrawCaption(int x, int y) override {
    SelectFont(FONT_MEDIUM);
    // `visibleRows` counts rows, not units: a unit with an arrival and two transfers adds three.
    AddText(x + 20, y + 15, u"%d Unit Reinforcements & Transfers", visibleRows);
    SelectFont(FONT_SMALL);
    // Each entry starts with the column whose total it shows, 3 to 5 for men, guns and AFVs, so
    // these numbers must follow any change in the column order.
    constexpr CrCaptionTotal kTotals[] = {
        {3, kMenImage, 410, 436}, {4, kGunsImage, 510, 542}, {5, kAfvImage, 610, 642}};
    DrawCrCaptionTotals(*this, x, y + 20, kTotals);
  }
};

class CRGroupArrival : public CrArrivalTable {
 public:
  CRGroupArrival() : CrArrivalTable(u"Air Groups", 6) {
    AddColumn<ClickColumn>(OnArrivalGroupClick, kCrMatchFilter, FormatAirGroupName, NextColumnId(), u"Air Group", 5);
    AddColumn<NumberColumn>(kCrQuickFilter | kCrRangeFilter, NextColumnId(), u"Turn", 1);
    AddColumn<TextColumn>(kCrQuickFilter | kCrMatchFilter, FormatAircraftTypeName, NextColumnId(), u"Aircraft", 3);
    AddColumn<TextColumn>(0, AirGroupTypeAbbrev, NextColumnId(), u"Type", 2);
    AddColumn<NumberColumn>(kCrRangeFilter, NextColumnId(), u"Ready", 2);
    AddColumn<NumberColumn>(kCrRangeFilter, NextColumnId(), u"Total", 2);
    AddColumn<TextColumn>(0, ArrivalKindText, NextColumnId(), u"Transfer", 3);
    AddColumn<TextColumn>(kCrQuickFilter | kCrListFilter, BoxText, NextColumnId(), u"From", 3);
    AddColumn<TextColumn>(kCrQuickFilter | kCrListFilter, BoxText, NextColumnId(), u"To", 3);
    AttachFilterDefs({
        {0, CRFilterDef(kCrListFilter, u"Nation", FormatNationAbbrev, GroupNation, showQuickFilters)},
        {3, CRFilterDef(kCrQuickFilter | kCrListFilter, u"Plane Type", FormatAirGroupTypeName, {}, showQuickFilters)},
        {6, CRFilterDef(kCrQuickFilter | kCrListFilter, u"Transfer", ArrivalKindText, {}, showQuickFilters)},
    });
  }

  void BuildRows() override {
    StartRows();
    const int t = gGame.turn;
    for (AirGroupId id = 1; id < kAirGroupSlots; ++id) {
      const airGroup_s& group = gAirGroups.get(id);
      // Groups of type 4 and above are left out, besides those of the other side, those without a
      // nation and those whose delay outlasts the scenario.
      if (group.player != gGame.side || group.nat <= 0 || group.type >= 4 || group.renameGroup > 0 ||
          !DelayFits(group.delay))
        continue;
      const bool arrived = group.groupArrived != 0;
      if (group.delay <= 0 && group.withTurn[0] <= 0 && !arrived) continue;
      const int model = group.airType;
      // The model is looked up only if the aircraft table contains it; otherwise the type falls
      // back to 0 and the group still gets its rows.
      const int type = gAircraft.contains(model) ? int{gAircraft.get(model).type} : 0;
      const int ready = group.ready;
      // The ready aircraft are part of the total: 4 flying, 20 ready, 5 in reserve and 3 damaged
      // make 32, of which the Ready column shows 20.
      const int total = group.flying + group.ready + group.reserve + group.damaged;
      if (group.delay > 0 || arrived) {
        const Arrival a = ArrivalOf(arrived, group.transferFromBox, group.transferToBox, group.theaterBox);
        const int turn = t + group.delay;
        // Ten cells for nine columns, with the turn repeated at the end as in the units table, but
        // with no hex.
        AddRow({id, turn, model, type, ready, total, a.kind, a.from, a.to, turn});
      }
      ForEachScheduledMove(group.withTurn, group.withDest, group.theaterBox, gGame.lastTurn,
                           [&](int, int turn, int kind, int from, int to) {
                             AddRow({id, turn, model, type, ready, total, kind, from, to, turn});
                           });
    }
  }

  void DrawCaption(int x, int y) override {
    SelectFont(FONT_MEDIUM);
    AddText(x + 20, y + 15, u"%d Air Group Reinforcements & Transfers", visibleRows);
    SelectFont(FONT_HEADER);
    AddText(x + 440, y + 20, u"aircraft %s   ready %s", FormatNumberGrouped(columns[5]->total, u','),
            FormatNumberGrouped(columns[4]->total, u','));
  }
};

// An AOG waits in theatre box N while its delay reads 1000 + N.
constexpr int kAirDivBoxDelay = 1000;
// Delays from 1 to 249 are real waiting times and give an arrival row; larger ones do not, which
// keeps the box codes above 1000 from being read as turns.
constexpr int kAirDivArrivalDelayLimit = 250;

class CRAogArrival : public CrArrivalTable {
 public:
  // With fewer columns before it, the Transfer column is number 4 here, and the from and to cells
  // are 5 and 6.
  CRAogArrival() : CrArrivalTable(u"AOG", 4) {
    AddColumn<TextColumn>(kCrQuickFilter | kCrMatchFilter, FormatHigherAirDivName, NextColumnId(), u"Air Op Group", 5);
    AddColumn<NumberColumn>(kCrQuickFilter | kCrRangeFilter, NextColumnId(), u"Turn", 1);
    AddColumn<TextColumn>(0, FormatNationName, NextColumnId(), u" Nation", 2);
    AddColumn<TextColumn>(0, FormatUnitSizeName, NextColumnId(), u"Size", 2);
    AddColumn<TextColumn>(0, ArrivalKindText, NextColumnId(), u"Transfer", 3);
    AddColumn<TextColumn>(kCrQuickFilter | kCrListFilter, BoxText, NextColumnId(), u"From", 3);
    AddColumn<TextColumn>(kCrQuickFilter | kCrListFilter, BoxText, NextColumnId(), u"To", 3);
    AttachFilterDefs({
        {2, CRFilterDef(kCrQuickFilter | kCrListFilter, u"Nation", FormatNationAbbrev, {}, showQuickFilters)},
        {3, CRFilterDef(kCrQuickFilter | kCrListFilter, u"Size", FormatUnitSizeSymbol, {}, showQuickFilters)},
        {4, CRFilterDef(kCrQuickFilter | kCrListFilter, u"Transfer", ArrivalKindText, {}, showQuickFilters)},
    });
  }

  void BuildRows() override {
    StartRows();
    const int t = gGame.turn;
    for (AirDivId index = 1; index < gAirDivs.Count(); ++index) {
      const airDiv_c div = gAirDivs.divs[index];
      if (div.player != gGame.side || div.nat <= 0) continue;
      // A delay that codes a box would fail DelayFits in any scenario of ordinary length, so
      // values above 1000 are let through. A group with 1003 is waiting in box 3, not arriving in
      // 1003 turns.
      if (!DelayFits(div.delay) && div.delay <= kAirDivBoxDelay) continue;
      if (div.delay <= 0 && div.withTurn[0] <= 0 && !div.arrived) continue;
      if ((div.delay > 0 && div.delay < kAirDivArrivalDelayLimit) || div.arrived) {
        const int turn = t + div.delay;
        AddRow({index, turn, div.nat, div.level, div.arrived ? kArrivalArrived : kArrivalReinforcement,
                kDestinationNoBox, 0, turn});
      }
      // Takes the box out of the delay, so 1003 gives 3 as the origin of the first scheduled move.
      // With any other delay the chain starts from 0.
      const int firstFrom = div.delay > kAirDivBoxDelay ? div.delay - kAirDivBoxDelay : 0;
      ForEachScheduledMove(div.withTurn, div.withDest, firstFrom, gGame.lastTurn,
                           [&](int, int turn, int kind, int from, int to) {
                             AddRow({index, turn, div.nat, div.level, kind, from, to, turn});
                           });
    }
  }

  void DrawCaption(int x, int y) override {
    SelectFont(FONT_MEDIUM);
    AddText(x + 20, y + 15, u"%d Air Operational Group Reinforcements & Transfers", visibleRows);
  }
};

std::unique_ptr<CrTab> OneTableTab(std::u16string name, std::shared_ptr<CRTable> table) {
  auto tab = std::make_unique<CrTab>();
  tab->name = std::move(name);
  tab->tables.push_back(std::move(table));
  return tab;
}

// The screen is remembered before its panel is closed, so that the popup has a screen to go back
// to. The callers have already set the record to show.
void OpenArrivalDetail() {
  gReturnScreen = gCurrentScreen;
  ClosePanel(gCurrentScreen);
  OpenArrivalDetailWindow();
}

}  // namespace

// The kind is the index into the texts, so their order must match the values of ArrivalKind, and a
// new kind needs an entry here and in the short list below.
std::u16string ArrivalKindText(int kind) {
  static constexpr std::array<std::u16string_view, 6> kTexts{u"Arrived",  u"Reinforcement", u"In Transfer",
                                                             u"Transfer", u"Disband",       u"Remove"};
  return CrCodeText(kTexts, kind, u"");
}

std::u16string ArrivalKindShortText(int kind) {
  static constexpr std::array<std::u16string_view, 6> kTexts{u"Arriv", u"Reinf", u"In Trans",
                                                             u"Trans", u"Disb",  u"Rem"};
  return CrCodeText(kTexts, kind, u"");
}

// Sets one id and clears the other, as the popup expects just one of the two to be nonzero. Both
// are set before the window opens.
int OnArrivalUnitClick(int unit) {
  gArrivalDetailUnit = unit;
  gArrivalDetailGroup = 0;
  OpenArrivalDetail();
  return 0;
}

int OnArrivalGroupClick(int group) {
  gArrivalDetailGroup = group;
  gArrivalDetailUnit = 0;
  OpenArrivalDetail();
  return 0;
}

// Goes to the present position of an arrived unit, or to the arrival hex of one still to come. If
// that hex is not on the map, nothing changes and the report stays open.
int OnArrivalHexClick(int id) {
  const unit_s& unit = gUnits.get(id);
  const Hex hex = unit.unitArrived != 0 ? Hex{GetUnitX(id), GetUnitY(id)} : Hex{unit.ax, unit.ay};
  if (!IsHexOnMap(hex)) return 0;
  gSelectedHex = hex;
  ReturnToMap(gCurrentScreen);
  ShowHexOnMap(hex, true);
  return 0;
}

// Adds to whichever report screen is current, so the arrivals screen must be the current one by
// then. The order of the calls sets the tab indices that gCurrentCrTab refers to.
void BuildCrArrivalsTabs() {
  auto& tabs = gCurrentCrScreen->tabs;
  tabs.push_back(OneTableTab(u"Units", std::make_shared<CRUnitArrival>()));
  tabs.push_back(OneTableTab(u"Air Groups", std::make_shared<CRGroupArrival>()));
  tabs.push_back(OneTableTab(u"AOG", std::make_shared<CRAogArrival>()));
}

void DrawCrArrivalsFrame() {
  SelectFont(FONT_MEDIUM);
  AddTextCentered(180, 22, u"Reinforcements & Transfers").Color(GC_INACTIVE);
  // Button ids are the tab index plus 10, so the three tabs use 10 to 12. The current id and the
  // ids in the loop below must use the same offset, or the wrong tab would be marked.
  CrTabBar bar{.currentId = 10 + gCurrentCrTab,
               .select = OnCrTabButton,
               .x = 420,
               .y = 24,
               .font = FONT_HEADER,
               .minimumWidth = 120};
  for (int t = 0; t < std::ssize(gCurrentCrScreen->tabs); ++t)
    bar.tabs.push_back({10 + t, gCurrentCrScreen->tabs[t]->name});
  DrawCrTabBar(bar);
  if (const CrTab* tab = CurrentCrTab()) DrawCrTableTabs(*tab);
  SelectFont(FONT_HEADER);
}

void BuildArrivalsWindow(int window) { HandleCrPageBar(gCrArrivals, window); }
void DrawArrivalsWindow(int) { DrawCrScreen(gCrArrivals); }

}  // namespace qv
