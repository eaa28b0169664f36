// Stands in for the advance operations: no ground is consolidated. The test of
// the northern rows is the real one.
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/front_advance.h"

namespace qv {

bool AIConsolidateAroundHex(Hex /*hex*/, Hex /*centre*/, UnitId /*hq*/) { return false; }

bool IsHexBelowTargetRow(Hex hex) {
  if (hex.y < 10) return true;
  if (hex.x == 95 || hex.x == 94) return hex.y < 11;
  return hex.x >= 90 && hex.x <= 93 && hex.y < 12;
}

}  // namespace qv
