// A deliberate attack of three divisions on two, on the whole map and with the display off. It should take 30 ms
// besides the supply trace, however many units stand elsewhere.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/random.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/battlefield_fixture.h"

namespace qv {
namespace {

class LongFront : public BattlefieldTest {
 public:
  explicit LongFront(int units) {
    gGame.mapLimits = {1, 0, kMapColumns, kMapRows};
    AddLand({1, 0}, {kStart.x, kMapRows - 1}, kSideAxis);
    AddLand({kTarget.x, 0}, {kMapColumns - 1, kMapRows - 1}, kSideSoviet);
    attackers = AddDivisions(kSideAxis, kStart, 3);
    const std::vector<UnitId> defenders = AddDivisions(kSideSoviet, kTarget, 2);
    for (Side side : kPlayingSides) {
      for (int i = 0; i < 3; ++i) AddArtilleryRegiment(side, corps[side]);
    }
    for (UnitId id : CountedUnitIds()) fresh_.push_back(gUnits[id]);

    const SidePair<UnitId> models{{AddInfantryDivision(kSideAxis, {}), AddInfantryDivision(kSideSoviet, {})}};
    for (UnitId id = models[kSideSoviet] + 1; id <= units; ++id) AddBystander(id, models[id % 2 + 1]);
    RebuildHexStacks();
  }

  // Puts the units of the battle and their ground back as they were.
  void Restore() const {
    for (UnitId id = 1; const unit_s& unit : fresh_) CopyUnit(id++, unit);
    AddLand(kTarget, kTarget, kSideSoviet);
    RebuildHexStacks();
    TraceSupplyNetwork();
  }

  std::vector<UnitId> attackers;

 private:
  void TestBody() override {}

  static void AddBystander(UnitId id, UnitId model) {
    CopyUnit(id, model);
    unit_s& unit = gUnits[id];
    const int depth = RandomBelow(30);
    unit.x = unit.player == kSideAxis ? kStart.x - depth : kTarget.x + depth;
    do unit.y = RandomBelow(kMapRows);
    while (std::abs(unit.y - kTarget.y) < 5);
  }

  std::vector<unit_s> fresh_;
};

// Without sources the trace floods nothing, which leaves the battle's own cost.
void TimeAttack(benchmark::State& state, bool withSupplySources) {
  const LongFront front(static_cast<int>(state.range(0)));
  if (!withSupplySources) gGame.rearSource.clear();
  for (auto _ : state) {
    state.PauseTiming();
    front.Restore();
    state.ResumeTiming();
    if (LongFront::Attack(front.attackers, AttackKind::Deliberate).IsFree()) state.SkipWithError("No battle");
  }
}

void DeliberateAttack(benchmark::State& state) { TimeAttack(state, false); }
void DeliberateAttackAndSupplyTrace(benchmark::State& state) { TimeAttack(state, true); }

void WithArmySizes(benchmark::internal::Benchmark* run) {
  run->Arg(100)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(20);
}

BENCHMARK(DeliberateAttack)->Apply(WithArmySizes);
BENCHMARK(DeliberateAttackAndSupplyTrace)->Apply(WithArmySizes);

}  // namespace
}  // namespace qv
