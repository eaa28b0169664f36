/*
 * Fills the victory points screen with three columns: the score, the victory cities, and the
 * sudden victory and sudden loss checks. Each column is a cursor that places cells at its current
 * height and moves down row by row. A cell is a text with an optional edit; it becomes a button
 * only while the editor is active, so the same code serves play and editing. A click runs the edit
 * and then refreshes the screen so that the new values show.
 */
#include "ui/screens/game/campaign_victory.h"

#include <functional>
#include <span>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/rules/date_steps.h"
#include "game/state/run_flags.h"
#include "game/turn/victory/victory_conditions.h"
#include "game/turn/victory/victory_editing.h"
#include "game/turn/victory/victory_rules.h"
#include "ui/image_ids.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

constexpr int kMargin = 40;
constexpr int kTop = 60;
constexpr int kGutter = 50;
constexpr int kRowHeight = 20;
// In the editor the first cell of a table row shifts by this much, in headings too, so that names
// stay in line beside the [x] buttons.
constexpr int kRemoveButtonWidth = 24;
constexpr int kSidePictureSize = 32;

// A change that the editor offers; empty where there is none.
using Edit = std::function<void()>;

struct Cell {
  std::u16string text;
  Edit edit = nullptr;
};

Cell Number(int value, Edit edit = nullptr) { return {Format(u"%d", value), std::move(edit)}; }

// One of the screen's three columns, filled from the top down. In a row the first cell starts at the left, and the
// others end at their stops, which are percentages of the width.
class Column {
 public:
  Column(int left, int width, int placement) : left_(left), width_(width), placement_(placement) {}

  void Title(std::u16string text, Cell value = {}) {
    SelectFont(FONT_MEDIUM);
    Put(left_, {std::move(text)});
    PutBefore(left_ + width_, std::move(value));
    y_ += kRowHeight + 6;
    AddLineEx(left_, y_, left_ + width_, y_, GC_INACTIVE, 1, placement_);
    y_ += 6;
  }

  void Value(std::u16string label, Cell value) {
    SelectFont(FONT_SMALL);
    Put(left_, {std::move(label)});
    PutBefore(left_ + width_, std::move(value));
    y_ += kRowHeight;
  }

  // Cells side by side, ending at the right edge.
  void Values(std::u16string label, std::initializer_list<Cell> values) {
    SelectFont(FONT_SMALL);
    Put(left_, {std::move(label)});
    int right = left_ + width_;
    // Placed from right to left, since only the right edge is known: with the edge at 300, a last
    // value 40 wide and a space of 4, the next value ends at 256. The font has to be selected
    // before this, because the widths are measured in it.
    for (auto value = std::rbegin(values); value != std::rend(values); ++value) {
      right -= PutBefore(right, *value).Width() + TextWidth(u" ");
    }
    y_ += kRowHeight;
  }

  void Heading(std::span<const int> stops, std::initializer_list<Cell> cells) {
    // Kept for the rows that follow, so Heading must come before the first Row. The span does not
    // own the stops; their array has to last as long as rows are added.
    stops_ = stops;
    SelectFont(FONT_SMALL_BOLD);
    PutRow(cells, GC_MAIN_TEXT);
  }

  void Row(Edit remove, std::initializer_list<Cell> cells, Color color = GC_MAIN_TEXT) {
    SelectFont(FONT_SMALL);
    // Put does not move down, so the [x] and the row share one line.
    if (gEditorActive) Put(left_, {u"[x]", std::move(remove)});
    PutRow(cells, color);
  }

  void EditorButton(std::u16string text, Edit edit) {
    if (!gEditorActive) return;
    SelectFont(FONT_SMALL_BOLD);
    Put(left_, {std::move(text), std::move(edit)});
    y_ += kRowHeight;
  }

  void Gap() { y_ += kRowHeight / 2; }

 private:
  ElementRef Put(int x, Cell cell, Color color = GC_MAIN_TEXT) {
    if (cell.text.empty()) return {};
    // The color applies to plain text alone, so an editable cell ignores it while the editor is
    // active.
    if (!gEditorActive || !cell.edit) return PlaceTextElement(placement_, x, y_, std::move(cell.text)).Color(color);
    const auto click = [edit = std::move(cell.edit)] {
      edit();
      RefreshScreen(kWindowVictoryPoints);
    };
    return PlaceTextButton(placement_, kAutoId, click, x, y_, std::move(cell.text));
  }

