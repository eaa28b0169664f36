#pragma once

#include "game/data/ids.h"
#include "game/turn/supply/supply_needs.h"

// Air bases as ground units: their support crews, stocks and repairs.

namespace qv {

// The support that the base's air groups need. `group` is kBasedAirGroups, kBasedAndIncomingAirGroups or one more
// group to count; `planning` answers the change that the planned transfers would make. Resizes an automatic base.
int AirBaseSupportLoad(UnitId base, bool planning = false, AirGroupId group = kBasedAirGroups);
// The base's air support elements; `weighted` discounts them for fatigue and disruption.
int CountUnitAircraftElements(UnitId base, bool weighted, bool withDamaged);
// The nation's air support element, or 0.
ElementId FindAircraftElementKind(NationId nation);
// The pounds of ammunition that the group needs for a week.
int AirGroupAmmoNeed(AirGroupId group);
// The pounds of fuel that the group needs for a week.
int AirGroupFuelNeed(AirGroupId group);
// The pounds of supplies that the group's crews need for a week.
int AirGroupCrewSupply(AirGroupId group);
// The support that the group needs from its base.
int AirGroupLoad(AirGroupId group);

// Releases the surplus of the side's air bases, refills them by priority and logs the report.
void RunAirBaseReplacement(Side side);
// Brings the base `percent` of the elements that it lacks; with a group, only the support that counting it calls for.
void ReplenishAirBase(UnitId base, AirGroupId group, int percent);
// Sets the base's TOE limit to what the load needs.
void SetAirBaseTargetPercent(UnitId base, int load);
// Returns part of an unused base's ammunition and fuel to the pools.
void ReturnIdleAirBaseStocks(UnitId base);
// One day's repairs to the runways and damaged planes of all bases.
void RepairAirBases();
// Gives the city an empty air base unit of the moving side, unless it has one.
void CreateAirBaseUnit(CityId city);

}  // namespace qv
