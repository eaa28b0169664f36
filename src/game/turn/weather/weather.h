#pragma once

#include "engine/hex.h"

// The weekly weather and the ground conditions that follow from it.

namespace qv {

enum class WeatherUpdate {
  Advance,  // a week passes
  Redraw,   // only repaint the sky from the fronts, as the moving side forecasts them
};

// The ground condition that the editor shows everywhere while it paints hexes; none when negative.
inline int gEditorGroundCondition = -1;

// Moves the fronts and paints the weather; when a week passes, mud, snow and river ice follow it.
void SetWeather(WeatherUpdate update = WeatherUpdate::Advance);
// Moves, ends and renews the fronts, then paints their weather.
void AdvanceWeatherFronts(WeatherUpdate update);
// Gives every hex its climate's weather for the date, changed by the fronts that pass over it.
void PaintFrontWeather();
// Whether this month belongs to a mild or a harsh winter: kWinter...
int CurrentWinterType();

// The ground condition that the hex's mud and snow make, from clear to heavy snow. It is cached in the hex.
int HexGroundCondition(Hex hex);

}  // namespace qv
