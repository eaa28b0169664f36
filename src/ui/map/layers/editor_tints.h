#pragma once

#include "engine/gfx/geometry.h"
#include "engine/hex.h"

// How the editor's map tools show what they paint.

namespace qv {

class MapPainter;

// Whether the hex belongs to one of the scenario's off-map sets, and has been given its colour.
bool TintOffMapSet(const MapPainter& map, Hex hex);
// The name and the nation of the hex's city.
void DrawCityNation(const MapPainter& map, Hex hex);
// By the chosen tool: roads, control, nations, regions, sea zones or weather zones.
void TintEditedProperty(const MapPainter& map, Hex hex);
// Each of the eight weather zones in its own colour.
Color WeatherZoneShade(Hex hex);

}  // namespace qv
