// Move orders, ranges and supply traces on the whole map, with a front down its middle.

#include <benchmark/benchmark.h>

#include "engine/random.h"
#include "game/ai/placement.h"
#include "game/ai/unit_values.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/move/move_order.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Land left of this column is Axis, land from it onwards is Soviet.
constexpr int kFrontColumn = 190;
constexpr int kRow = 200;
constexpr int kOrderLength = 10;
constexpr int kStackSize = 3;

// Derives from the test fixture to use its helpers for building a game. The constructor does all
// the work, and the benchmarks then act on the global game state, so the object must stay alive
// while they run.
class WholeFront : public GameTest {
 public:
  explicit WholeFront(std::int64_t units) {
    AddCostTables();
    AddTerrain();
    for (int y = 0; y < kMapRows; y += 20) {
      // A line on every twentieth row, kRow included. The Axis lines end at column 185 and the
      // Soviet ones begin at 210, so the land around the front has no rail.
      AddRail({1, y}, {kFrontColumn - 5, y}, kSideAxis);
      AddRail({kFrontColumn + 20, y}, {kMapColumns - 1, y}, kSideSoviet);
    }
    for (Side side : kPlayingSides) {
      const int rear = side == kSideAxis ? 1 : kMapColumns - 1;
      // A line down the rear column joins all the rows' lines to the one source at kRow.
      for (int y = 1; y < kMapRows; ++y) AddRail({rear, y - 1}, {rear, y}, side);
      gGame.rearSource[side] = {rear, kRow};
    }
    AddArmies(static_cast<int>(units));
    TraceSupplyNetwork();
  }

  // Selects the three motorized divisions, fresh, on the hex.
  static void SelectStackAt(Hex hex) {
    // Relies on AddArmies adding these three first, as units 1 to 3.
    for (UnitId id = 1; id <= kStackSize; ++id) {
      unit_s& unit = gUnits[id];
      unit.x = hex.x;
      unit.y = hex.y;
      unit.motorized = kMotorizedPermanent;
      // Refilled each time, since the order before it has used up movement.
      unit.move = unit.cur = 50;
    }
    RefreshStaleZoc(kSideAxis);
    ListSideUnitsInHex(hex, kSideAxis, &gGame.selectedStack);
  }

  static void ReturnCorridorToSoviets() {
    // Covers columns 190 to 205 and rows 198 to 202. The order into enemy land ends at column 199,
    // so the hexes it takes lie inside.
    AddLand({kFrontColumn, kRow - 2}, {kFrontColumn + 15, kRow + 2}, kSideSoviet);
  }

 private:
  // The fixture's test body has to be defined before an object of the class can be made; it is not
  // used here.
  void TestBody() override {}

  // The rows of the orders stay clear, and free of other units.
  static bool IsInCorridor(Hex hex) { return hex.y >= kRow - 2 && hex.y <= kRow + 2; }

  static void AddTerrain() {
    // Drawn evenly, so about half the hexes are clear, a third woods and a sixth rough.
    constexpr int kTerrains[] = {kTerrainClear, kTerrainClear, kTerrainClear,
                                 kTerrainWoods, kTerrainWoods, kTerrainRough};
    for (int x = 1; x < kMapColumns; ++x) {
      for (int y = 0; y < kMapRows; ++y) {
        const Hex hex{x, y};
        const int terrain = IsInCorridor(hex) ? kTerrainClear : kTerrains[RandomBelow(6)];
        AddLand(hex, hex, x < kFrontColumn ? kSideAxis : kSideSoviet, terrain);
      }
    }
  }

