#pragma once

#include <cstdint>

#include "game/data/ids.h"

// The barrage that both sides' artillery fires before a deliberate attack.

namespace qv {

// If the element fires in the barrage, the unit pays for its shells. Answers as much of the fire count as it could pay.
int SpendBarrageAmmo(UnitId unit, ElementId element, int count);
// The enemy's barrage falls on the unit, and may reduce its fort.
void ApplyBarrageToUnit(UnitId unit);
// One battery's part of that.
void BombardUnit(UnitId unit, ElementId firer, DeviceId device, std::int64_t weight);

}  // namespace qv
