#pragma once

#include "engine/gfx/geometry.h"

// The whole map in miniature, for the weather screen.
namespace qv {

enum class WeatherOverlay { None, Climate, Air, Ground, Road };

// The colour of a climate zone, weather, ground condition or road quality; 0 for none.
Color WeatherOverlayColor(WeatherOverlay overlay, int value);
// Paints the hexes and keeps the picture. An estimate is of the next turn, and is made now if the side has none yet.
void PrepareWeatherMap(WeatherOverlay overlay, bool estimated);
// Where a pressure system's label of that size starts: centred on the system, but moved just enough to lie whole
// within the miniature's frame when the system stands by its edge.
Point FrontLabelOrigin(Point centre, Size label, const Rect& map);
// Draws that picture with the pressure systems and the scenario's limits; `corner` is the screen's.
void DrawWeatherMap(Point corner, bool estimated);

}  // namespace qv