  static void AddArmies(int units) {
    for (int i = 0; i < kStackSize; ++i) AddDivision(kSideAxis, {});
    const UnitId soviet = AddDivision(kSideSoviet, {});
    // Even numbers copy the first Axis division, odd ones the Soviet one. With 4,000 units,
    // numbers 5 to 4000 add 1,998 to each side.
    for (UnitId id = soviet + 1; id <= units; ++id) {
      const bool axis = id % 2 == 0;
      CopyUnit(id, axis ? 1 : soviet);
      const int depth = RandomBelow(30);
      // Depths of 0 to 29 put the Axis in columns 160 to 189 and the Soviets in 190 to 219.
      gUnits[id].x = axis ? kFrontColumn - 1 - depth : kFrontColumn + depth;
      // Draws the row again until it lies outside the corridor, so no other unit blocks the timed
      // orders.
      do gUnits[id].y = RandomBelow(kMapRows);
      while (IsInCorridor(gUnits[id].hex()));
    }
    // The coordinates were written directly, so the stacks must be rebuilt before anything looks
    // units up by hex.
    RebuildHexStacks();
  }
};

void TimeOrder(benchmark::State& state, Hex start) {
  const WholeFront front(state.range(0));
  const Hex target{start.x + kOrderLength, start.y};
  for (auto _ : state) {
    // Each iteration starts from the same position: land given back, stack returned with full
    // movement, supply traced again, and the path planned last on that state. Only the order
    // itself is timed.
    state.PauseTiming();
    WholeFront::ReturnCorridorToSoviets();
    WholeFront::SelectStackAt(start);
    TraceSupplyNetwork();
    PlanStackMovePath(target);
    gGame.selectedStack.target = target;
    state.ResumeTiming();
    ExecuteMoveOrder();
    // A failed run is left out of the best times, so an order that stops short cannot pass as a
    // fast one.
    if (gUnits[kStackSize].hex() != target) state.SkipWithError("The stack did not arrive");
  }
}

// Runs from column 165 to 175, wholly behind the front and one row beside the rail line on kRow.
void MoveOrderInOwnLand(benchmark::State& state) { TimeOrder(state, {kFrontColumn - 25, kRow + 1}); }
// Starts at column 189, the last Axis one, so all ten hexes entered, 190 to 199, begin as Soviet
// land.
void MoveOrderIntoEnemyLand(benchmark::State& state) { TimeOrder(state, {kFrontColumn - 1, kRow}); }

void StackRange(benchmark::State& state) {
  const WholeFront front(state.range(0));
  const Hex start{kFrontColumn - 25, kRow};
  WholeFront::SelectStackAt(start);
  // The target is the stack's own hex, so no route to a distant hex adds to the time.
  for (auto _ : state) PlanStackMovePath(start);
}

void SupplyTraceOfASide(benchmark::State& state) {
  const WholeFront front(state.range(0));
  for (auto _ : state) TraceDepotNetwork();
}

// Part of every full trace, and of every move order.
void ZoneOfControlRefresh(benchmark::State& state) {
  const WholeFront front(state.range(0));
  for (auto _ : state) RefreshStaleZoc(kSideAxis);
}

// Part of every full trace outside the logistics phase.
void NetworkFloodOfASide(benchmark::State& state) {
  const WholeFront front(state.range(0));
  for (auto _ : state) FloodHexGridFrom({kFrontColumn / 2, kRow}, kSideAxis, 1, 1, true, 999);
}

// Run after every battle.
void PlannersUnitStrengths(benchmark::State& state) {
  const WholeFront front(state.range(0));
  for (auto _ : state) ComputeAIUnitStrengths();
}

void WithArmySizes(benchmark::internal::Benchmark* run) {
  // The smaller size runs first and the argument has no name, both of which the reporter needs to
  // work out times_half for 8000.
  run->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(20);
}

BENCHMARK(MoveOrderInOwnLand)->Apply(WithArmySizes);
BENCHMARK(MoveOrderIntoEnemyLand)->Apply(WithArmySizes);
BENCHMARK(StackRange)->Apply(WithArmySizes);
BENCHMARK(SupplyTraceOfASide)->Apply(WithArmySizes);
BENCHMARK(ZoneOfControlRefresh)->Apply(WithArmySizes);
BENCHMARK(NetworkFloodOfASide)->Apply(WithArmySizes);
BENCHMARK(PlannersUnitStrengths)->Apply(WithArmySizes);

}  // namespace
}  // namespace qv
