/*
 * Times text and hex tiles drawn to a headless window of 1920 by 1080, with fonts, textures and
 * tiles used directly rather than through the game's map.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/gfx/box_cache.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "support/headless_window.h"

namespace qv {
namespace {

constexpr int kTileSide = 72;

template <typename Draw>
void ForEachHexOnScreen(int hexWidth, Draw draw) {
  // Odd rows start half a hex to the right: at a width of 20 they begin at x 10. Hexes that
  // overhang the right or bottom edge are drawn too.
  for (int row = 0; row * hexWidth < ScreenHeight(); ++row) {
    for (int x = row % 2 * hexWidth / 2; x < ScreenWidth(); x += hexWidth) draw(x, row * hexWidth);
  }
}

void DrawThreeThousandTexts(benchmark::State& state) {
  const HeadlessWindow window(1920, 1080);
  for ([[maybe_unused]] auto frame : state) {
    ClearBackBuffer(kBlack);
    // Forty columns of 48 and 75 rows of 14 take 1920 by 1050, so each text starts on the screen.
    for (int i = 0; i < 3000; ++i) DrawGlyphText(i % 40 * 48, i / 40 * 14, 0xFFE0D0A0, u"62nd Army");
  }
}
BENCHMARK(DrawThreeThousandTexts)->Unit(benchmark::kMillisecond);

// Three tiles and a translucent tint on every hex, with no cached chunks. The argument is the hex width.
void DrawScreenOfTiles(benchmark::State& state) {
  const HeadlessWindow window(1920, 1080);
  const int hexWidth = int(state.range(0));
  std::vector<int> tiles;
  for (int i = 0; i < 64; ++i) {
    const ScopedDrawTarget target(tiles.emplace_back(CreateBlankTexture(kTileSide, kTileSide)));
    DrawCircle(kTileSide / 2, kTileSide / 2, 20 + i % 16, Rgb(i, 120, 60), nullptr, true);
  }
  BoxCache hexes(BoxKind::Callout);
  // A hex 56 wide gets the natural zoom; one 20 wide gets 20/56 of it.
  const ImageTransform zoomed{.zoom = kNaturalZoom * hexWidth / 56};
  for ([[maybe_unused]] auto frame : state) {
    size_t next = 0;
    ForEachHexOnScreen(hexWidth, [&](int x, int y) {
      // The counter runs on from hex to hex, so neighbours draw different textures, and it
      // restarts with the frame so that frames are alike.
      for (int layer = 0; layer < 3; ++layer) DrawImage(tiles[next++ % tiles.size()], x, y, nullptr, kWhite, zoomed);
      hexes.AddOverlayBatchItem(x, y, hexWidth, hexWidth, 0x40FF0000, nullptr);
    });
  }
}
BENCHMARK(DrawScreenOfTiles)->Arg(10)->Arg(20)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
