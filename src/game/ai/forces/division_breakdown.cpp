// The computer breaks a division into its three regiments to hold more hexes or spread along a line.

#include "game/ai/forces/division_breakdown.h"

#include "game/air/detection.h"
#include "game/data/unit.h"
#include "game/rules/move/move_costs.h"
#include "game/turn/units/break_down.h"

namespace qv {
namespace {

// The first two unit records not in use, lowest first; false when fewer are left.
bool FindTwoFreeRecords(UnitId unit, UnitId& first, UnitId& second) {
  first = second = 0;
  for (UnitId id : IdRange(1, kFirstScratchUnit)) {
    if (id == unit || gUnits[id].type >= 1) continue;
    if (first == 0) {
      first = id;
    } else {
      second = id;
      return true;
    }
  }
  return false;
}

}  // namespace

UnitId AIBreakDownDivision(UnitId unit) {
  if (!IsDivisibleDivision(unit)) return unit;
  UnitId first = 0;
  UnitId second = 0;
  if (!FindTwoFreeRecords(unit, first, second)) return 0;
  // The parts start without the enemy's old estimates of the whole.
  ForgetEnemyEstimates(unit);
  SplitDivision(unit, first, second);
  return second;
}

}  // namespace qv
