#pragma once

#include "game/data/ids.h"

// Support squads, and what HQs lend of them.

namespace qv {

// Recounts what the side's units need and have, then lets those that are short borrow from their HQs.
void AddHqSupportToUnits(Side side);
// The support that all units under the HQ need.
int SumSupportNeedUnderHq(UnitId hq);
// The support that they have; `lessHqSupport` leaves out what HQs lent them.
int SumSupportUnderHq(UnitId hq, bool lessHqSupport);

}  // namespace qv
