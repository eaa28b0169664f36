#pragma once

#include "game/data/ids.h"
#include "game/data/table.h"

// How well the air bases can look after their aircraft.

namespace qv {

struct AirBaseCondition {
  int support = 0;  // its crews in percent of its load, at most 150
  int supply = 0;   // its supplies in percent of its need

  int Total() const { return support + supply; }
};

// By unit id. Entry 0, for groups without a base, is fully up to its task; a unit that was not rated is not at all.
using AirBaseConditions = Vector<AirBaseCondition>;

// The weekly review of the side's bases. Empty ones pass to their HQ's nation and give up their stocks.
AirBaseConditions ReviewAirBases(Side side);

}  // namespace qv
