#pragma once

#include "game/data/ids.h"

// How strongly each side can bear on each hex this turn (gAIInfluence): every unit's strength spread over the hexes
// that it could reach, weaker the farther it must go.
namespace qv {

// Which units spread in BuildInfluenceMaps: both sides (0), or only the side given.
inline constexpr Side kBothSides = 0;

// Rebuilds gAIInfluence for `side` to move. `front` 0 spreads all own units, else only those of that front record's
// HQ. When only one side spreads, the other's layer holds, wherever that side reaches, the real strength around the
// hex (HexAreaStrength x 100).
void BuildInfluenceMaps(Side side, int front, Side which);
// Values every unit afresh and then rebuilds the maps.
void RefreshAIStrengthAndInfluence(Side side, int front, Side which);

}  // namespace qv
