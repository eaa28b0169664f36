/*
 * Combat figures are computed afresh and cut from hundredths to whole points, so 1250 gives 12,
 * while movement is read straight from the unit.
 */
#include "game/data/unit.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/formation.h"

namespace qv {

int UnitCounterValue(UnitId unit, CounterValueKind kind) {
  switch (kind) {
    case CounterValueKind::Attack: return UnitEffectiveCombatValue(unit, CombatRole::Attack) / 100;
    case CounterValueKind::Defence: return UnitEffectiveCombatValue(unit, CombatRole::Defence) / 100;
    case CounterValueKind::Movement: return gUnits[unit].cur;
  }
  return 0;
}

}  // namespace qv
