#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/table.h"

namespace qv {

// The units (or air groups) of one hex, each with a flag. As a selection or an order, a set flag means "takes part".
struct hexUnitList_s {
  static constexpr int kCapacity = 256;

  std::int32_t count = 0;
  std::int32_t x = 0;  // the hex the list was built for
  std::int32_t y = 0;
  Hex target;  // where an order sends the listed units
  Array<std::int32_t, kCapacity> ids{};
  Array<std::int32_t, kCapacity> flags{};

  Hex Position() const { return {x, y}; }
  // `count`, held within the capacity: the lists of the game record come from files.
  int Size() const { return count < 0 ? 0 : count > kCapacity ? kCapacity : count; }
  std::span<const std::int32_t> Ids() const { return {ids.data(), static_cast<std::size_t>(Size())}; }

  // The place of `id` in the list, or -1.
  int IndexOf(int id) const;
  bool Contains(int id) const { return IndexOf(id) >= 0; }
  // False, and nothing added, when the list is full.
  bool Add(int id, bool flag);
  void Clear() { *this = {}; }
};
static_assert(sizeof(hexUnitList_s) == 2068);
static_assert(offsetof(hexUnitList_s, target) == 12);
static_assert(offsetof(hexUnitList_s, ids) == 20);
static_assert(offsetof(hexUnitList_s, flags) == 1044);

}  // namespace qv
