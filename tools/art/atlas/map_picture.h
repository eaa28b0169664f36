#pragma once

#include "art/atlas/atlas.h"

namespace qv::art {

struct MapView {
  MapHex centre;
  int ground = kDry;
  int season = 0;  // the cell of the woods' sheets

  // Enough to fill a splash picture.
  std::vector<MapHex> Hexes() const;
  bool Shows(MapHex hex) const;
};

// The land around the centre as the game would show it, in the coordinates of the atlas.
void PaintMap(Canvas& canvas, const MapView& view);

}  // namespace qv::art
