#pragma once

#include "game/data/ids.h"

// The ammunition that a weapon has against armour, and what it pierces.

namespace qv {

// In the order in which a crew looks for them.
enum class AmmoKind { ArmourPiercing, HighVelocity, HighExplosive, ShapedCharge };

// The chance, in percent, that the element's weapon has the ammunition this year.
int AmmoKindAvailability(ElementId firer, DeviceId device, AmmoKind kind);
// The penetration at that range of the best ammunition to hand. A `maxRange` of 0 takes the weapon's own, and any
// ammunition that the nation has at all. A `firer` of 0 or less is an aircraft.
int EffectivePenetration(ElementId firer, DeviceId device, int range, int maxRange);

}  // namespace qv
