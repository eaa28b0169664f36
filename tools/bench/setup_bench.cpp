/*
 * Measures starting, resuming, saving and reading the campaign, which lives in the game's global
 * state once StartCampaign has run. The three benchmarks that need a save use the same name in the
 * temporary folder, but each writes its own file and removes it after its loop, so none relies on
 * another having run. The two comparisons leave their loops and timing to the helpers in bench.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/files/game_folder.h"
#include "game/save/container.h"
#include "game/save/save_commands.h"
#include "zlib_ratio.h"

// Reading the campaign of the built game folder and setting it up, which should take less than two seconds each, and
// saving and reading it against zlib.

namespace qv {
namespace {

bool StartCampaign() {
  SetGameFolder(QUORVANE_GAME_FOLDER);
  return StartScenario(u"Eastern Front 1941-45");
}

void StartTheCampaign(benchmark::State& state) {
  for (auto _ : state) {
    if (!StartCampaign()) return state.SkipWithError("the game folder has no campaign");
  }
}
// Wall-clock time, because waiting for files is part of what the player sees and CPU time would
// miss it.
BENCHMARK(StartTheCampaign)->Unit(benchmark::kMillisecond)->UseRealTime();

void ResumeTheCampaign(benchmark::State& state) {
  const std::string path = std::filesystem::temp_directory_path() / "quorvane-bench.sav";
  // The save is written once, before the loop, so only resuming is timed.
  if (!StartCampaign() || !SaveGameFile(path))
    return state.SkipWithError("the campaign could not be started and saved");
  for (auto _ : state) ResumeSavedGame(path);
  std::filesystem::remove(path);
}
BENCHMARK(ResumeTheCampaign)->Unit(benchmark::kMillisecond)->UseRealTime();

void SaveTheCampaign(benchmark::State& state) {
  const std::string path = std::filesystem::temp_directory_path() / "quorvane-bench.sav";
  if (!StartCampaign()) return state.SkipWithError("the game folder has no campaign");
  bench::CompareSaveWithZlib(state, path);
  std::filesystem::remove(path);
}
// The helper reports the game's seconds for each iteration by hand; without manual time, zlib's
// share of the loop would be counted too.
BENCHMARK(SaveTheCampaign)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void ReadTheCampaignSave(benchmark::State& state) {
  const std::string path = std::filesystem::temp_directory_path() / "quorvane-bench.sav";
  if (!StartCampaign()) return state.SkipWithError("the game folder has no campaign");
  // Writes the save at this path itself before its loop, so nothing has to be saved here.
  bench::CompareReadWithZlib(state, path);
  std::filesystem::remove(path);
}
BENCHMARK(ReadTheCampaignSave)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
