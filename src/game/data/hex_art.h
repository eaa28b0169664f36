#pragma once

#include <cstdint>

#include "game/data/hex_map.h"
#include "game/data/table.h"

namespace qv {

// Which tiles draw a hex. The arrays are indexed by direction.
struct hexArt_s {
  Array<int16_t, kDirectionCount> coastArtIdx;
  Array<int16_t, kDirectionCount> borderArtIdx;
  Array<int16_t, kDirectionCount> railArtIdx;
  Array<int16_t, kDirectionCount> riverArtIdx;
  int16_t townArtIdx;
  int16_t baseCurArtIdx;
  int16_t terrCurArtIdx;
  int16_t customArtIdx;
  Array<int16_t, kDirectionCount> dblRailArtIdx;
  int16_t roadArtIdx;
};
static_assert(sizeof(hexArt_s) == 70);

extern HexGrid<hexArt_s> gHexArt;
// Opacity of the map's drawing layers 1 to 12, and at 12 + terrain code that of each terrain's tiles.
extern Array<uint8_t, 32> gTileLayerAlpha;

}  // namespace qv
