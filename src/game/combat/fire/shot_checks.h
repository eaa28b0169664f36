#pragma once

#include "game/data/ids.h"

// What keeps an element from firing, and what draws its fire.

namespace qv {

// Up to three divisions can attack a hex without getting in each other's way.
inline constexpr int kUncrowdedFrontage = 27;

// Whether a shot gets past the firer's own crowded front.
bool PassesFrontageCheck(ElementId firer, int shotRange, int frontage);
// Whether the target is far enough away for the unit's guns of that class to engage it.
bool IsBeyondMinimumRange(UnitId firer, int range, int elementClass, DeviceId device);
// Rolls whether a vehicle of the slot breaks down instead of firing, and if so makes it a damaged one.
bool RollCombatBreakdown(UnitId unit, ElementId element, int slot);
// How much fire the target draws from the weapon, in thirtieths.
int TargetWeight(ElementId target, ElementId firer, DeviceId device, int range, Side firingSide);

}  // namespace qv
