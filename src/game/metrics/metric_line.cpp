/*
 * Stores and reads the values of a metric line, kept per turn as a flat row. PlaceOf turns
 * recorder, subject and phase into a place in that row according to the line's shape, and the
 * readers and writers shown here all rely on it. Theatre box lines have no places: they read as 0
 * and writes to them are dropped.
 */
#include "engine/saturate.h"
#include "game/data/game_record.h"
#include "game/data/stat_counters.h"
#include "game/metrics/metric_set.h"

namespace qv {
namespace {

constexpr int kSubjects = 2;

bool IsSideIndex(int index) { return index == 0 || index == 1; }

// The place among a turn's values; -1 when there is none. An index that the shape lacks is ignored.
int PlaceOf(MetricShape shape, MetricIndex index) {
  switch (shape) {
    // By side, recorder 1 with subject 0 is place 2. Phased lines leave the recorder out, so both
    // sides share one set of values: phase 4 with subject 1 is place 9.
    case MetricShape::Simple: return IsSideIndex(index.recorder) ? index.recorder : -1;
    case MetricShape::BySide:
      return IsSideIndex(index.recorder) && IsSideIndex(index.subject) ? index.recorder * kSubjects + index.subject
                                                                       : -1;
    case MetricShape::Phased:
      if (index.phase < 0 || index.phase >= kStatSlots || !IsSideIndex(index.subject)) return -1;
      return index.phase * kSubjects + index.subject;
    case MetricShape::TheaterBox: break;
  }
  return -1;
}

}  // namespace

// Must stay above every place that PlaceOf can return; the highest are 1, 3 and 13 for the first
// three shapes.
int BasicMetric::ValuesPerTurn() const {
  switch (shape) {
    case MetricShape::Simple: return kSubjects;
    case MetricShape::BySide: return kSubjects * kSubjects;
    case MetricShape::Phased: return kStatSlots * kSubjects;
    case MetricShape::TheaterBox: break;
  }
  return 0;
}

int BasicMetric::ValueAt(int turn, MetricIndex index) const {
  const auto entry = values.find(turn);
  const int place = PlaceOf(shape, index);
  return entry == values.end() || place < 0 ? 0 : entry->second[place];
}

int BasicMetric::DeltaAt(int turn, MetricIndex index) const {
  // Without both turns there is no change to report; otherwise the first recorded turn would show
  // its whole value as a rise.
  if (!values.contains(turn) || !values.contains(turn - 1)) return 0;
  return Saturate<int>(std::int64_t{ValueAt(turn, index)} - ValueAt(turn - 1, index));
}

// Adds up the six phases that end with the subject's own logistics phase in the given turn. For
// subject 1 in turn 5 these are phases 1 to 4 of turn 5 and phases 5 and 6 of turn 4. Slot 0 is
// left out because it holds the total, and turns before the first add nothing.
int BasicMetric::LastTurnSum(int turn, int subject) const {
  if (shape != MetricShape::Phased) return 0;
  const int ownLogistics = subject == 0 ? 1 : 4;
  std::int64_t sum = 0;
  for (int phase = 1; phase < kStatSlots; ++phase) {
    const int when = phase <= ownLogistics ? turn : turn - 1;
    if (when >= 1) sum += ValueAt(when, {.subject = subject, .phase = phase});
  }
  return Saturate<int>(sum);
}

void BasicMetric::SetAt(int turn, int value, MetricIndex index) {
  // PlaceOf ignores an index that the shape lacks, so without these two tests such a value would
  // overwrite the one at index 0.
  if (shape != MetricShape::Phased && index.phase > 0) return;
  if (shape == MetricShape::Simple && index.subject > 0) return;
  if (const int place = PlaceOf(shape, index); place >= 0) values[turn][place] = value;
}

void BasicMetric::AddNow(int value, int subject) {
  const int place = PlaceOf(shape, {gGame.side - 1, subject, CurrentStatSlot()});
  if (place < 0) return;
  std::int32_t& stored = values[gGame.turn][place];
  // The sum is made in 64 bits, so it cannot overflow before it is narrowed.
  stored = Saturate<std::int32_t>(std::int64_t{stored} + value);
}

}  // namespace qv
