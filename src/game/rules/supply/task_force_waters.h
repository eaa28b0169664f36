#pragma once

#include <bitset>
#include <cstddef>

#include "game/data/hex_map.h"
#include "game/data/sides.h"

namespace qv {

// The hexes where HasNavalTaskForceNear(hex, side) holds, found once from the side's task forces rather than by
// looking around every hex asked about: the hexes that hold one, and the neighbours of those at sea on the map. It
// stands for as long as no unit moves.
class TaskForceWaters {
 public:
  explicit TaskForceWaters(Side side);

  bool Near(Hex hex) const { return MapGrid<int>::contains(hex) && near_[IndexOf(hex)]; }

 private:
  static std::size_t IndexOf(Hex hex) { return static_cast<std::size_t>(hex.x * kMapRows + hex.y); }
  void Mark(Hex hex) {
    if (MapGrid<int>::contains(hex)) near_.set(IndexOf(hex));
  }

  std::bitset<MapGrid<int>::size()> near_;
};

}  // namespace qv
