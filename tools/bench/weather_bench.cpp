/*
 * Times SetWeather on a humid map, with every front set up afresh in each iteration so that no
 * week starts from the fronts the last one left.
 */
#include <benchmark/benchmark.h>

#include "game/data/clear.h"
#include "game/data/weather.h"
#include "game/turn/weather/weather.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// All sixteen fronts are large and cross the whole map.
void WeekOfWeather(benchmark::State& state) {
  ResetTestGame();
  for (hexData_s& hex : gHexes) hex.climate = kClimateHumid;
  for (auto _ : state) {
    for (int slot : IdRange(0, kWeatherFrontSlots)) {
      weatherFront_s& front = gWeather.fronts[slot] = {};
      front.airMass = kAirMassPolarMaritime;
      // Spreads the fronts down the map, 22 rows apart: slot 3 lies at 66.
      front.y = front.targetY = 22 * slot;
      front.targetX = kMapColumns;
      front.strength = 120;
    }
    SetWeather();
  }
  ClearGameData();
}
BENCHMARK(WeekOfWeather)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
