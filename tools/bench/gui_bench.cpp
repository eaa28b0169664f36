/*
 * Times a panel of 3,000 texts in two ways, redrawing all windows and invalidating that one
 * window, with the same build function behind both.
 */
#include <benchmark/benchmark.h>

#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "support/gui_driver.h"

namespace qv {
namespace {

void BuildTableOf3000Texts() {
  // Numbers from 100,000 to 102,999 keep each text six digits long.
  for (int cell = 0; cell < 3000; ++cell) AddText(cell % 40 * 48, cell / 40 * 14, u"%d", 100'000 + cell).Color(kWhite);
}

void RedrawScreenOf3000Texts(benchmark::State& state) {
  const HeadlessGui gui(1920, 1080);
  OpenPanel('a', BuildTableOf3000Texts);
  for (auto _ : state) RedrawAllWindows();
}
BENCHMARK(RedrawScreenOf3000Texts)->Unit(benchmark::kMillisecond);

void RebuildScreenOf3000Texts(benchmark::State& state) {
  const HeadlessGui gui(1920, 1080);
  OpenPanel('a', BuildTableOf3000Texts);
  for (auto _ : state) InvalidateWindow('a');
}
BENCHMARK(RebuildScreenOf3000Texts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
