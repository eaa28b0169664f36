#pragma once

#include <string_view>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// How well a hex defends: fort level + 1 + a bonus for terrain or city, and for its rivers if asked.
int HexDefenceValue(Hex hex, bool withRiver = false);
// The fort level of a unit's hex.
int UnitHexFortLevel(UnitId unit);
// Whether a land hex has no land next to it.
bool IsIsolatedLandHex(Hex hex);
// The planning zone of a hex; 0 for water.
int HexZoneCode(Hex hex);
// Whether a map region has exactly this name.
bool MapRegionNameEquals(RegionId region, std::string_view name);
// Whether a hex lies in the region of that name.
bool IsHexInRegion(Hex hex, std::string_view name);
// Whether the computer keeps the units of the side to move out of a hex. A yes holds for the rest of the turn.
bool IsAIRestrictedHex(Hex hex);
bool IsAIRestrictedHexIfEnabled(Hex hex);
// Whether a hex that is not closed so has a closed neighbour.
bool BordersAIRestrictedHex(Hex hex);
// Whether that holds for a hex or a neighbour, or a neighbour is off the map.
bool IsNearAIRestrictedHex(Hex hex);
// Whether a hex lies in the box into which no unit is relocated.
bool IsInAIExcludedBox(Hex hex);
// Gives a side the water next to its ports, traces supply anew, and lets its isolated units live off their pockets.
void MarkPortWaterControl(Side side);

}  // namespace qv
