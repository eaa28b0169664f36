#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/ids.h"
#include "game/data/table.h"
#include "game/metrics/metrics.h"

namespace qv {

// Which indexes tell a line's values of one turn apart.
enum class MetricShape {
  Simple,      // the recording side: 2 values
  BySide,      // the recording and the subject side: 4
  Phased,      // the phase and the subject side: 14
  TheaterBox,  // none: the line reads a box's own history
};

// One curve of a chart.
struct chartSeries_s {
  std::vector<int> values;  // from turn 1
  std::u16string label;
  Side side = 0;  // whose colours it is drawn in
  bool secondColour = false;
};

// One statistic, turn by turn.
struct BasicMetric {
  using TurnValues = std::array<std::int32_t, 14>;  // in saved order; the shape says how many are used

  std::u16string name;
  int id = 0;  // unique in its set
  MetricShape shape = MetricShape::BySide;
  int sinceVersion = 0;  // of the save block
  std::map<int, TurnValues> values;

  // How many of a turn's values are used.
  int ValuesPerTurn() const;
  // A recorded value; 0 when there is none.
  int ValueAt(int turn, MetricIndex index) const;
  // Its change since the turn before; 0 unless both are recorded.
  int DeltaAt(int turn, MetricIndex index) const;
  // The sum over the six phases that end with the subject side's logistics of `turn`; 0 unless phased.
  int LastTurnSum(int turn, int subject) const;
  // Stores a value, unless the line has none at that index.
  void SetAt(int turn, int value, MetricIndex index);
  // Adds to the value of this turn, side and phase.
  void AddNow(int value, int subject);
  // The curves as the side in play sees them. `option` is a phase row or a theatre box.
  std::vector<chartSeries_s> BuildSeries(int option) const;
};

// A row that folds open in the chart screen's list: a group of lines, a phase or a theatre box.
struct metricGroup_s {
  std::u16string label;
  std::vector<int> lines;  // positions; empty when it holds them all
  bool open = false;
};

struct MetricSet {
  MetricSetId id = kMetricsVictoryPoints;
  std::u16string name;
  int sinceVersion = 0;  // of the save block
  Vector<BasicMetric> lines;

  // Display state, which outlasts a game and is not saved.
  bool expanded = true;
  Vector<metricGroup_s> groups;  // by option

  // The line of an id; null when there is none.
  BasicMetric* FindLine(int line);
  // Whether this kind of game has no use for the set.
  bool IsHidden() const;
  // Folds a group open or shut.
  void ToggleOption(int option);
  // The chart's heading for the line at a position.
  std::u16string LineCaption(int option, int line) const;
};

struct MetricManager {
  // What the chart screen shows: positions, and the option that the line is drawn with.
  int selectedSet = 0;
  int selectedOption = 0;
  int selectedLine = 0;
  std::vector<MetricSet> sets;

  // The set of an id; null when there is none.
  MetricSet* FindSet(MetricSetId set);
};

// The seven sets, with empty histories.
std::vector<MetricSet> BuildMetricSets();
// The game's own, built on first use.
MetricManager& Metrics();

}  // namespace qv
