#pragma once

#include <cstdint>
#include <string_view>

namespace qv::art {

// Random numbers that are the same on every machine, so that the art is too.
class Dice {
 public:
  explicit Dice(std::string_view subject, int variant = 0) : state_(static_cast<uint64_t>(variant)) {
    for (const char letter : subject) state_ = Next() + static_cast<unsigned char>(letter);
  }

  // From `low` up to, but not including, `high`.
  double Real(double low, double high) { return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1p-53; }
  int Below(int count) { return static_cast<int>(Next() % static_cast<uint64_t>(count)); }

 private:
  // SplitMix64.
  uint64_t Next() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }

  uint64_t state_;
};

}  // namespace qv::art
