#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/hex.h"

namespace qv {

// A hex that a search has reached, with the budget that it has left there.
struct OpenHex {
  Hex hex;
  int budget = 0;
};

// The hexes that a best-first search has yet to expand. The largest budget is taken first and, among equal budgets,
// the newest: that decides between equally cheap paths. It acts as a list sorted by rising budget, but is a heap.
class OpenList {
 public:
  bool Empty() const { return heap_.empty(); }
  int Size() const { return static_cast<int>(heap_.size()); }

  void Push(Hex hex, int budget) {
    heap_.push_back({(std::int64_t{budget} << kAgeBits) + pushes_++, hex});
    std::push_heap(heap_.begin(), heap_.end());
  }

  // The list must not be empty.
  OpenHex Pop() {
    std::pop_heap(heap_.begin(), heap_.end());
    const Entry best = heap_.back();
    heap_.pop_back();
    return {best.hex, best.Budget()};
  }

  // Whether an entry with this budget would go beyond `lastPlace` in the sorted list, counting from 0.
  bool WouldInsertBeyond(int lastPlace, int budget) const {
    if (Size() <= lastPlace) return false;
    const auto goesBefore = [budget](const Entry& entry) { return entry.Budget() <= budget; };
    return std::count_if(heap_.begin(), heap_.end(), goesBefore) > lastPlace;
  }

 private:
  static constexpr int kAgeBits = 32;

  struct Entry {
    std::int64_t rank;  // The budget, with the number of the push below it.
    Hex hex;

    int Budget() const { return static_cast<int>(rank >> kAgeBits); }
    bool operator<(const Entry& other) const { return rank < other.rank; }
  };

  std::vector<Entry> heap_;
  std::uint32_t pushes_ = 0;
};

}  // namespace qv
