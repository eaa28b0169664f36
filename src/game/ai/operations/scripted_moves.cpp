/*
 * Moves units named by id to fixed hexes and freezes them there; a placed unit keeps movement
 * points until StandUnitDown takes them.
 */
#include "game/ai/operations/scripted_moves.h"

#include <algorithm>

#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/data/unit.h"

namespace qv {

bool PlaceScriptedUnit(const ScriptedMove& move, bool adjacent) {
  SetAIUnitStatus(move.unit, UnitStatus::None);
  gUnits[move.unit].cur = 48;
  AIMoveUnitInto(move.unit, move.hex);
  // The march can use up the allowance, so one point is restored before the relocation.
  gUnits[move.unit].cur = std::max<std::int16_t>(gUnits[move.unit].cur, 1);
  AIRelocateUnit(move.unit, move.hex, adjacent);
  return gUnits[move.unit].hex() == move.hex;
}

void StandUnitDown(UnitId unit, UnitStatus status) {
  SetAIUnitStatus(unit, status);
  gUnits[unit].curStrat = 0;
  gUnits[unit].cur = 0;
}

}  // namespace qv
