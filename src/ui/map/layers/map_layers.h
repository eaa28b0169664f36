#pragma once

#include "game/state/map_layers.h"
#include "ui/map/hex_screen_position.h"

// What the map window draws over the terrain, in the order in which it does. Each draws the hexes in view at
// MapOrigin(); whether a layer is switched on is for the caller to know.

namespace qv {

void DrawMapOverlays(OverlayKind kind);
void DrawMapTexts(const HexRect& hexes);
void DrawVictoryLocations();

// With the range circles and the supply and command lines under them. `showHidden` in the editor.
void DrawMapCounters(bool showHidden);
void DrawCounterLabels();
void DrawTransportMarkers();
void DrawTargetMarker();

void DrawAirBaseSymbols();
void DrawPortSymbols();
void DrawFortAndDelayLayer();
void DrawCaptureDates();
void DrawLogisticsLayer();
void DrawObjectiveMarkers();
void DrawFlakLayer();

void DrawBattleSites();
void DrawRailyardCapacities();
void DrawPortCapacities();
void DrawPlannedPath();
void DrawRailDamageLayer();

void DrawAirBasePlates();
void DrawInterdictionLayer();
void DrawFactorySymbols();

// The strip of equipment pictures at the bottom of the screen.
void DrawHexStripFrame();
void DrawHexStripPictures();

}  // namespace qv