  ElementRef PutBefore(int right, Cell cell, Color color = GC_MAIN_TEXT) {
    const int x = right - TextWidth(cell.text);
    return Put(x, std::move(cell), color);
  }

  void PutRow(std::initializer_list<Cell> cells, Color color) {
    // There must be one cell more than there are stops, since each stop takes the next cell
    // without a check. In a column 300 wide a stop of 52 ends its cell 156 from the left.
    const Cell* cell = cells.begin();
    Put(left_ + (gEditorActive ? kRemoveButtonWidth : 0), *cell, color);
    for (int stop : stops_) PutBefore(left_ + width_ * stop / 100, *++cell, color);
    y_ += kRowHeight;
  }

  int left_;
  int width_;
  int placement_;
  int y_ = kTop;
  std::span<const int> stops_;
};

Cell SideName(Side side, Edit edit = nullptr) { return {ToWide(gSideNames[side]), std::move(edit)}; }

Cell DateCell(std::u16string_view format, VictoryDate date, Edit edit) {
  // A negative day stands for the last day of the month, such as 30 in June.
  const int day = date.day < 0 ? DaysInMonth(date.year, date.month) : date.day;
  return {Format(format, day, gMonthNames[date.month], date.year), std::move(edit)};
}

Cell CheckDate(VictoryDate date, Edit edit) { return DateCell(u"%d - %s - %d", date, std::move(edit)); }

// Counts one turn to the week: on turn 10, a date five weeks off gives turn 15.
Cell CheckTurn(VictoryDate date) { return Number(gGame.turn + WeeksUntilDate(date.ToDate())); }

void AddMetricsMenu() {
  const auto showMetrics = [] { OpenMetricsScreen(kMetricsVictoryPoints); };
  constexpr Rect kPicture = Rect::FromSize(kMargin, 16, kSidePictureSize, kSidePictureSize);
  SelectFont(FONT_SMALL);
  const ElementRef picture =
      AddImageById(SideCircleImage(gGame.side), kPicture.left, kPicture.top, kPicture.right, kPicture.bottom);
  if (picture) AddElementFuncDropDown(picture, {}, {{u"Show Metrics Screen", 0, showMetrics}});
}

// Takes the column by reference, so that its two rows push the caller's next ones down. The sign
// is a cell of its own without an edit; only the number can be clicked in the editor.
void AddSidePoints(Column& column, Side side, std::u16string_view prefix, std::u16string_view sign) {
  const sideVp_s& totals = *SideVpTotals(side);
  column.Values(Format(u"    %sBonus", prefix),
                {{std::u16string(sign)}, Number(totals.bonus, [side] { EditBonusPoints(side); })});
  column.Values(Format(u"    %sEvents", prefix),
                {{std::u16string(sign)}, Number(totals.events, [side] { EditEventPoints(side); })});
}

void AddScore(Column column) {
  const victoryConditions_c& conditions = gVictoryConditions;
  const Side side = conditions.initiativePlayer;
  column.Title(u"Victory Points", Number(VictoryPointMargin()));
  column.Value(u" Cities", Number(SideVpTotals(side)->cities));
  AddSidePoints(column, side, u"", u"+");
  AddSidePoints(column, OtherSide(side), u"Enemy ", u"-");
  column.Gap();
  column.Value(u"Axis High Watermark", Number(conditions.axisHighWaterMark, EditAxisHighWaterMark));
  column.Value(u"Initiative Player", SideName(side, ToggleInitiativePlayer));
  column.Values(u"Initiative switch check dates",
                {DateCell(u"%d-%s-%d", conditions.initiativeSwitchStart, EditInitiativeSwitchStart),
                 {u"-"},
                 DateCell(u"%d-%s-%d", conditions.initiativeSwitchEnd, EditInitiativeSwitchEnd)});
  column.Value(u"Initiative switch check %",
               {Format(u"%d %%", conditions.initiativeSwitchPct), EditInitiativeSwitchPercent});
}

void AddCityRow(Column& column, int index) {
  // The handlers keep the index and not `entry`, because a reference into the vector could dangle
  // once cities are added or removed.
  const victoryCity_s& entry = gVictoryConditions.victoryCities[index];
  const city_s& city = gCities[entry.city];
  column.Row([index] { RemoveVictoryCity(index); },
             {{gEditorActive ? Format(u"%s (%d)", city.name, entry.city) : ToWide(city.name)},
              Number(entry.vp, [index] { EditVictoryCityPoints(index); }),
              Number(entry.axisTargetTurn, [index] { EditVictoryCityTargetTurn(index, kSideAxis); }),
              Number(entry.sovietTargetTurn, [index] { EditVictoryCityTargetTurn(index, kSideSoviet); }),
              Number(VictoryCityCaptureBonus(entry, gVictoryConditions.initiativePlayer))},
             city.player == kSideAxis ? GC_FILTER_ON : GC_MAIN_TEXT);
}

