#pragma once

#include <cstdint>
#include <limits>

namespace qv {

// The value as a narrower integer, which stops at its limits rather than wrap.
template <class Integer>
constexpr Integer Saturate(std::int64_t value) {
  constexpr std::int64_t kLowest = std::numeric_limits<Integer>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<Integer>::max();
  return static_cast<Integer>(value < kLowest ? kLowest : value > kHighest ? kHighest : value);
}

}  // namespace qv
