// Stands in for the attack execution's test of the northern rows, which is the real one.
#include "game/ai/operations/attack_execution.h"

namespace qv {

bool IsHexBelowTargetRow(Hex hex) {
  if (hex.y < 10) return true;
  if (hex.x == 95 || hex.x == 94) return hex.y < 11;
  return hex.x >= 90 && hex.x <= 93 && hex.y < 12;
}

}  // namespace qv
