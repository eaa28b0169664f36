// Bringing a place into view on the map.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Centres the map on the hex; while the computer plays or a phase runs, only when it is out of view. `skipCheck`
// also accepts a hex that is not in play.
void ShowHexOnMap(Hex hex, bool skipCheck = false);
// Scrolls the hex into the middle of the part of the map window that the side panel leaves free.
void CenterMapOnHex(Hex hex);
// The same without the redraw.
void ScrollMapToHex(Hex hex);
// Makes the unit's hex the focus hex and shows it.
void CenterMapOnUnit(UnitId unit);
// Centres the map on the hex unless it is well inside the view.
void EnsureHexVisible(Hex hex);
// The same for the hexes between two corners.
void EnsureAreaVisible(Hex northWest, Hex southEast);
// Marks the selected hex, unless a counter shows the place.
void DrawFocusHexMarker();
// Keeps the view inside the scenario's map. A negative delta leaves no margin for the side panel.
void ClampMapScroll(int delta = 0);
// Times the redraw and sets the scroll step from it. Run once after start-up.
void CalibrateMapScroll();

}  // namespace qv