// Those still to be taken come first.
void AddCities(Column column) {
  static constexpr int kStops[] = {52, 68, 84, 100};
  const std::vector<victoryCity_s>& cities = gVictoryConditions.victoryCities;
  column.Title(u"Victory Cities", gEditorActive ? Cell{u"Reset Target Turns", ResetVictoryTargetTurns} : Cell{});
  column.Heading(kStops, {{u"City Name"}, {u"VP"}, {u"Turn Ax"}, {u"Turn So"}, {u"Bonus"}});
  // The first pass takes the cities that the initiative player does not hold, the second those he
  // does. `index` stays the place in the vector, not the row on screen, so the buttons reach the
  // right entry in both passes.
  for (bool held : {false, true}) {
    for (int index = 0; index < std::ssize(cities); ++index) {
      const bool isHeld = gCities[cities[index].city].player == gVictoryConditions.initiativePlayer;
      if (isHeld == held) AddCityRow(column, index);
    }
    column.Gap();
  }
  column.EditorButton(u"ADD VICTORY CITY ID", AddVictoryCityById);
  column.EditorButton(u"ADD VICTORY CITY NAME", AddVictoryCityByName);
}

constexpr int kCheckStops[] = {40, 80, 100};

void AddSuddenVictoryLevels(Column& column) {
  column.Title(u"Sudden Victory Levels");
  column.Heading(kCheckStops, {{u"Player"}, {u"VP"}, {u"Check Date"}, {u"Turn"}});
  // `index` must rise once per level and only after its row, to match the entry that the copied
  // handlers are to change.
  for (int index = 0; const suddenVictoryLevel_s& level : gVictoryConditions.suddenVictoryLevels) {
    column.Row([index] { RemoveSuddenVictoryLevel(index); },
               {SideName(level.player), Number(level.vp, [index] { EditSuddenVictoryPoints(index); }),
                CheckDate(level.date, [index] { EditSuddenVictoryDate(index); }), CheckTurn(level.date)});
    ++index;
  }
  column.Gap();
  column.EditorButton(u"ADD SUDDEN VICTORY", AddSuddenVictoryLevel);
}

void AddAxisSuddenLosses(Column& column) {
  column.Title(u"Axis Sudden Loss");
  column.Heading(kCheckStops, {{u"Player"}, {u"HWM"}, {u"Check Date"}, {u"Turn"}});
  for (int index = 0; const axisSuddenLoss_s& level : gVictoryConditions.axisSuddenLosses) {
    column.Row([index] { RemoveAxisSuddenLoss(index); },
               {SideName(kSideAxis), Number(level.highWaterMark, [index] { EditAxisSuddenLossMark(index); }),
                CheckDate(level.date, [index] { EditAxisSuddenLossDate(index); }), CheckTurn(level.date)});
    ++index;
  }
  column.Gap();
  column.EditorButton(u"ADD AXIS SUDDEN LOSS", AddAxisSuddenLoss);
}

}  // namespace

void DrawVictoryPointsScreen(int window) {
  const EngGuiInfo_s& panel = *PanelOfWindow(window);
  // Two margins and two gutters come off first: a panel 1024 wide leaves 844, so the columns are
  // 281 wide and start at 40, 371 and 702.
  const int width = (panel.width - 2 * kMargin - 2 * kGutter) / 3;
  const auto leftOf = [width](int column) { return kMargin + column * (width + kGutter); };

  AddMetricsMenu();
  // Has to run before the columns, which read the victory conditions as they are placed.
  ApplyVictoryConditionDefaults();
  AddScore({leftOf(0), width, kPlaceFixed});
  AddCities({leftOf(1), width, kPlaceScrolled});
  // One column object serves both lists, so the second starts below the first however long that
  // is.
  Column checks(leftOf(2), width, kPlaceScrolled);
  AddSuddenVictoryLevels(checks);
  checks.Gap();
  AddAxisSuddenLosses(checks);
  // Covers the second and third columns; the score is placed fixed and stays put while they
  // scroll.
  SetScrollArea(kScrollVertical, leftOf(1), kTop, panel.width - kMargin / 2, panel.height - kMargin / 2);
}

}  // namespace qv
