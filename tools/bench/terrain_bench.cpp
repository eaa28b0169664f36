/*
 * Times drawing the terrain and loading its art. ShippedMap sets up a headless window, the map,
 * the art and the view, and undoes part of this when it goes, so each benchmark starts from the
 * same state. The drawing benchmarks differ in what they throw away before a frame: nothing, the
 * batches after a scroll, or the painted tiles.
 */
#include <benchmark/benchmark.h>

#include "engine/files/game_folder.h"
#include "engine/gfx/images.h"
#include "engine/hex_grid.h"
#include "scenario/map/load_map.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "ui/map/art/interface_art.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/map/terrain/tile_art.h"
#include "ui/map/zoom.h"

namespace qv {
namespace {

// The shipped map and art on a full screen, seen from central Poland.
class ShippedMap {
 public:
  explicit ShippedMap(int zoom = kZoomNear) {
    SetGameFolder(QUORVANE_GAME_FOLDER);
    ResetTestGame();
    Content content(QUORVANE_CONTENT);
    LoadMap(content);
    LoadInterfaceArt();
    ReloadTerrainArt();
    HexGridSetZoom(gMapGrid, zoom);
    HexGridSetScroll(gMapGrid, kStart, kStart);
  }
  // Resets the grid and the game folder, which are global and would otherwise carry over into the
  // next benchmark.
  ~ShippedMap() {
    gMapGrid = {};
    SetGameFolder({});
  }

  // Moves the view south-east by about 40 pixels, and back to the start now and then.
  static void Scroll(int frame) {
    // Scaled by the zoom so that the step on the screen stays about the same. At kZoomNear, frame
    // 3 moves 120 across and 60 down, frame 39 moves 1560 across, and frame 40 is back at the
    // start.
    const int distance = frame % 40 * 40 * kZoomNear / MapZoom();
    HexGridSetScroll(gMapGrid, kStart + distance, kStart + distance / 2);
    InvalidateTerrainBatches();
  }

 private:
  static constexpr int kStart = 150 * 50;

  HeadlessGui gui_{1920, 1080};
};

void AtEachZoom(benchmark::internal::Benchmark* run) {
  for (const int zoom : {kZoomFarthest, kZoomFar, kZoomMedium, kZoomNear, kZoomNearest}) run->Arg(zoom);
  run->ArgName("zoom")->Unit(benchmark::kMillisecond);
}

void TerrainAtRest(benchmark::State& state) {
  const ShippedMap map(int(state.range(0)));
  // An untimed first frame does the one-off painting, so the loop sees only the cost of repeating
  // it.
  DrawTerrainMap();
  for ([[maybe_unused]] auto frame : state) DrawTerrainMap();
}
BENCHMARK(TerrainAtRest)->Arg(kZoomFarthest)->ArgName("zoom")->Unit(benchmark::kMillisecond);

void TerrainScrolling(benchmark::State& state) {
  const ShippedMap map(int(state.range(0)));
  int frames = 0;
  for ([[maybe_unused]] auto frame : state) {
    ShippedMap::Scroll(frames++);
    DrawTerrainMap();
  }
}
BENCHMARK(TerrainScrolling)->Apply(AtEachZoom);

// As after a zoom step or a jump.
void TerrainPaintedAfresh(benchmark::State& state) {
  const ShippedMap map(int(state.range(0)));
  for ([[maybe_unused]] auto frame : state) {
    // On the clock as well, so the figure covers dropping the tiles and painting them again.
    ClearTerrainTiles();
    DrawTerrainMap();
  }
}
BENCHMARK(TerrainPaintedAfresh)->Apply(AtEachZoom);

void TerrainArtReloaded(benchmark::State& state) {
  const ShippedMap map;
  for ([[maybe_unused]] auto reload : state) ReloadTerrainArt();
}
BENCHMARK(TerrainArtReloaded)->Unit(benchmark::kMillisecond);

void InterfaceArtLoaded(benchmark::State& state) {
  const ShippedMap map;
  for ([[maybe_unused]] auto start : state) {
    // The images are freed first so that every round loads them anew.
    FreeImageTable();
    LoadInterfaceArt();
  }
}
BENCHMARK(InterfaceArtLoaded)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
