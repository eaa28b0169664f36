// The weather lies on every hex of whole regions, so it is a light texture and not a symbol.
#include "art/content.h"
#include "art/families.h"
#include "art/output.h"
#include "art/tiles/tile.h"

namespace qv::art {
namespace {

// All streaks join one path and are stroked once. `length` is a streak's height: 5 gives ends at
// (1, -2.5) and (-1, 2.5) from its middle, so it leans to the right at the top.
void PaintRain(Canvas& canvas, double spacing, double length) {
  Dice dice("rain");
  for (const Point at : Scatter(dice, spacing, 0.85))
    canvas.Line(at + Point{0.2, -0.5} * length, at - Point{0.2, -0.5} * length);
  canvas.Stroke(Tone("rain"), 0.9);
}

void PaintSnow(Canvas& canvas, double spacing) {
  Dice dice("snow");
  // The places are drawn from the dice before the radii, so another spacing also changes the sizes
  // of the flakes.
  for (const Point at : Scatter(dice, spacing, 0.85)) canvas.Circle(at, dice.Real(0.9, 1.4));
  canvas.FillOutlined(Tone("snowflake"), Tone("snowflake.rim"), 0.6);
}

void PaintOvercast(Canvas& canvas) { canvas.Polygon(HexOutline()).Fill(Tone("rain.cloud")); }

void SaveWeather(const std::string& name, const std::function<void(Canvas&)>& paint) {
  Save(Tile(paint), "Tiles/WEATHER/WT_" + name + ".tga");
}

}  // namespace

void DrawWeatherTiles() {
  SaveWeather("RAIN", [](Canvas& tile) { PaintRain(tile, 21, 5); });
  SaveWeather("H_RAIN", [](Canvas& tile) {
    // The cloud fills the whole hex, so it has to come before the streaks or it would tint them.
    PaintOvercast(tile);
    PaintRain(tile, 13, 7);
  });
  SaveWeather("COLD", [](Canvas& tile) { tile.Icon("ac_unit", {0, -23}, 9).Fill(Tone("frost")); });
  SaveWeather("SNOWFALL", [](Canvas& tile) { PaintSnow(tile, 18); });
  SaveWeather("BLIZZARD", [](Canvas& tile) {
    PaintOvercast(tile);
    tile.Path("M-20 -8q12 1 22 -6M-6 8q14 1 26 -7M-14 20q10 1 18 -4").Stroke(Tone("frost"), 0.9);
    PaintSnow(tile, 12);
  });
}

}  // namespace qv::art
