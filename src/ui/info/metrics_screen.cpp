// The game statistics charts: on the left the metric sets with their lines, on the right the chart of the line
// chosen.

#include <string>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/element_list.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/metrics/metric_set.h"
#include "game/state/screen.h"
#include "game/theatre/theater_box.h"
#include "ui/image_ids.h"
#include "ui/info/info_screens.h"
#include "ui/info/metric_chart.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr int kRowHeight = 20;
constexpr int kListX = 10;
constexpr int kListTop = 50;
constexpr int kListRight = 250;
constexpr int kFirstSetId = 100;
constexpr int kFirstOptionId = 1000;
constexpr int kFirstLineId = 10'000'000;

// The "Order of Battle" set lists its totals first, then its groups.
constexpr int kFirstTotalLine = 12;

int LineEntryId(int set, int option, int line) { return kFirstLineId + set * 100'000 + option * 1'000 + line; }

Color RowRuleColor() { return gGame.side == kSideAxis ? GC_AXIS_ROW_LIGHT : GC_SOVIET_ROW_LIGHT; }

// Always to the map, whichever screen opened the charts.
void ExitMetricsScreen() { CloseInfoScreenAndReturn(); }

void OnMetricLineClick(int id) {
  MetricManager& metrics = Metrics();
  const int entry = id - kFirstLineId;
  metrics.selectedSet = entry / 100'000;
  metrics.selectedOption = entry % 100'000 / 1'000;
  metrics.selectedLine = entry % 1'000;
  RefreshScreen(kWindowMetrics);
}

void OnSetExpandToggle(int id) {
  MetricSet& set = Metrics().sets.at(id - kFirstSetId);
  set.expanded = !set.expanded;
  RefreshScreen(kWindowMetrics);
}

void OnSetOptionToggle(int id) {
  const int option = id - kFirstOptionId;
  Metrics().sets.at(option / 100).ToggleOption(option % 100);
  RefreshScreen(kWindowMetrics);
}

// --- The list ---

// One row of a set's list, at a row counted from the set's header.
struct ListRow {
  int set;
  int x;
  int headerY;

  int Y(int row) const { return headerY + row * kRowHeight; }
};

void ListMetricLine(int id, int x, int y, const std::u16string& name) {
  const MetricManager& metrics = Metrics();
  if (id == LineEntryId(metrics.selectedSet, metrics.selectedOption, metrics.selectedLine)) {
    SelectFont(FONT_HEADER);
    AddScrollText(x, y, name).Color(GC_FILTER_ON);
  } else {
    SelectFont(FONT_SMALL);
    AddScrollTextButton(id, OnMetricLineClick, x, y, name);
  }
}

// The fold buttons stand lower or higher than the texts beside them: at the list's edges such a row is shown or left
// out as one, so that nothing is listed without the button that opens it.
void KeepRowTogether(int first) { CurrentElementList()->KeepTogether(first); }

void ListSetHeader(int set, int x, int y) {
  const MetricSet& record = Metrics().sets[set];
  const int first = CurrentElementList()->Count();
  SelectFont(FONT_MEDIUM);
  AddLineEx(x, y, kListRight, y, RowRuleColor(), 1, kPlaceScrolled);
  AddScrollImageButton(-(record.expanded ? kGroupOpenImage : kGroupClosedImage), kFirstSetId + set, OnSetExpandToggle,
                       x, y + 4);
  AddScrollText(x + 25, y, record.name);
  KeepRowTogether(first);
}

// Lists lines of the set from the second row below `y`, and moves the row counter to the last of them.
void ListLineEntries(int option, int set, int x, int y, int& row, int first = 0, int end = -1) {
  const MetricSet& record = Metrics().sets[set];
  if (!record.expanded) return;
  if (end < 0) end = record.lines.size();
  row += 2;
  for (int line = first; line < end; ++line) {
    ListMetricLine(LineEntryId(set, option, line), x + 35, y + 2 * kRowHeight + (line - first) * kRowHeight,
                   record.lines[line].name);
  }
  row += end - first - 1;
}

void ListOptionRow(const ListRow& list, int row, int option, std::u16string_view label, bool open) {
  const int y = list.Y(row);
  const int first = CurrentElementList()->Count();
  AddLineEx(list.x + 25, y, kListRight, y, RowRuleColor(), 1, kPlaceScrolled);
  AddScrollImageButton(-(open ? kGroupOpenImage : kGroupClosedImage), kFirstOptionId + list.set * 100 + option,
                       OnSetOptionToggle, list.x + 10, y - 2);
  SelectFont(FONT_HEADER);
  AddScrollText(list.x + 35, y, label);
  KeepRowTogether(first);
}

// The totals, then the lines of each phase that is open.
void ListLossLines(const ListRow& list, int& row) {
  const MetricSet& set = Metrics().sets[list.set];
  int offset = 0;
  ListLineEntries(0, list.set, list.x, list.headerY, offset);
  // An empty row comes before the first phase and after the lines of an open one.
  bool spaced = true;
  for (int phase = 1; phase < set.groups.size(); ++phase) {
    offset += spaced ? 2 : 1;
    const metricGroup_s& group = set.groups[phase];
    ListOptionRow(list, offset, phase, group.label, group.open);
    if (group.open) ListLineEntries(phase, list.set, list.x + 10, list.Y(offset), offset);
    spaced = group.open;
  }
  row += offset;
}

