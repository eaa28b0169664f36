#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/ids.h"
#include "game/metrics/metrics.h"

namespace qv {

// Which indexes tell a line's values of one turn apart.
enum class MetricShape {
  kSimple,      // the recording side: 2 values
  kBySide,      // the recording and the subject side: 4
  kPhased,      // the phase and the subject side: 14
  kTheaterBox,  // none: the line reads a box's own history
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
  MetricShape shape = MetricShape::kBySide;
  int sinceVersion = 0;  // of the save block
  std::map<int, TurnValues> values;

  // A recorded value; 0 when there is none.
  int ValueAt(int turn, MetricIndex index) const;
  // Its change since the turn before; 0 unless both are recorded.
  int DeltaAt(int turn, MetricIndex index) const;
  // The sum over the six phases that end with the subject side's logistics of `turn`; 0 unless phased.
  int LastTurnSum(int turn, int subject) const;
  // Stores a value.
  void SetAt(int turn, int value, MetricIndex index);
  // Adds to the value of this turn, side and phase.
  void AddNow(int value, int subject);
  // The curves as the side in play sees them. `option` is a phase row or a theatre box.
  std::vector<chartSeries_s> BuildSeries(int option) const;
};

struct MetricSet {
  MetricSetId id = kMetricsVictoryPoints;
  std::u16string name;
  int sinceVersion = 0;
  std::vector<BasicMetric> lines;

  // Whether this kind of game has no use for the set.
  bool IsHidden() const;
  // The chart's heading for the line at a position.
  std::u16string LineCaption(int option, int line) const;
};

struct MetricManager {
  std::vector<MetricSet> sets;
};

// The seven sets, built on first use. Only their histories change afterwards.
MetricManager& Metrics();

}  // namespace qv
