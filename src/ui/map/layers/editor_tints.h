#pragma once

#include <string_view>

#include "engine/gfx/geometry.h"
#include "engine/hex.h"

// How the editor's map tools show what they paint.

namespace qv {

class LabelStack;
class MapPainter;

// Whether the hex belongs to one of the scenario's off-map sets, and has been given its colour.
bool TintOffMapSet(const MapPainter& map, Hex hex);
// The name of the hex's city, centred on the hex's marker, and a line lower its nation. Where they would lie on a text
// already in `labels`, both go to the nearest free line (see LabelStack).
inline constexpr int kCityNationLine = 15;
void DrawCityNation(const MapPainter& map, Hex hex, LabelStack& labels);
// The box of both lines, the name's centred on `at`.
Rect CityNationBox(Point at, std::u16string_view name, std::u16string_view nation);
// By the chosen tool: roads, control, nations, regions, sea zones or weather zones.
void TintEditedProperty(const MapPainter& map, Hex hex);
// Each of the eight weather zones in its own colour.
Color WeatherZoneShade(Hex hex);

}  // namespace qv
