#pragma once

#include "engine/gfx/geometry.h"
#include "engine/hex.h"

// The lines and circles that explain the selection, drawn with the counters.

namespace qv {

class MapPainter;

// How far the selected air groups reach.
void DrawAirRangeCircles(const MapPainter& map);
// Where each depot and each unit got most of its freight.
void DrawSupplyLinks(const MapPainter& map);
// From the selected HQ to its units and to its own HQ.
void DrawHqLines(const MapPainter& map);
// The directive being flown.
void DrawAirDirectivePath(const MapPainter& map);
// Those that the rules have left with AddHexPairLine.
void DrawHexPairLines(const MapPainter& map);

// An ellipse of 120 straight segments.
void DrawRangeCircle(const MapPainter& map, Point centre, int radiusX, int radiusY, Color color);
// The rivers and rails that the hex's record holds, whatever its art shows.
void DrawHexsideMarks(const MapPainter& map, Hex hex);

}  // namespace qv
