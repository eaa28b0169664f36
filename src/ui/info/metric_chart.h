#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/gfx/geometry.h"
#include "game/metrics/metric_set.h"

// The line chart of the statistics screen: a value grid, a turn grid with numbers and dates, one polyline per series
// with markers and value labels, three option boxes and a legend with show boxes.

namespace qv {

// The chart's options, which outlast the screen but not the run.
inline bool gChartShowValues = true;
inline bool gChartLastTenTurns = false;
inline bool gChartTurnDelta = false;
inline std::array<bool, 8> gChartSeriesHidden{};  // by series

// The button ids of the chart's boxes.
inline constexpr int kShowValuesBoxId = 2;
inline constexpr int kLastTenTurnsBoxId = 3;
inline constexpr int kTurnDeltaBoxId = 4;
inline constexpr int kFirstSeriesBoxId = 10;

// A value label over a point.
struct chartLabel_s {
  Rect box;
  std::u16string text;
  Color color = 0;
  int position = 0;  // of the point on the turn axis
};

// The grid's range of values, from the smallest and the largest value shown.
struct ChartRange {
  int yMin = 0;
  int yMax = 0;
};
ChartRange ChartValueRange(int smallest, int largest);

// What each turn adds to the next: value i becomes value i + 1 less value i, and the last 0.
std::vector<int> TurnDeltas(const std::vector<int>& values);

// Grouped, or in thousands followed by "K" from a million on. The text lasts until the next call.
const std::u16string& FormatChartValue(int value);

// Moves apart the labels of a turn that cover each other, and drops those that repeat another's text.
void SeparateLabels(std::vector<chartLabel_s>& labels);

// Adds the chart of the series to the panel being built, within the rectangle.
class MetricChart {
 public:
  MetricChart(const Rect& rect, std::vector<chartSeries_s> series);

 private:
  double DrawValueAxis();
  int DrawTurnAxis();
  void DrawSeries(const chartSeries_s& series, Color color);
  void DrawLabels();
  void DrawOptionBoxes();
  void DrawLegend(int x, int y);
  int ValueY(int value) const;
  double ExactY(int value) const;

  Rect rect_;
  std::vector<chartSeries_s> series_;
  std::vector<chartLabel_s> labels_;
  int yMin_ = 0;
  int yMax_ = 0;
  int turn_ = 0;
  double scale_ = 1;  // pixels per value unit
  int step_ = 1;      // pixels per turn
};

// The colour a series is drawn in.
Color SeriesColor(const chartSeries_s& series);

}  // namespace qv