// The totals, then the lines of each group that is open.
void ListOrderOfBattleLines(const ListRow& list, int& row) {
  const MetricSet& set = Metrics().sets[list.set];
  int offset = 0;
  ListLineEntries(0, list.set, list.x, list.headerY, offset, kFirstTotalLine);
  offset += 1;
  for (int index = 0; const metricGroup_s& group : set.groups) {
    ++offset;
    ListOptionRow(list, offset, index++, group.label, group.open);
    if (!group.open) continue;
    for (const int line : group.lines) {
      ++offset;
      ListMetricLine(LineEntryId(list.set, 0, line), list.x + 45, list.Y(offset), set.lines.get(line).name);
    }
    ++offset;
  }
  row += offset;
}

bool IsListedBox(const thBox_s& box) { return box.player == gGame.side && (box.active || !box.history.empty()); }

// A row for each box of the side in play, with the lines of those that are open.
void ListTheaterBoxLines(const ListRow& list, int& row) {
  const MetricSet& set = Metrics().sets[list.set];
  if (gTheaterBoxes.size() < 2) return;
  int offset = 1;
  for (BoxId id : TheaterBoxIds()) {
    const thBox_s& box = gTheaterBoxes[id];
    if (!IsListedBox(box)) continue;
    ++offset;
    const bool open = set.groups.contains(id) && set.groups[id].open;
    ListOptionRow(list, offset, id, box.name, open);
    if (open) ListLineEntries(id, list.set, list.x + 10, list.Y(offset), offset);
  }
  row += offset;
}

void ListLines(int set, int x, int y, int& row) {
  ListSetHeader(set, x, y);
  const MetricSet& record = Metrics().sets[set];
  if (!record.expanded) return;
  const ListRow list{set, x, y};
  switch (record.id) {
    case kMetricsLosses: return ListLossLines(list, row);
    case kMetricsOrderOfBattle: return ListOrderOfBattleLines(list, row);
    case kMetricsTheaterBoxes: return ListTheaterBoxLines(list, row);
    default: return ListLineEntries(0, set, x, y, row);
  }
}

// --- The chart ---

void KeepSelectionShown(MetricManager& metrics) {
  if (!metrics.sets.at(metrics.selectedSet).IsHidden()) return;
  metrics.selectedSet = metrics.selectedSet == 0 ? 1 : 0;
}

void AddChartTitle(const MetricSet& set, const MetricManager& metrics, int width) {
  SelectFont(FONT_LARGE);
  const std::u16string title = set.LineCaption(metrics.selectedOption, metrics.selectedLine);
  const ElementRef text = AddText(360 + (width - 420) / 2 - TextWidth(title) / 2, 60, title);
  const Rect bounds = text.Bounds();
  const int y = TextHeight() + 62;
  AddLine(bounds.left, y, bounds.right, y, GC_MAIN_TEXT, 2);
}

Rect ChartRect(int width, int height) { return {360, 100, width - 60, height - 180}; }

}  // namespace

void BuildMetricsScreen(int window) {
  SelectFont(FONT_SMALL);
  BeginFullScreen(window);
  gReturnScreen = kWindowMap;
  const int width = gCurrentPanel->width;
  const int height = gCurrentPanel->height;

  AddScreenExitButton(ExitMetricsScreen, u"Exit Game Statistics Charts.");
  SelectFont(FONT_MEDIUM);
  AddText(40, 15, u"Metrics");

  MetricManager& metrics = Metrics();
  KeepSelectionShown(metrics);
  const MetricSet& selected = metrics.sets.at(metrics.selectedSet);
  AddChartTitle(selected, metrics, width);

  for (int row = 0, set = 0; set < std::ssize(metrics.sets); ++set) {
    if (metrics.sets[set].IsHidden()) continue;
    ListLines(set, kListX, kListTop + kRowHeight * row, row);
    row += 2;
  }
  SetScrollArea(kScrollVertical, kListX, kListTop - 1, 255, height - 40);

  const std::vector<chartSeries_s> series =
      selected.lines.get(metrics.selectedLine).BuildSeries(metrics.selectedOption);
  MetricChart(ChartRect(width, height), series);
}

void DrawMetricsScreen(int window) {
  const Rect area = GetWindowGeometry(window);
  const Side side = gGame.side;
  const auto inset = [&](int left, int top, int right, int bottom) {
    return Rect{area.left + left, area.top + top, area.right - right, area.bottom - bottom};
  };
  DrawPopupFrameStyled(inset(11, 11, 11, 11), side, FrameShade::Normal);
  DrawPopupFrameStyled(inset(11, 56, 11, 11), side, FrameShade::Dark);
  DrawPopupFrameStyled(inset(271, 56, 11, 11), side, FrameShade::Dark, FramePicture(kFrameMetrics, side));

  const Rect backdrop = inset(358, 98, 58, 178);
  const int middle = backdrop.top + backdrop.Height() / 2;
  DrawLine(backdrop.left, middle, backdrop.right, middle, 0xAA000000, &backdrop, static_cast<float>(backdrop.Height()));
  // On the backdrop's edge: the value labels end 7 pixels left of the chart, where a frame grown outward would run
  // through them, and the turn numbers start 5 pixels below it.
  DrawPopupBackground(backdrop, nullptr, FrameGrowth::None);
}

}  // namespace qv
