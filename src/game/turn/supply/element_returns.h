// Damaged elements that a unit sends to the rear.
#pragma once

#include "game/data/ids.h"

namespace qv {

struct unit_s;

// A slot with fewer damaged elements keeps them all; one with more sends one in so many each week.
inline constexpr int kDamagedPerReturn = 4;

// How many of `count` damaged armoured vehicles can be hauled from the unit to the depot (0: there is none).
int HaulableArmor(UnitId unit, CityId depot, int count);
// Takes damaged elements from the slot and starts them towards the pools. Answers how many are lost on the way.
int SendDamagedToRear(UnitId unit, int slot, int count);
// Counts men who will not come back, outside any battle.
void BookMenDisabled(Side side, int men);
// Starts the men of such elements towards the manpower pool, but for the share who are disabled.
void ReturnCrews(const unit_s& unit, int men, int disabledPercent);

}  // namespace qv
