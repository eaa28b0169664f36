#pragma once

#include "game/data/weather.h"

namespace qv {

// Whether the front is on its way and brings weather.
inline bool IsFrontActive(const weatherFront_s& front) {
  return front.airMass != kAirMassNone && front.strength > 0 && !front.dead;
}

// Paints the climates' weather and over it that of these fronts, which travel to their waypoints meanwhile.
void PaintFrontWeather(WeatherFronts& fronts);

}  // namespace qv
