#pragma once

#include "engine/hex.h"
#include "game/data/hex_map.h"

namespace qv {

enum WoodsSeason : int { kWoodsSummer, kWoodsAutumn, kWoodsBare, kWoodsSpring, kWoodsSnow };
// For woods that are free of snow, at the game's date.
WoodsSeason WoodsSeasonVariant();

enum RiverIce : int { kRiverOpen, kRiverPartlyFrozen, kRiverFrozen };

// A hex's base tile comes from the set of one of three terrains.
struct BaseTile {
  int terrain;
  int variant;
};
BaseTile BaseTileOf(int terrain, int ground);

// The class of the river on a side of the hex, kCrossingMinorRiver to kCrossingImpassable; -1 for none.
int RiverTileClass(const hexData_s& hex, int direction);

// Which cell of its sheets a hex shows at the present date and weather display.
class TileVariants {
 public:
  TileVariants();

  // For the base and the coast.
  int Ground(Hex hex) const;
  // For the terrain's own tile, and the road, town and custom tiles on it.
  int Cover(const hexData_s& hex, int ground) const;
  RiverIce River(const hexData_s& hex, int direction, int riverClass) const;

 private:
  bool weatherShown_;
  WoodsSeason season_;
};

}  // namespace qv
