#pragma once

#include <vector>

#include "game/data/ids.h"

// The HQs and boxes that the player may pick for a unit or an air group, and what a pick does.

namespace qv {

struct HqChoice {
  UnitId hq = 0;
  int distance = 0;  // hexes
  friend bool operator==(const HqChoice&, const HqChoice&) = default;
};

// Nearest first. A unit in a fort is offered an HQ at its own distance and at that of its HQ.
std::vector<HqChoice> ListHqChoices(UnitId unit);
// The air HQs, or the other HQs, of one level for an air group; nearest first.
std::vector<HqChoice> ListAirHqChoices(AirGroupId group, int level, bool airHqs);
// The side's active fronts that take the unit's nation.
std::vector<BoxId> ListFrontBoxChoices(UnitId unit);

// A transport group works from the first base of its air operational group; 0 when that has none.
UnitId FirstBaseOfAirDiv(AirGroupId group);

// A support unit that has no place but that of its HQ.
bool IsHeldByItsHq(UnitId unit);
void PutUnitUnderHq(UnitId unit, UnitId hq);
// Its subordinates stay behind with its own HQ.
void SendUnitFromMapToBox(UnitId unit, BoxId box);
// It leaves its air directive.
void PutAirGroupUnderHq(AirGroupId group, UnitId hq);

}  // namespace qv
