/*
 * Times what the player's input costs on the campaign map at five zooms: scrolling, selecting a
 * stack, hovering with and without a selection, and stepping the zoom. A further benchmark times
 * the hex description alone for the campaign's places. The constructor of CampaignMap starts the
 * scenario and centres the view on a fast Axis unit, and its home hex then anchors the clicks and
 * hovers. Input is passed straight to the map panel's handlers, with the pointer in gInput set to
 * match. The unnamed namespace keeps this CampaignMap apart from the class of the same name in
 * map_frame_bench.cpp.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/windows.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/state/selection.h"
#include "support/built_scenarios.h"
#include "support/headless_app.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/hover/hex_info.h"
#include "ui/map/map_focus.h"
#include "ui/map/map_scroll.h"
#include "ui/map/map_window.h"
#include "ui/map/zoom.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

// The campaign on a full screen, seen from the fastest Axis unit. Each benchmark times an input and its frame.
class CampaignMap {
 public:
  explicit CampaignMap(const benchmark::State& state) {
    app_.StartScenario(kCampaignScenario);
    platform::ScriptResize({1920, 1080});
    app_.RunScript();
    gGame.mapMode = MapMode::Move;
    // Units of the other side and units with an hq other than 0 rank as 0, so they lose to any
    // Axis unit with movement left. On a tie the first in the draw list wins.
    const auto speed = [](UnitId id) {
      return gUnits[id].player == kSideAxis && gUnits[id].hq == 0 ? gUnits[id].cur : 0;
    };
    home = gUnits[std::ranges::max(CounterDrawList(), {}, speed)].hex();
    SetMapZoom(int(state.range(0)));
    CenterMapOnHex(home);
  }

  // Also moves the global pointer, so that code which reads gInput and code which gets the point
  // as arguments see the same place. The offset is added to y alone.
  static Point PointAt(Hex hex) { return gInput.pointer = {HexCentre(hex).x, HexCentre(hex).y + kMapTopOffset}; }

  void Select() const {
    const Point point = PointAt(home);
    // Set anew on each call, so that every iteration of MapSelection delivers a whole click and
    // not just a pointer position.
    gInput.leftClickPending = true;
    MapPanelClick(0, point.x, point.y);
  }

  Hex home;

 private:
  HeadlessApp app_;
};

void AtEachZoom(benchmark::internal::Benchmark* run) {
  for (const int zoom : {kZoomFarthest, kZoomFar, kZoomMedium, kZoomNear, kZoomNearest}) run->Arg(zoom);
  run->ArgName("zoom")->Iterations(40)->Unit(benchmark::kMillisecond);
}

void MapScrolling(benchmark::State& state) {
  const CampaignMap map(state);
  // Worked out once, as the zoom stays the same during the run: 40 at kZoomNear, 80 at half that
  // zoom.
  const int fortyPixels = 40 * kZoomNear / MapZoom();
  int frames = 0;
  for ([[maybe_unused]] auto frame : state) {
    // Twenty frames one way and twenty back, which matches the 40 iterations set in AtEachZoom.
    ScrollMapStep(frames++ % 40 < 20 ? fortyPixels : -fortyPixels, 0);
    RedrawAllWindows();
  }
}
BENCHMARK(MapScrolling)->Apply(AtEachZoom);

void MapSelection(benchmark::State& state) {
  const CampaignMap map(state);
  for ([[maybe_unused]] auto frame : state) {
    map.Select();
    RedrawAllWindows();
  }
}
BENCHMARK(MapSelection)->Apply(AtEachZoom);

// Nothing selected: the description of each hex and the pictures of its units.
void MapHover(benchmark::State& state) {
  const CampaignMap map(state);
  int frames = 0;
  for ([[maybe_unused]] auto frame : state) {
    // Walks from the home hex to nine hexes left of it and starts again, so that two frames in a
    // row never hover over the same hex.
    const Point point = CampaignMap::PointAt({map.home.x - frames++ % 10, map.home.y});
    MapPanelInput(0, point.x, point.y);
    RedrawAllWindows();
  }
}
BENCHMARK(MapHover)->Apply(AtEachZoom);

// The description alone, over every place of the campaign, with the longest that one of them took.
void DescribePlaces(benchmark::State& state) {
  const CampaignMap map(state);
  double slowest = 0;
  int places = 0;
  for ([[maybe_unused]] auto pass : state) {
    // Reset in each pass, so the counter gives the places of one pass and not of all three. The
    // slowest time does span the passes.
    places = 0;
    for (CityId id : CityIds()) {
      const Hex hex = gCities[id].hex();
      if (hex.x < 1 || !gGame.mapLimits.Contains(hex.x, hex.y)) continue;
      // The benchmark itself times a whole pass, so a single description needs its own clock.
      const auto start = std::chrono::steady_clock::now();
      BuildHexInfoSections(hex);
      slowest = std::max(slowest,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      ++places;
    }
  }
  state.counters["places"] = places;
  state.counters["slowest_ms"] = slowest;
}
BENCHMARK(DescribePlaces)->Arg(kZoomNear)->ArgName("zoom")->Iterations(3)->Unit(benchmark::kMillisecond);

void MapHoverWithPath(benchmark::State& state) {
  const CampaignMap map(state);
  // Selected once before the loop, where the timer is not yet running, so the figure holds the
  // hover and its frame without the click.
  map.Select();
  int frames = 0;
  for ([[maybe_unused]] auto frame : state) {
    const Point point = CampaignMap::PointAt({map.home.x - frames++ % 10, map.home.y});
    MapPanelInput(0, point.x, point.y);
    RedrawAllWindows();
  }
}
BENCHMARK(MapHoverWithPath)->Apply(AtEachZoom);

// To the zoom, from the one next to it.
void MapZoomStep(benchmark::State& state) {
  const CampaignMap map(state);
  // At kZoomNearest the untimed step goes out and the timed one comes back in. At the other zooms
  // it is the reverse, so each timed step ends at the zoom in the benchmark's name.
  const bool inwards = MapZoom() == kZoomNearest;
  gSelectedHex = map.home;
  for ([[maybe_unused]] auto frame : state) {
    state.PauseTiming();
    inwards ? ZoomMapOut(1) : ZoomMapIn(1);
    state.ResumeTiming();
    inwards ? ZoomMapIn(1) : ZoomMapOut(1);
  }
}
BENCHMARK(MapZoomStep)->Apply(AtEachZoom);

}  // namespace
}  // namespace qv
