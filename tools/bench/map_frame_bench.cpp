/*
 * Times full redraws of the campaign map at five zooms, after a scroll, after a stack is selected
 * with a planned path, and after a change of zoom. Each benchmark builds its own CampaignMap,
 * which starts the scenario, enlarges the window and centres the view before the timed loop
 * begins. The benchmarks then change the global map state and redraw all windows within the
 * timing.
 */
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "game/data/game_record.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/map_layers.h"
#include "platform/headless.h"
#include "support/built_scenarios.h"
#include "support/headless_app.h"
#include "ui/map/map_focus.h"
#include "ui/map/map_scroll.h"
#include "ui/map/zoom.h"

namespace qv {
namespace {

// The campaign's first turn on a full screen, seen from the middle of the front.
class CampaignMap {
 public:
  explicit CampaignMap(int zoom) {
    app_.StartScenario(kCampaignScenario);
    platform::ScriptResize({1920, 1080});
    app_.RunScript();
    app_.Tick();
    // The resize is scripted and takes effect through RunScript and Tick. Without this check a
    // smaller window would give frame times that look too good.
    if (ScreenWidth() != 1920) throw std::runtime_error("The window kept its size.");
    gGame.mapMode = MapMode::Move;
    for (const UnitId id : CounterDrawList()) {
      if (gUnits[id].player == gGame.side && gUnits[id].motorized && IsCombatUnit(id)) panzers_.push_back(id);
    }
    Zoom(zoom);
  }

  void Zoom(int zoom) const {
    SetMapZoom(zoom);
    CenterMapOnHex(Centre());
    RedrawAllWindows();
  }

  // To and fro by about 40 pixels a frame.
  static void Scroll(int frame) {
    // Frames 0 to 9 go one way and 10 to 19 back, so the 40 iterations add up to no movement. The
    // step is 40 at kZoomNear and 80 at half that zoom.
    const int step = (frame / 10 % 2 == 0 ? 40 : -40) * kZoomNear / MapZoom();
    ScrollMapStep(step, step / 2);
  }

  void SelectStack() const {
    ListSideUnitsInHex(Centre(), gGame.side, &gGame.selectedStack);
    PlanStackMovePath({Centre().x - 3, Centre().y});
    gOverlayKind = OverlayKind::PlannedPath;
  }

 private:
  // The middle entry of panzers_, so the constructor must have found at least one motorized combat
  // unit of the side to move.
  Hex Centre() const { return gUnits[panzers_[panzers_.size() / 2]].hex(); }

  HeadlessApp app_;
  std::vector<UnitId> panzers_;
};

void AtEachZoom(benchmark::internal::Benchmark* run) {
  for (const int zoom : {kZoomFarthest, kZoomFar, kZoomMedium, kZoomNear, kZoomNearest}) run->Arg(zoom);
  run->ArgName("zoom")->Unit(benchmark::kMillisecond)->Iterations(40);
}

void MapFrameScrolling(benchmark::State& state) {
  const CampaignMap map(int(state.range(0)));
  for (int frames = 0; [[maybe_unused]] auto frame : state) {
    CampaignMap::Scroll(frames++);
    RedrawAllWindows();
  }
}
BENCHMARK(MapFrameScrolling)->Apply(AtEachZoom);

// With the stack's range shaded.
void MapFrameAfterSelection(benchmark::State& state) {
  const CampaignMap map(int(state.range(0)));
  for ([[maybe_unused]] auto frame : state) {
    map.SelectStack();
    RedrawAllWindows();
  }
}
BENCHMARK(MapFrameAfterSelection)->Apply(AtEachZoom);

void MapFrameAfterZoomStep(benchmark::State& state) {
  const int zoom = int(state.range(0));
  const CampaignMap map(zoom);
  for ([[maybe_unused]] auto frame : state) {
    // Going to the other zoom, with its own redraw, is preparation and stays out of the time.
    // kZoomNear starts from kZoomNearest, the other zooms start from kZoomNear.
    state.PauseTiming();
    map.Zoom(zoom == kZoomNear ? kZoomNearest : kZoomNear);
    state.ResumeTiming();
    map.Zoom(zoom);
  }
}
BENCHMARK(MapFrameAfterZoomStep)->Apply(AtEachZoom);

}  // namespace
}  // namespace qv
