/*
 * Times a theater box turn with its metrics, and the lookup of factories, on a campaign filled to
 * a realistic size. Campaign writes units, air groups and factories into the global tables, and
 * both benchmarks work on those.
 */
#include <benchmark/benchmark.h>

#include "game/factory/factory.h"
#include "game/metrics/metrics.h"
#include "game/theatre/box_turn.h"
#include "support/theater_fixture.h"

namespace qv {
namespace {

// 1,500 divisions and 300 air groups in the boxes, and 6,000 factories.
struct Campaign : TheaterTest {
  Campaign() {
    AddResourceElements();
    const AircraftId model = AddAircraft("Fighter");
    const UnitId first = AddDivisionToBox(kBoxItaly);
    for (UnitId id = first + 1; id <= 1500; ++id) {
      // Copies one finished division rather than building each, then spreads the copies over boxes
      // 1 to kBoxGarrison.
      CopyUnit(id, first);
      PutInBox(id, 1 + id % kBoxGarrison);
    }
    for (int i = 0; i < 300; ++i) AddAirGroupToBox(1 + i % kBoxGarrison, model, 5);
    for (thBox_s& box : gTheaterBoxes) box.groundIntensity = box.airIntensity = 2;
    // Fills three slots in each of cities 1 to 2000: i = 7 gives city 3, slot 1.
    for (int i = 0; i < 6000; ++i) SetFactoryProduct(1 + i / 3, i % 3, -model);
  }
  void TestBody() override {}
};

void BoxTurnAndMetrics(benchmark::State& state) {
  const Campaign campaign;
  for (auto _ : state) {
    // Keeps the log from growing from one turn to the next.
    gLog.clear();
    RunTheaterBoxTurn(kSideAxis);
    RecordTurnMetrics();
  }
}
BENCHMARK(BoxTurnAndMetrics)->Iterations(20)->Unit(benchmark::kMillisecond);

void FindEveryFactorySlot(benchmark::State& state) {
  const Campaign campaign;
  for (auto _ : state) {
    for (CityId city : CityIds()) {
      // Keeps the compiler from dropping a lookup whose result is unused.
      for (int slot = 0; slot < kFactorySlots; ++slot) benchmark::DoNotOptimize(FindFactory(city, slot));
    }
  }
}
BENCHMARK(FindEveryFactorySlot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
