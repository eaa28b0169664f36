#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// What the scenario editor paints on a hex. A brush leaves alone the hexes that its value does not suit.

namespace qv {

// The two control values that may be given to whole regions.
inline constexpr int kControlAllied = 5;
inline constexpr int kControlSoviet = 6;

void PaintHexNation(Hex hex, NationId nation);
// A sea region goes on water only, any other on land.
void PaintHexRegion(Hex hex, RegionId region);
// Hands a land hex outside the theatre boxes to a side, with its city and its rail.
void PaintHexControl(Hex hex, int control);
// On water and in ports; zone 0 anywhere.
void PaintHexSeaZone(Hex hex, int zone);

// For kControlAllied and kControlSoviet: one hex outside the theatre boxes, or a region, which then leaves its box.
void SwitchHexControl(Hex hex, int control);
void SwitchRegionControl(RegionId region, int control);

// Makes the mean of the region's hexes its centre; (0, 0) when it has none.
void UpdateRegionCenter(RegionId region);

}  // namespace qv
