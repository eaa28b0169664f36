#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qv {

struct SortedRecord {
  std::uint32_t score = 0;
  std::int32_t first = 0;  // the caller's data
  std::int32_t second = 0;
  std::int32_t tieBreak = 0;
};

// A bounded ranking: by falling score, then by rising tie-break.
struct SortedArray {
  int capacity = 0;
  std::vector<SortedRecord> records;
};

// A record goes before its equals. False, changing nothing, when the array is full.
inline bool SortedInsert(SortedArray& array, const SortedRecord& record) {
  if (std::ssize(array.records) >= array.capacity) return false;
  const auto ranksHigher = [](const SortedRecord& a, const SortedRecord& b) {
    return a.score != b.score ? a.score > b.score : a.tieBreak < b.tieBreak;
  };
  array.records.insert(std::ranges::lower_bound(array.records, record, ranksHigher), record);
  return true;
}

}  // namespace qv
