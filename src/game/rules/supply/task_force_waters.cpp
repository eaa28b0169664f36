#include "game/rules/supply/task_force_waters.h"

#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/naval/task_forces.h"

namespace qv {

TaskForceWaters::TaskForceWaters(Side side) {
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.hq != kHqNavalTaskForce || unit.player != side) continue;
    // A unit's own position can be out of step with the stacks until they are rebuilt; the stack decides.
    const Hex hex = unit.hex();
    if (FindNavalTaskForceInHex(hex, side) == 0) continue;
    Mark(hex);
    if (!HexIsWater(hex) || !IsHexOnMap(hex)) continue;
    for (const Hexside& edge : Hexsides(hex)) Mark(edge.to);
  }
}

}  // namespace qv
