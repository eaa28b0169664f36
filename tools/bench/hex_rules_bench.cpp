// The questions that every search asks of every hex.
#include <benchmark/benchmark.h>

#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/undo.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// A manned front between the columns 149 and 150, with a stack of three selected behind it.
class MannedFront : public GameTest {
 public:
  MannedFront() {
    AddCostTables();
    AddLand({100, 100}, {149, 199}, kSideAxis);
    AddLand({150, 100}, {199, 199}, kSideSoviet);
    for (int y = 100; y < 200; ++y) {
      AddDivision(kSideAxis, {149, y});
      AddDivision(kSideSoviet, {150, y});
    }
    for (int i = 0; i < 3; ++i) gGame.selectedStack.Add(AddDivision(kSideAxis, {140, 150}), true);
  }

 private:
  void TestBody() override {}
};

// Asks the question of every side of 2,000 hexes astride the front.
template <class Question>
void AskAlongTheFront(benchmark::State& state, Question ask) {
  const MannedFront game;
  for (auto _ : state) {
    for (int x = 140; x < 160; ++x) {
      for (int y = 100; y < 200; ++y) benchmark::DoNotOptimize(SumOverHexsides({x, y}, ask));
    }
  }
  state.SetItemsProcessed(state.iterations() * 2'000 * kDirectionCount);
}

void EnemyZoc(benchmark::State& state) {
  AskAlongTheFront(state, [](const Hexside& edge) { return HexInEnemyZoc(edge.to, kSideAxis); });
}
BENCHMARK(EnemyZoc);

void UnitStepCost(benchmark::State& state) {
  AskAlongTheFront(state, [](const Hexside& edge) {
    return UnitMoveCostFrom(gGame.selectedStack.ids[0], edge.to, true, edge.from);
  });
}
BENCHMARK(UnitStepCost);

void StackStepCost(benchmark::State& state) {
  AskAlongTheFront(state,
                   [](const Hexside& edge) { return StackMoveCost(gGame.selectedStack, edge.to, true, edge.from); });
}
BENCHMARK(StackStepCost);

void UndoSnapshot(benchmark::State& state) {
  const MannedFront game;
  for (auto _ : state) SaveUndoState();
}
BENCHMARK(UndoSnapshot);

}  // namespace
}  // namespace qv
