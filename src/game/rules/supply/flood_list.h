#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "game/data/hex_map.h"
#include "game/rules/move/open_list.h"
#include "game/rules/supply/flood_rules.h"
#include "platform/large_pages.h"

namespace qv {

// The open list of a flood over the whole map. It gives its hexes in the same order as OpenList, but in constant time:
// there is a stack for each budget from 0 to kFloodBudget.
class FloodList {
 public:
  // Too large to make for each flood: a flood takes the one list that floods share, or one kept for its thread.
  FloodList();

  // Empties and hands out the one list that floods share, for a flood that traces gSupplyTrace. Only one of them runs
  // at a time.
  static FloodList& Begin();
  // Empties the list for a flood that traces `traces`, whose cells it fetches ahead.
  FloodList& Restart(const MapGrid<int>& traces);

  bool Empty() const { return size_ == 0; }
  int Size() const { return size_; }
  bool Full() const { return size_ >= kFloodListCapacity; }

  // The list must not be full.
  void Push(Hex hex, int budget) {
    const int word = budget / kWordBits;
    const std::uint64_t bit = std::uint64_t{1} << budget % kWordBits;
    const Place place = places_[size_++];
    entries_[place] = {static_cast<std::int16_t>(hex.x), static_cast<std::int16_t>(hex.y),
                       (inUse_[word] & bit) != 0 ? tops_[budget] : kNoPlace};
    tops_[budget] = place;
    inUse_[word] |= bit;
    if (word > highestWord_) highestWord_ = word;
  }

  // The list must not be empty. The map's records around the hex that comes next, if any, are fetched while this one
  // is expanded.
  OpenHex Pop() {
    const int budget = HighestBudget();
    const Place place = tops_[budget];
    const Entry& entry = entries_[place];
    tops_[budget] = entry.below;
    inUse_[highestWord_] ^= std::uint64_t{entry.below == kNoPlace} << budget % kWordBits;
    places_[--size_] = place;
    if (!Empty()) {
      // Most often the next one lies below this one in the same stack, and the one after that below it in turn. Its
      // entry is fetched now, as the map's records around the next hex are, or reading it would hold up the next pop.
      const Entry& next = entries_[entry.below != kNoPlace ? entry.below : tops_[HighestBudget()]];
      if (next.below != kNoPlace) __builtin_prefetch(&entries_[next.below]);
      PrefetchAround(next.hex());
    }
    return {entry.hex(), budget};
  }

 private:
  using Place = std::int16_t;

  static constexpr int kWordBits = 64;
  static constexpr Place kNoPlace = -1;

  struct Entry {
    std::int16_t x = 0;
    std::int16_t y = 0;
    Place below = kNoPlace;  // in its stack

    Hex hex() const { return {x, y}; }
  };

  // A flood jumps about along its whole front, and would spend most of its time waiting for the map's records. So
  // those of the next hex are fetched while one is expanded.
  void PrefetchAround(Hex hex) const {
    if (!IsInnerHex(hex)) return;
    PrefetchCellsAround(gHexes, hex);
    PrefetchCellsAround(gHexControl, hex);
    PrefetchCellsAround(*traces_, hex);
  }

  int HighestBudget() {
    while (inUse_[highestWord_] == 0) --highestWord_;
    return (highestWord_ + 1) * kWordBits - 1 - std::countl_zero(inUse_[highestWord_]);
  }

  std::vector<Entry> entries_;
  std::vector<Place> places_;  // From size_ on, the entries that are free.
  // By budget; they count only where the stack is in use. Pushes land all over it, so it lies on large pages.
  alignas(kLargePageSize) std::array<Place, kLargePageSize / sizeof(Place)> tops_;
  static_assert(kLargePageSize / sizeof(Place) > kFloodBudget);
  std::vector<std::uint64_t> inUse_;  // A bit for each budget.
  int highestWord_ = 0;               // No stack above it is in use.
  int size_ = 0;
  const MapGrid<int>* traces_ = &gSupplyTrace;
};

}  // namespace qv
