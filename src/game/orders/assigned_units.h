#pragma once

#include <vector>

#include "game/data/ids.h"

// What belongs to a unit, for its displays.

namespace qv {

// Each list is in id order.
struct Assignments {
  int count = 0;              // for a combat unit, of its support units, which are not listed
  std::vector<UnitId> units;  // an HQ's subordinates, or those that an air base can supply by air
  std::vector<AirGroupId> groups;
  std::vector<AirGroupId> arrivingGroups;
};
Assignments CollectAssignments(UnitId unit);

// These two are ordered by template type, and the units of a fort begin with the HQs.
std::vector<UnitId> AttachedSupportUnits(UnitId unit);
std::vector<UnitId> UnitsInFort(UnitId fort);

// The stocks of the units up to three levels under an HQ, in percent of their needs. Mends negative stocks.
struct FormationStocks {
  int suppliesAndAmmo = 0;
  int fuel = 0;
};
FormationStocks FormationStockPercents(UnitId hq);

}  // namespace qv
