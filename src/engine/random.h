#pragma once

#include <cstdint>

namespace qv {

// 0 to n - 1, each equally likely. Gives 0 without a draw when n is 1 or less.
int RandomBelow(int n);
// 1 to n. Gives 0 when n is 0, and 1 when n is negative.
int RandomFromOne(int n);
// The base raised and then lowered by two draws of up to `percent` percent of it, each truncated toward zero.
int VaryByPercent(int base, int percent);

// Restarts the general generator, so that a run can be repeated. Left alone, it seeds itself from the clock.
void SeedRandom(std::uint32_t seed);

// A Mersenne Twister whose sequence can be stored in a saved game and continued.
struct mtState_s {
  static constexpr int kWords = 624;

  std::uint32_t words[kWords] = {};
  std::int32_t next = 0;
  std::int32_t wordsLeft = -1;  // negative until seeded
};
static_assert(sizeof(mtState_s) == 2504);

// The seed's lowest bit does not count.
void MtSeed(mtState_s& state, std::uint32_t seed);
// An unseeded state first seeds itself with a fixed number.
std::uint32_t MtNext(mtState_s& state);
// 0 to n - 1 for a positive n. Always makes one draw.
int MtScaled(mtState_s& state, int n);

}  // namespace qv
