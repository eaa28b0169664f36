#pragma once

#include <cstdint>

#include "game/data/ids.h"

// What a single shot does to one element slot. The caller sets gCurrentDevice and gCurrentFirer.

namespace qv {

// An armour-piercing duel: the firer's weapon shoots on while it hits, and the target shoots back.
void FireApShot(UnitId target, int targetSlot, UnitId firer, int firerSlot, int deviceSlot, int range, bool returnFire);
// The chance of a hit, 1 to 9,999 in 10,000. `size` is the target's plus 2, `fortFactor` its fort level plus 1.
int ApHitChance(int accuracy, int range, int maxRange, int experience, int size, int fortFactor, ElementId target);
// A crew of that experience corrects its aim, for better or worse, and shoots: true on a hit. The corrected chance
// carries over to its next shot.
bool RollApShotHits(std::int64_t& hitChance, int experience);
// Judges an armour-piercing hit against the armour that it strikes. A `firer` of 0 or less is an aircraft.
void ApplyElementHit(UnitId target, int targetSlot, ElementId firer, DeviceId device, int range);
// Applies a burst or shell, and answers 3 for each element destroyed, 2 for each damaged and 1 for each disrupted.
int ResolveHit(UnitId target, int slot, int softEffect, int armourEffect, int blast, int range, bool fromAir);
// Rolls for a truck lost along with an element, of which `remaining` are left ready.
void RollTruckLossFromHit(UnitId unit, int remaining, ElementId element);
// Takes a fiftieth of the unit's move points.
void DelayByAirAttack(UnitId unit);

}  // namespace qv
