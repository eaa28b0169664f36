#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The computer's garrisons of particular hexes: a block of the map, the banks of ferry crossings on the front and
// the key cities.
namespace qv {

// How GarrisonHexBand covers its block.
enum class GarrisonPattern : int {
  Whole = 0,     // every hex that touches the enemy gets a garrison
  Diagonal = 3,  // only the hexes east of the block's diagonal; those in an enemy zone are reinforced
};

// Garrisons the hexes x0 <= x < x1, y0 <= y < y1 that are open to the side to move, by the pattern.
void GarrisonHexBand(Hex northWest, Hex southEast, GarrisonPattern pattern);
// Garrisons the side's bank of every ferry of the front line below row 121 whose other bank the enemy holds.
void GarrisonFerryHexBanks(Side side);
// Mans a front-point hex for the HQ with a unit of its own when the side to move has none there, strikes from it
// when the enemy is next to it, and carries the line on from the unit when it is of another HQ. The callers pass
// mode 0.
void FillFrontPointHex(Hex hex, UnitId hq, int mode);
// Garrisons the key cities of both sides that the side to move holds within the enemy's reach, and the hexes around
// them. Not in a campaign, which keeps to the history.
void ReinforceKeyCities();

}  // namespace qv
