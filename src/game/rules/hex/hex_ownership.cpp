/*
 * Lets pending floods finish, then copies controller to owner over the whole grid, clearing water
 * first so that its owner becomes none too. Path caches are dropped last, once control is final.
 */
#include "game/data/hex_map.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/path_search.h"
#include "game/rules/supply/flood_queue.h"

namespace qv {

void ResetHexOwnership() {
  WaitForPendingFloods();
  for (int x = 0; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      hexControl_s& control = gHexControl(x, y);
      if (HexIsWater({x, y})) {
        control.controller = kSideNone;
        control.zocBits = 0;
      }
      control.owner = control.controller;
    }
  }
  ClearPathCaches();
}

}  // namespace qv
