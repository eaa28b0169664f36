#pragma once

#include "game/data/ids.h"

// A value for each of the two playing sides.

namespace qv {

template <typename T>
struct BothSides {
  T axis{};
  T soviet{};

  // For sides 1 and 2.
  T& operator[](Side side) { return side == 1 ? axis : soviet; }
  const T& operator[](Side side) const { return side == 1 ? axis : soviet; }
};

}  // namespace qv
