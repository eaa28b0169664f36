/*
 * Turns series of values into the lines, texts and buttons of a chart, all added while the
 * MetricChart constructor runs. The constructor first settles the options, then draws the value
 * axis, which fixes the lowest value and the scale, and the turn axis, which fixes the width of a
 * turn; the series can be placed only after both. Drawing a series also collects its value labels,
 * which are moved apart and drawn once all lines are down. The options are globals: a click on a
 * box flips one and refreshes the screen, and the next chart built reads it.
 */
#include "ui/info/metric_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/text/number_text.h"
#include "game/window_keys.h"
#include "ui/image_ids.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

constexpr Color kGridColor = 0x0AAAAAAA;
constexpr Color kTurnLineColor = 0x11AAAAAA;
constexpr Color kLabelBacking = 0xAA000000;
constexpr int kGridRows = 10;
constexpr int kRecentTurns = 10;
constexpr int kUngroupedLimit = 1'000'000;

// Clears the lowest bit, which rounds down to an even number: 7 becomes 6, and -3 becomes -4.
int EvenBelow(int value) { return value & ~1; }

// Edges that touch count as covering.
bool RectsOverlap(const Rect& a, const Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// A series beyond the flags of gChartSeriesHidden counts as shown.
bool IsHidden(std::size_t series) { return series < gChartSeriesHidden.size() && gChartSeriesHidden[series]; }

void FlipChartOption(bool& option) {
  option = !option;
  RefreshScreen(kWindowMetrics);
}

void OnShowValuesToggle() { FlipChartOption(gChartShowValues); }
void OnLastTenTurnsToggle() { FlipChartOption(gChartLastTenTurns); }
void OnTurnDeltaToggle() { FlipChartOption(gChartTurnDelta); }

void OnSeriesToggle(int id) {
  // Box 12 belongs to series 2. An id below the first box wraps to a huge unsigned number, which
  // the check below turns away.
  const std::size_t series = id - kFirstSeriesBoxId;
  if (series < gChartSeriesHidden.size()) gChartSeriesHidden[series] = !gChartSeriesHidden[series];
  RefreshScreen(kWindowMetrics);
}

ElementRef AddBox(int id, int x, int y, bool on, ClickHandler toggle) {
  return AddImageButton(CheckImage(gGame.side, on), id, std::move(toggle), x, y);
}

// The step of the value grid: 1 for a small range, else a tenth of it cut to one significant digit.
std::int64_t GridStep(std::int64_t range) {
  // Under 20 a tenth would be 1 or 0, and a step of 0 would divide by zero in ChartValueRange.
  if (range < 20) return 1;
  std::int64_t step = range / 10;
  if (step < 10) return step;
  // Finds the power of ten of the leading digit, then cuts the rest away: a range of 4700 gives
  // 470, power 100 and step 400. The limit on the power is enough for the widest range of two
  // ints, whose tenth is about 429 million.
  std::int64_t power = 10;
  while (power < 100'000'000 && power * 10 <= step) power *= 10;
  return step / power * power;
}

}  // namespace

Color SeriesColor(const chartSeries_s& series) {
  if (series.side == kSideSoviet) return series.secondColour ? GC_METRIC_SU_2 : GC_METRIC_SU_1;
  return series.secondColour ? GC_METRIC_AX_2 : GC_METRIC_AX_1;
}

ChartRange ChartValueRange(int smallest, int largest) {
  // Works in 64 bits, since the distance between two ints can exceed an int.
  const std::int64_t low = smallest;
  const std::int64_t high = largest;
  const std::int64_t step = GridStep(high - low);
  // The remainder takes the sign of the value, so a negative low is first rounded up, and the
  // extra step brings it below again: -130 with a step of 30 goes to -120, then to -150.
  std::int64_t yMin = low - low % step - step;
  std::int64_t yMax = (high / step + 2) * step;
  // A span of at least 10 gives each of the ten grid rows a label step of 1 or more.
  if (yMax <= yMin + 10) yMax = yMin + 10;
  // Values that are all zero or above get no negative part of the grid; the range slides up with
  // its span unchanged. For 20 to 470 the step is 40, and -40 to 520 becomes 0 to 560.
  if (low >= 0 && yMin < 0) {
    yMax -= yMin;
    yMin = 0;
  }
  constexpr std::int64_t kLow = std::numeric_limits<int>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<int>::max();
  return {static_cast<int>(std::clamp(yMin, kLow, kHigh)), static_cast<int>(std::clamp(yMax, kLow, kHigh))};
}

