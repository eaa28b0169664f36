// The weekly passes over the order of battle, and the loss of a unit.

#include <benchmark/benchmark.h>

#include "game/log/game_log.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/lifecycle/guards.h"
#include "game/rules/lifecycle/support_units.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_names.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Soviet armies of 15 victorious divisions and 24 support units each.
class RedArmy : public GameTest {
 public:
  explicit RedArmy(int units) {
    gGame.side = kSideSoviet;
    AddLand({100, 0}, {299, 199}, kSideSoviet);
    const UnitId stavka = AddHq("STAVKA", kSideSoviet, {299, 0}, kHqHighCommand);
    const UnitId army = AddHq("Army", kSideSoviet, {299, 1}, kHqArmy, stavka);
    gUnits[army].combatSupport = 20;
    division = AddDivision(kSideSoviet, {299, 2}, army);
    // Set before the copying below, so the copied divisions carry the victories too.
    gUnits[division].won = 20;
    AddToe("Guards Rifle Division", kNationSovietUnion);
    const ToeId guns =
        AddToe("Gun Regiment", kNationSovietUnion, {{AddElement("Gun"), 24}}, kToeTypeArtillery, kToeClassSupport);
    const UnitId support = AddUnit("1st", guns, {}, stavka);
    for (UnitId id = support + 1; id <= units; ++id) {
      // The remainder decides the kind: 80 is an army, 81 to 95 are divisions and 96 to 119
      // support units.
      CopyUnit(id, id % 40 == 0 ? army : id % 40 <= 15 ? division : support);
      gUnits[id].name = OrdinalText(id);
      // Support units were added without a hex and stay off the map; they get a name but no
      // position.
      if (gUnits[id].x == 0) continue;
      // Columns 100 to 298 are used, which leaves 299 to the model units.
      gUnits[id].x = 100 + id % 199;
      gUnits[id].y = id / 199;
    }
    RebuildHexStacks();
  }

  UnitId division;

 private:
  void TestBody() override {}
};

void SupportDistribution(benchmark::State& state) {
  const RedArmy game(state.range(0));
  // The first distribution has the most to move, so it is done before the clock starts and the
  // loop times the repeated pass.
  MoveSupportUnits(kSideSoviet);
  for (auto _ : state) MoveSupportUnits(kSideSoviet);
}
BENCHMARK(SupportDistribution)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

void GuardsRoundAtTheCap(benchmark::State& state) {
  const RedArmy game(state.range(0));
  // An untimed round makes the first promotions, so the loop measures what the pass costs
  // afterwards.
  SovietGuardsPromotions();
  for (auto _ : state) {
    // Keeps the log from growing from round to round.
    gLog.clear();
    SovietGuardsPromotions();
  }
}
BENCHMARK(GuardsRoundAtTheCap)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

void EliminateDivision(benchmark::State& state) {
  const RedArmy game(state.range(0));
  // A copy taken by value before the first loss. Each round puts the division back from it, since
  // the round before has eliminated the unit, and that copying is timed as well.
  const unit_s intact = gUnits[game.division];
  for (auto _ : state) {
    CopyUnit(game.division, intact);
    EliminateUnit(game.division, /*rebuild=*/true);
  }
}
BENCHMARK(EliminateDivision)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
