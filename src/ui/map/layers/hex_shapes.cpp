#include "ui/map/layers/hex_shapes.h"

namespace qv {

MapHexShapes& HexShapes() {
  static MapHexShapes shapes;
  return shapes;
}

void SetHexShapeBorders() {
  struct SizedBorder {
    int width;
    int border;
  };
  // The pixels of a hex at each zoom step; the ring narrows as the hexes shrink.
  constexpr SizedBorder kBorders[] = {{10, 1}, {20, 2}, {40, 2}, {50, 3}, {60, 3}};
  MapHexShapes& shapes = HexShapes();
  for (const SizedBorder& size : kBorders) {
    for (BoxCache* cache : {&shapes.inset, &shapes.full, &shapes.marker}) cache->SetBoxBorder(size.width, size.border);
  }
}

}  // namespace qv
