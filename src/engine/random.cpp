#include "engine/random.h"

#include <chrono>
#include <cstdint>

namespace qv {
namespace {

constexpr int kWords = mtState_s::kWords;
constexpr std::uint32_t kDefaultStreamSeed = 4357;

constinit mtState_s gGeneralGenerator;

void Twist(mtState_s& state) {
  constexpr int kMiddle = 397;
  constexpr std::uint32_t kTopBit = 0x80000000;
  constexpr std::uint32_t kMatrix = 0x9908b0df;
  for (int i = 0; i < kWords; ++i) {
    const std::uint32_t joined = (state.words[i] & kTopBit) | (state.words[(i + 1) % kWords] & ~kTopBit);
    state.words[i] = state.words[(i + kMiddle) % kWords] ^ (joined >> 1) ^ ((joined & 1) != 0 ? kMatrix : 0);
  }
  state.next = 0;
  state.wordsLeft = kWords;
}

std::uint32_t Tempered(std::uint32_t word) {
  word ^= word >> 11;
  word ^= (word << 7) & 0x9d2c5680;
  word ^= (word << 15) & 0xefc60000;
  return word ^ (word >> 18);
}

std::uint32_t ClockSeed() {
  using std::chrono::milliseconds;
  return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch() / milliseconds(1));
}

}  // namespace

void SeedRandom(std::uint32_t seed) {
  std::uint32_t* words = gGeneralGenerator.words;
  words[0] = seed;
  for (std::uint32_t i = 1; i < kWords; ++i) words[i] = 1812433253 * (words[i - 1] ^ (words[i - 1] >> 30)) + i;
  gGeneralGenerator.wordsLeft = 0;
}

// Not std::uniform_int_distribution, whose draws differ from one standard library to the next.
int RandomBelow(int n) {
  if (n <= 1) return 0;
  if (gGeneralGenerator.wordsLeft < 0) SeedRandom(ClockSeed());

  const auto range = static_cast<std::uint32_t>(n);
  while (true) {
    const std::uint64_t scaled = std::uint64_t{MtNext(gGeneralGenerator)} * range;
    // Dropping the lowest 2^32 mod n fractions leaves every result with the same number of draws.
    const auto fraction = static_cast<std::uint32_t>(scaled);
    if (fraction >= range || fraction >= -range % range) return static_cast<int>(scaled >> 32);
  }
}

int RandomFromOne(int n) { return n == 0 ? 0 : RandomBelow(n) + 1; }

// A base typed into a prompt can be any number, so the sum is made in 64 bits and kept to 32.
int VaryByPercent(int base, int percent) {
  const std::int64_t raise = std::int64_t{RandomBelow(percent)} * base / 100;
  const std::int64_t lower = std::int64_t{RandomBelow(percent)} * base / 100;
  return static_cast<int>(base + raise - lower);
}

void MtSeed(mtState_s& state, std::uint32_t seed) {
  state.words[0] = seed | 1;
  for (int i = 1; i < kWords; ++i) state.words[i] = state.words[i - 1] * 69069;
  state.wordsLeft = 0;
}

std::uint32_t MtNext(mtState_s& state) {
  if (state.wordsLeft < 0) MtSeed(state, kDefaultStreamSeed);
  // The index may come from a saved game, so it is checked as well.
  if (state.wordsLeft == 0 || state.next < 0 || state.next >= kWords) Twist(state);
  --state.wordsLeft;
  return Tempered(state.words[state.next++]);
}

int MtScaled(mtState_s& state, int n) {
  return static_cast<int>((std::uint64_t{static_cast<std::uint32_t>(n)} * MtNext(state)) >> 32);
}

}  // namespace qv
