#pragma once

#include "game/data/aircraft.h"

// The figures of an aircraft model that follow from what it carries.
namespace qv {

// Where a device is mounted (wpnFace).
inline constexpr int kFacingForward = 0;
inline constexpr int kFacingRear = 2;
inline constexpr int kFacingInternal = 11;
inline constexpr int kFacingExternal = 12;

// Device ids up to this one are aircraft guns, in three weights.
inline constexpr int kLastAircraftGun = 51;

// The pounds of ammunition that one such device uses in a sortie.
int SortieAmmoOfDevice(int device);
// In pounds; cameras count for nothing.
int LoadOutWeight(const weaponSet_s& set);

// Derives what a load-out costs the aircraft in handling, range, fuel and ammunition.
void CalculateWeaponSetModifiers(const aircraft_s& aircraft, weaponSet_s& set);
// Derives the range in miles from cruising speed and endurance, built-in drop tanks included.
void UpdateAircraftRange(aircraft_s& aircraft);

}  // namespace qv
