#pragma once

namespace qv {

// A hex of the map: column and row.
struct e2d_s {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(e2d_s, e2d_s) = default;
};
using Hex = e2d_s;

}  // namespace qv
