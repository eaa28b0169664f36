#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/unit.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/turn/turn_machine.h"
#include "support/built_scenarios.h"
#include "support/forces_fixture.h"

namespace qv {
namespace {

constexpr int kFrontColumn = 190;
constexpr int kUnitsPerArmy = 50;
constexpr int kUnitsPerCorps = 5;

// Two armed camps that share the whole map. Each army has a rail line from its side's capital, with two cities on it.
struct War : ForcesTest {
  explicit War(int units) {
    gGame.lastTurn = 250;
    gGame.productionUsage.fill(100);
    AddCostTables();
    AddNations();
    AddLand({1, 0}, {kFrontColumn - 1, kMapRows - 1}, kSideAxis);
    AddLand({kFrontColumn, 0}, {kMapColumns - 1, kMapRows - 1}, kSideSoviet);
    for (Side side : kPlayingSides) AddSide(side, units / 2 / kUnitsPerArmy);
    RebuildHexStacks();
  }

  static Hex Behind(Side side, int depth, int y) {
    return {side == kSideAxis ? kFrontColumn - 1 - depth : kFrontColumn + depth, y};
  }

  static void AddSide(Side side, int armies) {
    const Hex capital = Behind(side, 100, kMapRows / 2);
    // A source counts only while it is linked to another.
    const Hex hinterland = Behind(side, 110, capital.y);
    for (Hex hex : {capital, hinterland}) AddDepot("Source", hex, side, kDepotNationalSource);
    AddRail(capital, hinterland, side);
    const UnitId top = AddHq(side == kSideAxis ? "OKH" : "STAVKA", side, capital, kHqHighCommand);
    for (int army = 0; army < armies; ++army) {
      const int y = 5 + army * (kMapRows - 15) / armies;
      AddRail(capital, Behind(side, 40, y), side);
      AddRail(Behind(side, 40, y), Behind(side, 6, y), side);
      for (int depth : {6, 40}) gCities[AddDepot("Depot", Behind(side, depth, y), side)].pop = 30;
      AddArmy(side, y, top);
    }
  }

  static void AddArmy(Side side, int y, UnitId top) {
    const UnitId army = AddHq("Army", side, Behind(side, 13, y), kHqArmy, top);
    UnitId corps = 0;
    for (int i = 0; i < kUnitsPerArmy - 1; ++i) {
      const Hex hex = Behind(side, i / 4, y + i % 4);
      gHexControl[Behind(side, 15 + i / 4, hex.y)].fortPoints = 150;
      if (i % kUnitsPerCorps == 0) {
        corps = AddHq("Corps", side, hex, kHqCorps, army);
      } else {
        AddInfantryDivision(side, hex, corps);
      }
    }
  }

  void TestBody() override {}
};

// One iteration is one side's phase; the sides take turns.
void LogisticsPhase(benchmark::State& state) {
  const War war(static_cast<int>(state.range(0)));
  for (auto _ : state) EndTurnAtOnce();
}
BENCHMARK(LogisticsPhase)->Arg(4000)->Arg(8000)->Iterations(4)->Unit(benchmark::kMillisecond);

// The opening turns of the campaign, no orders given, with the slowest of the phases.
void CampaignLogisticsPhase(benchmark::State& state) {
  const StartedScenario game(kCampaignScenario);
  double slowest = 0;
  for ([[maybe_unused]] auto phase : state) {
    const auto start = std::chrono::steady_clock::now();
    EndTurnAtOnce();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    slowest = std::max(slowest, took.count());
  }
  state.counters["slowest_ms"] = slowest;
}
BENCHMARK(CampaignLogisticsPhase)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
