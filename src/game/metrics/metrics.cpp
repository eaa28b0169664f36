/*
 * Holds the game's recorded statistics behind one shared manager and moves their histories to and
 * from a save. Callers name a set and a line by id; Metrics() leads to the set, the set to the
 * line, and an id that is not found reads as 0 or changes nothing. The save block carries no ids,
 * so writing and reading must walk the same sets and lines in the same order and skip the same
 * ones.
 */
#include "game/metrics/metrics.h"

#include <algorithm>
#include <limits>

#include "game/metrics/metric_set.h"
#include "game/save/byte_stream.h"

namespace qv {
namespace {

constexpr std::int32_t kBlockVersion = 2;
constexpr int kLastPossibleTurn = std::numeric_limits<std::int16_t>::max();

BasicMetric* FindLine(MetricSetId setId, int line) {
  MetricSet* set = Metrics().FindSet(setId);
  return set ? set->FindLine(line) : nullptr;
}

// The boxes keep their own history.
bool IsStoredIn(int version, const MetricSet& set, const BasicMetric& line) {
  // A line that is newer than the block takes up no bytes in it: one with sinceVersion 2 is passed
  // over while a version 1 block is read.
  return line.shape != MetricShape::TheaterBox && version >= set.sinceVersion && version >= line.sinceVersion;
}

std::size_t BytesPerTurn(const BasicMetric& line) { return line.ValuesPerTurn() * sizeof(std::int32_t); }

void WriteLine(const BasicMetric& line, ByteWriter& out) {
  out.Write<std::int32_t>(static_cast<std::int32_t>(line.values.size()));
  for (const auto& [turn, values] : line.values) {
    out.Write<std::int32_t>(turn);
    out.WriteBytes(values.data(), BytesPerTurn(line));
  }
}

void ReadLine(BasicMetric& line, ByteReader& in) {
  // The count is read against the size of one entry, the turn number and its values: 4 + 16 = 20
  // bytes for a line with 4 values a turn.
  for (int left = in.ReadCount(sizeof(std::int32_t) + BytesPerTurn(line)); left > 0; --left) {
    const auto turn = in.Read<std::int32_t>();
    // Checked before the map is touched, so that a turn outside 0 to 32767 makes no entry.
    if (turn < 0 || turn > kLastPossibleTurn) return in.Fail();
    in.ReadBytes(line.values[turn].data(), BytesPerTurn(line));
  }
}

}  // namespace

MetricManager& Metrics() {
  static MetricManager manager{.sets = BuildMetricSets()};
  return manager;
}

MetricSet* MetricManager::FindSet(MetricSetId set) {
  const auto found = std::ranges::find(sets, set, &MetricSet::id);
  return found == sets.end() ? nullptr : &*found;
}

void ClearMetricHistories() {
  for (MetricSet& set : Metrics().sets) {
    for (BasicMetric& line : set.lines) line.values.clear();
  }
}

void AddMetricValue(MetricSetId set, int line, int value, int subject) {
  if (BasicMetric* found = FindLine(set, line)) found->AddNow(value, subject);
}

int GetMetricValue(MetricSetId set, int line, int turn, MetricIndex index) {
  const BasicMetric* found = FindLine(set, line);
  return found ? found->ValueAt(turn, index) : 0;
}

void SetMetricValueInAllSets(int line, int turn, int value, MetricIndex index) {
  for (MetricSet& set : Metrics().sets) {
    if (BasicMetric* found = set.FindLine(line)) found->SetAt(turn, value, index);
  }
}

int LastTurnLosses(int line, int turn, int subject) {
  const BasicMetric* found = FindLine(kMetricsLosses, line);
  return found ? found->LastTurnSum(turn, subject) : 0;
}

int SelectMetricSet(MetricSetId set) {
  MetricManager& manager = Metrics();
  if (const MetricSet* found = manager.FindSet(set)) {
    // The chart wants a position, which the distance from the first set gives. Option and line go
    // back to 0 because their old positions belonged to another set.
    manager.selectedSet = static_cast<int>(found - manager.sets.data());
    manager.selectedOption = manager.selectedLine = 0;
  }
  return static_cast<int>(manager.sets.size());
}

void WriteMetricBlock(ByteWriter& out) {
  out.Write<std::int32_t>(kBlockVersion);
  for (const MetricSet& set : Metrics().sets) {
    for (const BasicMetric& line : set.lines) {
      if (IsStoredIn(kBlockVersion, set, line)) WriteLine(line, out);
    }
  }
}

void ReadMetricBlock(ByteReader& in) {
  // Lines that the block's version does not hold would otherwise keep the history of the game
  // before.
  ClearMetricHistories();
  const auto version = in.Read<std::int32_t>();
  for (MetricSet& set : Metrics().sets) {
    for (BasicMetric& line : set.lines) {
      if (IsStoredIn(version, set, line)) ReadLine(line, in);
    }
  }
}

}  // namespace qv
