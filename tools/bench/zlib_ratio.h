#pragma once

// Writing and reading the game in memory now, against zlib alone on the same bytes. Each iteration times the game and
// then zlib, and the counter "times_zlib" gives how many times as long the game took.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "game/save/container.h"

namespace qv::bench {

using Bytes = std::vector<std::uint8_t>;

inline Bytes Deflate(const Bytes& plain) {
  Bytes packed(compressBound(plain.size()));
  uLongf size = packed.size();
  compress2(packed.data(), &size, plain.data(), plain.size(), Z_BEST_COMPRESSION);
  packed.resize(size);
  return packed;
}

template <class Work>
double Seconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class Game, class Zlib>
void CompareWithZlib(benchmark::State& state, Game game, Zlib zlib) {
  double gameSeconds = 0;
  double zlibSeconds = 0;
  for (auto _ : state) {
    const double seconds = Seconds([&] {
      if (!game()) state.SkipWithError("the file could not be written or read");
    });
    state.SetIterationTime(seconds);
    gameSeconds += seconds;
    zlibSeconds += Seconds(zlib);
  }
  state.counters["times_zlib"] = gameSeconds / zlibSeconds;
}

// At most 1.25 times zlib at level 9.
inline void CompareSaveWithZlib(benchmark::State& state, const std::string& path) {
  const Bytes plain = WriteGameContainer();
  CompareWithZlib(
      state, [&] { return SaveGameFile(path); }, [&] { Deflate(plain); });
}

// At most twice plain inflation.
inline void CompareReadWithZlib(benchmark::State& state, const std::string& path) {
  if (!SaveGameFile(path)) return state.SkipWithError("the game could not be saved");
  Bytes plain = WriteGameContainer();
  const Bytes packed = Deflate(plain);
  CompareWithZlib(
      state, [&] { return ReadGameFileSections(path).has_value(); },
      [&] {
        uLongf size = plain.size();
        uncompress(plain.data(), &size, packed.data(), packed.size());
      });
}

}  // namespace qv::bench
