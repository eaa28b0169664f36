#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/table.h"

namespace qv {

struct hexUnitList_s;

// The equipment of the hex, or the theatre box row, under the mouse: how many there are of each picture.
struct HoverPictures {
  int count = 0;  // of different pictures
  Side side = 0;
  Array<int, 4096> ground{};  // by picture number
  Array<int, 1024> aircraft{};
};
inline HoverPictures gHoverPictures;

void CountHexPictures(const hexUnitList_s& units, Hex hex);
void CountBoxRowPictures(BoxId box);
// Empties the strip of equipment pictures and forgets its hex.
void ClearHoverPictures();

}  // namespace qv
