// Choosing the support units that go to a repair, and getting them there.
#pragma once

#include <span>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

struct WorkSite {
  Hex hex;
  Side side = 0;
  bool prefersLargeUnits = false;
  // A later unit must beat the chosen one's distance; with this, its distance times the level of its HQ.
  bool weighsBestByLevel = false;
};

// From this much work on, large units are preferred.
inline constexpr int kLargeJob = 20;
// No unit is sent to a hex that holds more of its side's.
inline constexpr int kMostUnitsAtWorkSite = 2;

// The best of the units, which are in id order, that its HQ can send to the site; 0 when none.
UnitId ChooseWorkParty(const WorkSite& site, std::span<const UnitId> units);

// Spends the turn of a unit that has been put at its site and pays for its journey; false when no depot can.
bool StartWork(UnitId unit);

// What the ground condition divides work by.
int WorkSlowdown(Hex hex);

}  // namespace qv
