// Stands in for the air war's reconnaissance: until that blurs them, the enemy's estimates are the true values.
#include "game/air/detection.h"
#include "game/data/unit.h"

namespace qv {

void EstimateCombatValues(UnitId id) {
  unit_s& unit = gUnits[id];
  unit.reconValue0 = unit.combatValue0;
  unit.reconValue1 = unit.combatValue1;
}

}  // namespace qv
