#pragma once

#include "game/data/ids.h"

// What a unit needs of supplies, ammunition, fuel and vehicles.

namespace qv {

struct ground_s;

// Which air groups count towards an air base's needs; an air group id counts that group besides those based there.
inline constexpr AirGroupId kBasedAirGroups = -1;
inline constexpr AirGroupId kBasedAndIncomingAirGroups = 0;

// Recomputes the unit's four needs from its elements, its TOE and the air groups that it serves.
void SetUnitSupplyRequirement(UnitId unit, AirGroupId airGroupFilter = kBasedAirGroups);
// The same for all of the side's units; optionally rolls and reports the vehicles that they lost in moving.
void SetAllUnitsSupplyRequirement(Side side, bool withMovementLosses);
// Takes from the unit the vehicles that this turn's movement cost it.
void RollMovementVehicleLosses(UnitId unit);
// Books trucks that the unit has worn out: a share goes to be repaired, the rest are lost.
void BookTrucksLostInMovement(UnitId unit, int count, int repairablePercent);
// Raises the unit's needs for elements that have just joined, without recomputing them.
void AddElementSupplyNeeds(UnitId unit, ElementId element, int count);
// Whether the unit is one of its side's assault HQs or serves under one.
bool IsUnitInTopCommandList(UnitId unit);
// The percentage of its ammunition that the unit's element is allowed: heavy Soviet guns go short until 1944.
int AmmoRationPercent(UnitId unit, const ground_s& element);
// Whether the element's rounds are so heavy that it keeps a fifth of the usual number.
bool IsLightlyStocked(const ground_s& element);

}  // namespace qv
