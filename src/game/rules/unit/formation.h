#pragma once

#include "game/data/ids.h"

namespace qv {

struct FormationStrength {
  int men = 0;
  int guns = 0;
  int afv = 0;
  int fighters = 0;
  int bombers = 0;
  int utility = 0;
};

enum class CounterValueKind { Attack, Defence, Movement };

// Writes the HQ into `hqChain` of itself and of every unit on the map below it, and 0 into all others.
void MarkHqCommandChain(UnitId hq, bool skipAirBases = false);
// Sums a unit and all on the map below it. `markChain` also does what MarkHqCommandChain does.
FormationStrength SumFormationStrength(UnitId root, bool markChain = false, bool skipAirBases = false);
// Adds the elements of one unit, and the aircraft of an air HQ, into the totals.
void SumUnitElements(UnitId unit, FormationStrength& totals);
// A figure printed on a unit's counter.
int UnitCounterValue(UnitId unit, CounterValueKind kind);

// The record that next renames a unit, or with `arrivedOnly` the longest due; 0 when none. Condition -1 takes any.
UnitId FindRenameLinkedUnit(UnitId unit, int condition, bool arrivedOnly);
// The first record that renames a unit; 0 when none.
UnitId FindUnitLinkingTo(UnitId unit);

}  // namespace qv
