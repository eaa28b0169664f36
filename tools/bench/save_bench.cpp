/*
 * Times writing and reading a save of large, varied tables beside zlib. MakeCampaignSizedGame
 * fills the global game with repeatable pseudo-random data, and the helpers from zlib_ratio.h then
 * do the measured work on a file in a temporary folder. The tables must be filled before the
 * helper is called.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "game/data/hex_art.h"
#include "game/data/pilot.h"
#include "game/rules/hex/hex_control.h"
#include "game/save/container.h"
#include "support/game_fixture.h"
#include "support/save_containers.h"
#include "support/temp_game_folder.h"
#include "zlib_ratio.h"

namespace qv {
namespace {

// Tables about as full and as varied as a campaign's.
void MakeCampaignSizedGame() {
  ResetTestGame();
  // A fixed seed gives the same tables in every run, so the times and ratios can be compared
  // between runs.
  std::mt19937 generator(1);
  // The cast to 16 bits holds as long as no limit exceeds 32,768; the largest here is 30,000.
  const auto below = [&](unsigned limit) { return static_cast<std::int16_t>(generator() % limit); };
  for (int x = 1; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      gHexes(x, y).terrain = below(8);
      // About three hexes in four get no river.
      gHexes(x, y).minorRiver = below(4) == 0 ? below(64) : 0;
      gHexArt(x, y).terrCurArtIdx = below(12);
    }
  }
  NoteTerrainChanged();
  for (UnitId id : IdRange(1, 8000)) {
    gUnits[id].name = std::to_string(below(500)) + "th";
    gUnits[id].sup = below(30'000);
    for (int slot = 0; slot < 12; ++slot) gUnits[id].sqd[slot] = {below(1400), below(300), 0, below(20)};
  }
  for (int id : IdRange(1, 30'000)) {
    // Pairs each plane with the pilot of the same number, whose record the next lines fill.
    gPlanes[id] = {.pilot = id, .aircraft = below(400), .group = below(2000)};
    gPilots[id].name = "Pilot " + std::to_string(below(4000));
    gPilots[id].exp = below(100);
  }
  FillEveryBlock();
}

// Tables about as full as a campaign's; the campaign itself is timed beside its start.
void WriteFullGame(benchmark::State& state) {
  const TempGameFolder folder;
  MakeCampaignSizedGame();
  bench::CompareSaveWithZlib(state, folder.path() + "/full.sav");
}
// Manual time means the reported figure is what the helper sets for each iteration, not the whole
// pass through the loop.
BENCHMARK(WriteFullGame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void ReadFullGame(benchmark::State& state) {
  const TempGameFolder folder;
  MakeCampaignSizedGame();
  bench::CompareReadWithZlib(state, folder.path() + "/full.sav");
}
BENCHMARK(ReadFullGame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
