/*
 * Turns a metric line into the series that a chart draws, one value per turn from turn 1.
 * BuildSeries picks a builder by the line's shape; most read the line's own stored values, while a
 * theatre box line is read from the box's history through the matching BoxFigure. Side numbers
 * start at 1 and the stored indices at 0, hence the subtractions of 1.
 */
#include <algorithm>

#include "engine/text/format.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/stat_counters.h"
#include "game/metrics/box_figures.h"
#include "game/metrics/metric_set.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

constexpr int kPhasesPerSide = 3;
constexpr Array<std::u16string_view, kStatSlots> kPhaseLabels = {
    u"Total", u"Axis Logistics", u"Axis Air", u"Axis Action", u"Soviet Logistics", u"Soviet Air", u"Soviet Action"};

// Each side sees what was recorded at the start of its own turns.
std::vector<int> ValuesToDate(const BasicMetric& line, int subject, int phase) {
  // Place 0 holds turn 1. A turn without a record gives 0 and is not skipped, so the places stay
  // in step with the turns.
  std::vector<int> values;
  for (int turn = 1; turn <= gGame.turn; ++turn) values.push_back(line.ValueAt(turn, {gGame.side - 1, subject, phase}));
  return values;
}

chartSeries_s SideSeries(const BasicMetric& line, Side side) {
  return {ValuesToDate(line, side - 1, 0), Format(u"%s : %s", line.name, gSideNames[side]), side};
}

chartSeries_s PhaseSeries(const BasicMetric& line, Side side, int phase) {
  return {ValuesToDate(line, side - 1, phase),
          Format(u"%s : %s : %s", kPhaseLabels.get(phase), line.name, gSideNames[side]), side, phase > kPhasesPerSide};
}

// Row 0, or a negative one, gives the total for each side, two series in all. A higher row stands
// for a phase in both halves of the turn: row 2 gives phases 2 and 5, Axis Air and Soviet Air, for
// each side, so four series.
std::vector<chartSeries_s> PhasedSeries(const BasicMetric& line, int row) {
  std::vector<chartSeries_s> series;
  for (Side side : kPlayingSides) {
    series.push_back(PhaseSeries(line, side, std::max(row, 0)));
    if (row > 0) series.push_back(PhaseSeries(line, side, row + kPhasesPerSide));
  }
  return series;
}

// It ends with the box's last record, and is 0 before the box became active.
chartSeries_s BoxSeries(const BasicMetric& line, BoxId id) {
  const thBox_s& box = gTheaterBoxes.get(id);
  const auto figure = std::ranges::find(BoxFigures(), line.id, &BoxFigure::line);
  std::vector<int> values;
  for (const thBoxHistory_s& record : box.history) {
    if (record.turn < 1 || record.turn > gGame.turn) continue;
    // Growing the list fills skipped turns with 0: records for turns 3 and 5 give 0, 0, a value,
    // 0, a value. It never shrinks, so the records need not come in order of turn.
    if (std::ssize(values) < record.turn) values.resize(record.turn);
    if (figure != BoxFigures().end()) values[record.turn - 1] = figure->of(record);
  }
  return {values, Format(u"%s : %s", line.name, box.name), gGame.side};
}

}  // namespace

// The option is the phase row for a phased line and the box id for a theatre box line; the other
// shapes ignore it.
std::vector<chartSeries_s> BasicMetric::BuildSeries(int option) const {
  switch (shape) {
    case MetricShape::Simple: return {{ValuesToDate(*this, 0, 0), name, gGame.side}};
    case MetricShape::BySide: return {SideSeries(*this, kSideAxis), SideSeries(*this, kSideSoviet)};
    case MetricShape::Phased: return PhasedSeries(*this, option);
    case MetricShape::TheaterBox: return {BoxSeries(*this, option)};
  }
  return {};
}

}  // namespace qv
