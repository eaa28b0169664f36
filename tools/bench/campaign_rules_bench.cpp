// The rules that a move, a battle or a turn runs over the whole campaign, as it stands at its start.

#include <benchmark/benchmark.h>

#include "engine/files/game_folder.h"
#include "game/data/unit.h"
#include "game/rules/command/command_load.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/save/save_commands.h"

namespace qv {
namespace {

bool StartCampaign() {
  SetGameFolder(QUORVANE_GAME_FOLDER);
  return StartScenario(u"Eastern Front 1941-45");
}

// What a move order runs when it has taken a hex.
void CampaignSupplyTrace(benchmark::State& state) {
  if (!StartCampaign()) return state.SkipWithError("the game folder has no campaign");
  for (auto _ : state) TraceSupplyNetwork();
}
BENCHMARK(CampaignSupplyTrace)->Iterations(20)->Unit(benchmark::kMillisecond);

void CampaignAdminCheckOfEveryUnit(benchmark::State& state) {
  if (!StartCampaign()) return state.SkipWithError("the game folder has no campaign");
  for (auto _ : state) {
    UpdateHqCommandLoads();
    for (UnitId id : CountedUnitIds()) benchmark::DoNotOptimize(LeaderAdminCheck(id));
  }
}
BENCHMARK(CampaignAdminCheckOfEveryUnit)->Unit(benchmark::kMillisecond);

void CampaignRebuildStacks(benchmark::State& state) {
  if (!StartCampaign()) return state.SkipWithError("the game folder has no campaign");
  for (auto _ : state) RebuildHexStacks();
}
BENCHMARK(CampaignRebuildStacks)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
