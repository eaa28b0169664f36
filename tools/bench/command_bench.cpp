/*
 * Times the leaders' admin checks and the combat values over a made-up army of a given size.
 * Forces builds it once for each run, outside the timed loop, by copying three model units.
 */
#include <benchmark/benchmark.h>

#include "game/data/toe.h"
#include "game/rules/command/command_load.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Corps of four divisions, ten corps to an army.
struct Forces : GameTest {
  explicit Forces(int units) {
    AddLand({1, 0}, {200, 200}, kSideAxis);
    const UnitId army = AddHq("Army", kSideAxis, {1, 1}, kHqArmy);
    const UnitId corps = AddHq("Corps", kSideAxis, {1, 1});
    const UnitId division = AddDivision(kSideAxis, {1, 1});
    // Ids from 50 up leave the low ones to the models and let arithmetic give the chain of
    // command: 57 is a division under corps 55, which answers to army 50.
    for (UnitId id = 50; id < 50 + units; ++id) {
      const bool isArmy = id % 50 == 0;
      const bool isCorps = !isArmy && id % 5 == 0;
      CopyUnit(id, isArmy ? army : isCorps ? corps : division);
      SetUnitHq(id, isArmy ? 0 : isCorps ? id - id % 50 : id - id % 5);
      gUnits[id].x = 1 + id % 200;
      gUnits[id].y = id / 200;
    }
    // The positions above were written straight into the records, so the stacks must be rebuilt
    // afterwards.
    RebuildHexStacks();
  }
  void TestBody() override {}
};

void AdminCheckOfEveryUnit(benchmark::State& state) {
  const Forces forces(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // The loads are refreshed in each round, so their cost is part of the measured time.
    UpdateHqCommandLoads();
    for (UnitId id : CountedUnitIds()) benchmark::DoNotOptimize(LeaderAdminCheck(id));
  }
}
BENCHMARK(AdminCheckOfEveryUnit)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

void CombatValueOfEveryUnit(benchmark::State& state) {
  const Forces forces(static_cast<int>(state.range(0)));
  for (auto _ : state) RecomputeCombatValues();
}
BENCHMARK(CombatValueOfEveryUnit)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
