// The two halves of FindSupplyDepotForUnit, and what they share.
#pragma once

#include <initializer_list>

#include "game/data/ids.h"

namespace qv {

inline constexpr int kUnlimitedRailBudget = 900'000;
// A search passes over locations that hold less.
inline constexpr int kLeastCandidateFreight = 51;
// A location with fewer rail points looks for a donor.
inline constexpr int kFewRailPoints = 1000;

CityId FindSupplierOfUnit(UnitId unit, int amount);
// Asks for each amount in turn until a supplier is found.
CityId FindSupplierOfLocation(CityId location, std::initializer_list<int> amounts);

// True on the map, and for a national source just beyond its western edge.
bool IsWithinSupplyArea(CityId location);

// Moves all the rail points of the location's donor to it, when it has few of its own.
void BorrowRailPoints(CityId location);

}  // namespace qv