std::vector<int> TurnDeltas(const std::vector<int>& values) {
  std::vector<int> deltas(values.size(), 0);
  // Written as i + 1 < size so that an empty list ends the loop at once, where size - 1 would
  // wrap.
  for (std::size_t i = 0; i + 1 < values.size(); ++i) {
    deltas[i] = static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{values[i + 1]} - values[i], std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  return deltas;
}

const std::u16string& FormatChartValue(int value) {
  static std::u16string text;
  // Widened before taking the absolute value, because that of the smallest int does not fit an
  // int. The thousands are cut, not rounded: 1999999 shows 1999, grouped, before the "K".
  text = std::abs(std::int64_t{value}) < kUngroupedLimit ? FormatNumberGrouped(value)
                                                         : FormatNumberGrouped(value / 1000) + u"K";
  return text;
}

// Takes every ordered pair, with the label at a staying put and the one at b giving way. Only
// labels at the same turn position are compared.
void SeparateLabels(std::vector<chartLabel_s>& labels) {
  for (std::size_t a = 0; a < labels.size(); ++a) {
    for (std::size_t b = 0; b < labels.size(); ++b) {
      const chartLabel_s& above = labels[a];
      chartLabel_s& other = labels[b];
      if (a == b || other.position != above.position || !RectsOverlap(above.box, other.box)) continue;
      if (other.text == above.text) {
        // The label stays in the list with an empty text, which DrawLabels skips.
        other.box = {};
        other.text.clear();
        continue;
      }
      const int height = other.box.Height();
      // The other label goes to the side it already leans to, 2 pixels clear. Against a box from
      // 100 to 116, one of height 16 at 110 moves to 118, while one at 100 or higher moves up to
      // end at 98.
      if (above.box.top < other.box.top) {
        other.box.top = above.box.bottom + 2;
        other.box.bottom = other.box.top + height;
      } else {
        other.box.bottom = above.box.top - 2;
        other.box.top = other.box.bottom - height;
      }
    }
  }
}

MetricChart::MetricChart(const Rect& rect, std::vector<chartSeries_s> series)
    : rect_(rect), series_(std::move(series)), turn_(gGame.turn) {
  // The options outlast the chart, so one set in a longer game may still be on. Their boxes are
  // missing this early, which would leave no way to switch them off.
  if (turn_ <= kRecentTurns) gChartLastTenTurns = false;
  if (turn_ < 2) gChartTurnDelta = false;
  bool allHidden = true;
  for (std::size_t i = 0; i < series_.size(); ++i) allHidden = allHidden && IsHidden(i);
  // With every series hidden the first is shown again, so a chart that has series does not come up
  // empty.
  if (allHidden) gChartSeriesHidden[0] = false;
  // Replaces this chart's own copies before the value axis is drawn, so that the scale fits the
  // differences.
  if (gChartTurnDelta) {
    for (chartSeries_s& each : series_) each.values = TurnDeltas(each.values);
  }

  scale_ = DrawValueAxis();
  step_ = DrawTurnAxis();
  for (std::size_t i = 0; i < series_.size(); ++i) {
    if (!IsHidden(i)) DrawSeries(series_[i], SeriesColor(series_[i]));
  }
  if (gChartShowValues) {
    // A single series has one label at most for each turn, so there is nothing to move apart.
    if (series_.size() > 1) SeparateLabels(labels_);
    DrawLabels();
  }
  DrawOptionBoxes();
  DrawLegend(rect_.left, rect_.bottom + 50);
}

int MetricChart::ValueY(int value) const { return static_cast<int>(ExactY(value)); }

// Screen rows grow downwards, so yMin_ lies on the rectangle's bottom edge and larger values above
// it. The subtraction is done in double, where it cannot overflow an int.
double MetricChart::ExactY(int value) const { return rect_.bottom - (static_cast<double>(value) - yMin_) * scale_; }

double MetricChart::DrawValueAxis() {
  bool found = false;
  int smallest = 0;
  int largest = 0;
  for (std::size_t i = 0; i < series_.size(); ++i) {
    const std::vector<int>& values = series_[i].values;
    if (IsHidden(i)) continue;
    // The recent view spans eleven values, the current turn and the ten before it. A shorter
    // series has no say in the range, and skipping it keeps the index below from wrapping.
    if (gChartLastTenTurns && values.size() < kRecentTurns + 1) continue;
    const std::size_t scanned = gChartLastTenTurns ? kRecentTurns + 1 : values.size();
    for (std::size_t back = 0; back < scanned; ++back) {
      const int value = values[values.size() - 1 - back];
      smallest = found ? std::min(smallest, value) : value;
      largest = found ? std::max(largest, value) : value;
      found = true;
    }
  }
  // With nothing to show the range is 0 to 10.
  const ChartRange range = ChartValueRange(smallest, largest);
  yMin_ = range.yMin;
  yMax_ = range.yMax;

  // Rounded up, so the ten rows reach yMax_ or pass it: a range of 505 gives labels 51 apart,
  // ending at 510.
  const int labelStep = static_cast<int>(std::ceil((static_cast<double>(yMax_) - yMin_) / kGridRows));
  const int pixelStep = rect_.Height() / kGridRows;
  SelectFont(FONT_NARROW);
  for (int k = 0; k <= kGridRows; ++k) {
    const int y = rect_.bottom - k * pixelStep;
    const std::u16string& text = FormatChartValue(static_cast<int>(std::int64_t{yMin_} + std::int64_t{k} * labelStep));
    AddText(rect_.left - EvenBelow(TextWidth(text)) - 7, y - TextHeight() - 1, text).Color(0xFFFFFFFF);
    AddLine(rect_.left, y, rect_.right, y, kGridColor, 1);
  }
  // Taken from the rounded steps and not from the range itself, so that points agree with the
  // labels beside the grid. Rows of 30 pixels and 51 units give about 0.59 pixels per unit.
  return labelStep > 0 ? (pixelStep * 10.0) / (labelStep * 10.0) : 1.0;
}

int MetricChart::DrawTurnAxis() {
  const int shown = gChartLastTenTurns ? kRecentTurns : turn_;
  // Counts at least ten turns, so a young game does not stretch across the whole width: at turn 3,
  // 600 pixels give 600 / 12 = 50 per turn.
  const int step = rect_.Width() / (std::max(shown, kRecentTurns) + 2);
  const DateForm form = !gChartLastTenTurns && turn_ > kRecentTurns ? DateForm::MonthShortYear : DateForm::Short;
  // The first column has to be the turn that DrawSeries puts at position 1: at turn 30 the recent
  // view starts with turn 20, whose value has index 19.
  int turn = gChartLastTenTurns ? turn_ - kRecentTurns : 1;
  int lastDateEnd = 0;
  // A chart too narrow for its turns has a step of 0, and the loop would not end without the
  // second test.
  for (int x = rect_.left + step; x < rect_.right && step > 0; x += step, ++turn) {
    if (turn == turn_) AddLine(x, rect_.top, x, rect_.bottom, kTurnLineColor, 2);
    // With columns under 20 pixels only turn 1 and every tenth turn get a number. The current
    // turn's line is added before this test, so it is not lost.
    if (turn != 1 && turn % 10 != 0 && !gChartLastTenTurns && step < 20) continue;
    AddLine(x, rect_.top, x, rect_.bottom, kTurnLineColor, 1);
    SelectFont(FONT_NARROW);
    AddText(x, rect_.bottom + 5, u"%d", turn);
    const std::u16string date = FormatGameDate(turn, form);
    const int width = TextWidth(date);
    // A date is left out when it would come within 20 pixels of the last one or run past the right
    // edge.
    if (x > lastDateEnd && x + width <= rect_.right) {
      AddText(x, rect_.bottom + 20, date);
      lastDateEnd = x + width + 20;
    }
  }
  SelectFont(FONT_MEDIUM);
  AddText(rect_.left - 50, rect_.bottom + 10, u"Turns");
  return std::max(step, 1);
}

void MetricChart::DrawSeries(const chartSeries_s& series, Color color) {
  const std::vector<int>& values = series.values;
  const int oldest = gChartLastTenTurns ? turn_ - kRecentTurns - 1 : 0;
  // A label is kept only when it ends clear of the one to its right.
  int labelLimit = rect_.right;
  // Runs from the newest value back, so that where labels are crowded the latest keep theirs.
  for (int i = static_cast<int>(values.size()) - 1; i >= 0 && i >= oldest; --i) {
    const int position = gChartLastTenTurns ? i - turn_ + kRecentTurns + 2 : i + 1;
    const int x = rect_.left + position * step_;
    const double exactY = ExactY(values[i]);
    const int y = static_cast<int>(exactY);
    // Joins the point to its left neighbour. The point at position 1 has none inside the chart,
    // even if an older value exists.
    if (position > 1 && i > 0) AddLine(x, y, rect_.left + (position - 1) * step_, ValueY(values[i - 1]), color, 2);
    if (position % 10 == 0 || position == turn_ || turn_ <= kRecentTurns || gChartLastTenTurns) {
      SelectFont(FONT_NARROW);
      AddLine(x - 2, y, x + 2, y, color, 4);
    }
    if (position % 10 != 0 && turn_ > kRecentTurns && !gChartLastTenTurns && step_ < 10) continue;
    // Measured in the font in use, which is the axis's until the first marker.
    const std::u16string& text = FormatChartValue(values[i]);
    const int left = x - EvenBelow(TextWidth(text)) - 2;
    const int top = static_cast<int>(exactY - 25);
    if (x + 8 >= labelLimit) continue;
    // The label takes its own copy of the text, as the next FormatChartValue call overwrites the
    // shared one.
    labels_.push_back({{left, top, x, top + EvenBelow(TextHeight()) + 2}, text, color, position});
    labelLimit = left;
  }
}

void MetricChart::DrawLabels() {
  SelectFont(FONT_NARROW);
  for (const chartLabel_s& label : labels_) {
    if (label.text.empty()) continue;
    const int middle = label.box.top + label.box.Height() / 2;
    // The backing is a single line through the middle of the box, as thick as the box is high,
    // rounded down to even: 17 gives 16.
    AddLine(label.box.left, middle, label.box.right, middle, kLabelBacking, (2 * (label.box.Height() / 2)) % 256);
    AddText(label.box.left, label.box.top - 1, u"%s", label.text).Color(label.color);
  }
}

void MetricChart::DrawOptionBoxes() {
  SelectFont(FONT_SMALL);
  const int x = rect_.right - 300;
  int y = rect_.bottom + 50;
  // Only an added box moves y on, so those left out in the first turns leave no gap.
  const auto add = [&](int id, bool option, void (*toggle)(), std::u16string_view text) {
    AddBox(id, x, y, option, toggle);
    AddText(x + 30, y, text);
    y += 20;
  };
  add(kShowValuesBoxId, gChartShowValues, OnShowValuesToggle, u"Show Values");
  if (turn_ > kRecentTurns) add(kLastTenTurnsBoxId, gChartLastTenTurns, OnLastTenTurnsToggle, u"Last 10 Turns");
  if (turn_ > 1) add(kTurnDeltaBoxId, gChartTurnDelta, OnTurnDeltaToggle, u"Turn Delta");
}

void MetricChart::DrawLegend(int x, int y) {
  SelectFont(FONT_HEADER);
  for (std::size_t i = 0; i < series_.size(); ++i) {
    const chartSeries_s& series = series_[i];
    // A lone series gets no box, as the constructor would show it again anyway.
    if (series_.size() >= 2) AddBox(kFirstSeriesBoxId + static_cast<int>(i), x, y, !IsHidden(i), OnSeriesToggle);
    const int right = AddText(x + 30, y, series.label).Bounds().right;
    AddLine(right + 10, y + 8, right + 50, y + 8, SeriesColor(series), 4);
    y += 20;
  }
}

}  // namespace qv
