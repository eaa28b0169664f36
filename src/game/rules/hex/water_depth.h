// The tiles that show how deep the sea is.
#pragma once

namespace qv {

struct WaterDepthTiles {
  int shallow = 1;
  int medium = 40;
  int deep = 80;
};

// Gives every water hex that belongs to a sea zone the base tile of its depth: shallow up to `mediumRange` hexes
// from land, medium up to `deepRange`, deep beyond.
void SetWaterDepthTiles(int mediumRange, int deepRange, const WaterDepthTiles& tiles);

}  // namespace qv
