#pragma once

#include <vector>

#include "engine/gfx/geometry.h"
#include "game/state/map_layers.h"
#include "ui/map/hex_screen_position.h"

// What the map window draws over the terrain, in the order in which it does. Each draws the hexes in view at
// MapOrigin(); whether a layer is switched on is for the caller to know.

namespace qv {

void DrawMapOverlays(OverlayKind kind);
// Whether DrawMapOverlays writes the name and nation of the hex's location, as the editor's CITY mode does where
// no shade before them ends the hex.
bool ShowsCityNation(Hex hex);
// A map text may reach into view from a hex this far outside it.
inline constexpr int kMapTextReach = 10;
void DrawMapTexts(const HexRect& hexes);
// On the screen, the boxes of the texts and region labels that DrawMapTexts draws.
std::vector<Rect> MapTextBoxes(const HexRect& hexes);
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
