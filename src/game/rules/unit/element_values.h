// Ratings of ground elements and of the weapon in one of their ten slots.
#pragma once

#include "game/data/ids.h"

namespace qv {

int ElementWeaponAccuracy(ElementId element, int weaponSlot);
// The mean of the weapon's penetration with each kind of shot that it has.
int ElementWeaponAverageRating(ElementId element, int weaponSlot);
int ElementWeaponRof(ElementId element, int weaponSlot);
// Its effect on soft targets.
int ElementWeaponShotValue(ElementId element, int weaponSlot);

// True for the element classes 6, 43 and 44, and for 88mm flak.
bool IsElementType6Or43Or44Or88mm(ElementId element);
// What an element's losses off the map are divided by: 1, 4, 12 or 16. Draws random numbers.
int ElementLossDivisor(ElementId element);

}  // namespace qv
