/*
 * Times the rebuilding of the hex stacks for units scattered at random over the map.
 */
#include <benchmark/benchmark.h>

#include "engine/random.h"
#include "game/data/clear.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

void RebuildStacks(benchmark::State& state) {
  ResetTestGame();
  // Each unit has type 1, so the list needs entries 0 and 1.
  gObList.resize(2);
  for (UnitId id = 1; id <= state.range(0); ++id) {
    gUnits[id].type = 1;
    gUnits[id].x = RandomFromOne(kMapColumns - 1);
    gUnits[id].y = RandomBelow(kMapRows);
  }
  for (auto _ : state) RebuildHexStacks();
  ClearGameData();
}
BENCHMARK(RebuildStacks)->Arg(4000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
