#pragma once

#include "engine/gfx/geometry.h"
#include "engine/hex.h"
#include "game/state/map_layers.h"

// The shades that the game's state gives a hex. Each painter adds at most one shade of the hex to the overlay.

namespace qv {

class MapPainter;

// The rail damage display shades the side's hexes lightly from a supply trace of 11 move points, darkly beyond 26.
inline constexpr int kDistantSupplyTrace = 11'000;
inline constexpr int kLongSupplyTrace = 25'999;

// The hexes that are not in play: a theatre box's regions, neutral land and all beyond the scenario's limits.
// Whether it painted: the hex then gets no other shade.
bool PaintRegionHex(const MapPainter& map, Hex hex);
// Whether PaintRegionHex would paint the hex.
bool IsRegionShadedHex(Hex hex);
// How the selected stack would get to the hex, or that it cannot.
void PaintMoveOrderHex(const MapPainter& map, Hex hex);
// The shade that it paints; kTransparent for none.
Color MoveOrderShade(Hex hex);
// For the Soviet side the cities with factories that could be moved, for the Axis how well its cities are garrisoned.
void PaintCityStatusHex(const MapPainter& map, Hex hex);
// The shade that it paints; kTransparent for none. The Axis sees its western key cities red without a garrison,
// yellow while it falls short and blue once it is whole.
Color CityStatusShade(Hex hex);
// Measures the western garrisons for the Axis city shades, when they show: once a pass, before its hexes.
void PrepareCityStatusShades();

// The enemy hexes display: the hexes the enemy holds and, in `taken`, the side's hexes that he owns. In the editor
// a hex counts as the enemy's only when he both owns and holds it.
Color FrontShade(Hex hex, Color taken);
// The rail damage display on land: the side's hexes by how far they lie from its supply network, and the enemy's.
Color SupplyShade(Hex hex);

// Whether the map mode or one of the displays may have a shade for the hex.
bool HexShadedInMapMode(Hex hex, OverlayKind kind);
// Whether a construction unit is among the marked units.
bool OrderHasActiveType6Unit();

}  // namespace qv
