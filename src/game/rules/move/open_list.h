#pragma once

#include <algorithm>
#include <array>
#include <bit>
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
// the newest: that decides between equally cheap paths. It acts as a list sorted by rising budget.
//
// A search offers budgets a little below the one it has just taken, so the list keeps a stack for each budget in a
// window that reaches from a little above the first budget pushed to far below it; a stack gives its newest first at
// no cost. The few budgets outside the window wait in a heap, ranked as the stacks are: by budget, then by the order
// of the pushes.
class OpenList {
 public:
  OpenList() { stacked_.reserve(kReservedEntries); }

  bool Empty() const { return size_ == 0; }
  int Size() const { return size_; }

  void Push(Hex hex, int budget) {
    // The window is laid about the first budget, so that one is always stacked.
    if (stacked_.empty()) base_ = std::int64_t{budget} + kHeadroom - kWindow;
    ++size_;
    const std::uint32_t push = pushes_++;
    const std::int64_t offset = budget - base_;
    if (offset < 0 || offset >= kWindow) {
      heap_.push_back({Rank(budget, push), hex});
      std::push_heap(heap_.begin(), heap_.end());
      return;
    }
    const auto place = static_cast<int>(offset);
    const int word = place / kWordBits;
    const std::uint64_t bit = std::uint64_t{1} << place % kWordBits;
    const bool inUse = (inUse_[word] & bit) != 0;
    stacked_.push_back({hex, push, inUse ? tops_[place] : kNoEntry});
    tops_[place] = static_cast<int>(stacked_.size()) - 1;
    counts_[place] = inUse ? counts_[place] + 1 : 1;
    inUse_[word] |= bit;
    highestWord_ = std::max(highestWord_, word);
  }

  // The list must not be empty.
  OpenHex Pop() {
    --size_;
    const int place = HighestPlace();
    if (place < 0 || (!heap_.empty() && heap_.front().rank > Rank(BudgetAt(place), stacked_[tops_[place]].push))) {
      std::pop_heap(heap_.begin(), heap_.end());
      const HeapEntry best = heap_.back();
      heap_.pop_back();
      return {best.hex, best.Budget()};
    }
    const Stacked& entry = stacked_[tops_[place]];
    tops_[place] = entry.below;
    if (--counts_[place] == 0) inUse_[place / kWordBits] &= ~(std::uint64_t{1} << place % kWordBits);
    return {entry.hex, BudgetAt(place)};
  }

  // Whether an entry with this budget would go beyond `lastPlace` in the sorted list, counting from 0.
  bool WouldInsertBeyond(int lastPlace, int budget) const {
    if (Size() <= lastPlace) return false;
    const auto goesBefore = [budget](const HeapEntry& entry) { return entry.Budget() <= budget; };
    int before = static_cast<int>(std::count_if(heap_.begin(), heap_.end(), goesBefore));
    const auto last = static_cast<int>(std::clamp<std::int64_t>(budget - base_, -1, kWindow - 1));
    for (int word = 0; word <= highestWord_ && word * kWordBits <= last; ++word) {
      for (std::uint64_t bits = inUse_[word]; bits != 0; bits &= bits - 1) {
        const int place = word * kWordBits + std::countr_zero(bits);
        if (place <= last) before += counts_[place];
      }
    }
    return before > lastPlace;
  }

 private:
  static constexpr int kWindow = 1024;
  // How far above the first budget the window reaches, for the steps that cost nothing or lead somewhere nearer an
  // aimed search's target.
  static constexpr int kHeadroom = 64;
  static constexpr int kWordBits = 64;
  static constexpr int kAgeBits = 32;
  static constexpr int kNoEntry = -1;
  static constexpr std::size_t kReservedEntries = 512;

  static std::int64_t Rank(int budget, std::uint32_t push) { return (std::int64_t{budget} << kAgeBits) + push; }

  struct HeapEntry {
    std::int64_t rank;  // The budget, with the number of the push below it.
    Hex hex;

    int Budget() const { return static_cast<int>(rank >> kAgeBits); }
    bool operator<(const HeapEntry& other) const { return rank < other.rank; }
  };

  struct Stacked {
    Hex hex;
    std::uint32_t push;
    int below;  // the entry under it in its stack
  };

  int BudgetAt(int place) const { return static_cast<int>(base_ + place); }

  // The place in the window of the highest budget that has a stack; -1 when none has.
  int HighestPlace() {
    while (highestWord_ > 0 && inUse_[highestWord_] == 0) --highestWord_;
    const std::uint64_t bits = inUse_[highestWord_];
    return bits == 0 ? -1 : highestWord_ * kWordBits + kWordBits - 1 - std::countl_zero(bits);
  }

  // The budget at the foot of the window, which may lie below the least of an int when the first budget is near it.
  std::int64_t base_ = 0;
  std::vector<Stacked> stacked_;
  // By place in the window; they count only where the stack is in use.
  std::array<int, kWindow> tops_;
  std::array<int, kWindow> counts_;
  std::array<std::uint64_t, kWindow / kWordBits> inUse_{};
  int highestWord_ = 0;  // no stack above it is in use
  std::vector<HeapEntry> heap_;
  std::uint32_t pushes_ = 0;
  int size_ = 0;
};

}  // namespace qv
