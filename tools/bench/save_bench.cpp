#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <random>

#include "game/data/hex_art.h"
#include "game/data/pilot.h"
#include "game/save/container.h"
#include "support/game_fixture.h"
#include "support/save_containers.h"
#include "support/temp_game_folder.h"

// Each iteration times the game and then zlib alone on the same bytes, and the ratio of the two is reported.

namespace qv {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Tables about as full and as varied as a campaign's.
void MakeCampaignSizedGame() {
  ResetTestGame();
  std::mt19937 generator(1);
  const auto below = [&](unsigned limit) { return static_cast<std::int16_t>(generator() % limit); };
  for (int x = 1; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      gHexes(x, y).terrain = below(8);
      gHexes(x, y).minorRiver = below(4) == 0 ? below(64) : 0;
      gHexArt(x, y).terrCurArtIdx = below(12);
    }
  }
  for (UnitId id : IdRange(1, 8000)) {
    gUnits[id].name = std::to_string(below(500)) + "th";
    gUnits[id].sup = below(30'000);
    for (int slot = 0; slot < 12; ++slot) gUnits[id].sqd[slot] = {below(1400), below(300), 0, below(20)};
  }
  for (int id : IdRange(1, 30'000)) {
    gPlanes[id] = {.pilot = id, .aircraft = below(400), .group = below(2000)};
    gPilots[id].name = "Pilot " + std::to_string(below(4000));
    gPilots[id].exp = below(100);
  }
  FillEveryBlock();
}

Bytes Deflate(const Bytes& plain) {
  Bytes packed(plain.size() / 4);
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

// At most 1.25 times zlib.
void WriteFullGame(benchmark::State& state) {
  const TempGameFolder folder;
  MakeCampaignSizedGame();
  const Bytes plain = WriteGameContainer();
  CompareWithZlib(
      state, [&] { return SaveGameFile(folder.path() + "/full.sav"); }, [&] { Deflate(plain); });
}
BENCHMARK(WriteFullGame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// At most twice zlib.
void ReadFullGame(benchmark::State& state) {
  const TempGameFolder folder;
  const std::string path = folder.path() + "/full.sav";
  MakeCampaignSizedGame();
  SaveGameFile(path);
  Bytes plain = WriteGameContainer();
  const Bytes packed = Deflate(plain);
  CompareWithZlib(
      state, [&] { return ReadGameFileSections(path).has_value(); },
      [&] {
        uLongf size = plain.size();
        uncompress(plain.data(), &size, packed.data(), packed.size());
      });
}
BENCHMARK(ReadFullGame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
