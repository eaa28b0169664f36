/*
 * Lays out the device record and its table, together with the type codes and the number of weapon
 * slots that other records share. A device is known by its index in gDevices, and other records
 * refer to it by that number.
 */
#pragma once

#include <cstdint>

#include "game/data/fixed_text.h"
#include "game/data/table.h"

namespace qv {

constexpr int kDeviceSlots = 2048;
// Sizes the four weapon arrays in both weaponSet_s and aircraft_s, so a change alters their layout
// and trips their size checks.
constexpr int kWeaponSlots = 10;  // of a ground element, an aircraft or a load-out

// device_s::type
constexpr int kDeviceAircraftCannon = 0;
constexpr int kDeviceManWeapon = 1;
constexpr int kDeviceSquadWeapon = 2;
constexpr int kDeviceHeavySquadWeapon = 3;
constexpr int kDeviceAaWeapon = 4;
constexpr int kDeviceLightGun = 5;
constexpr int kDeviceMediumGun = 6;
constexpr int kDeviceHeavyGun = 7;
constexpr int kDeviceFlame = 8;
constexpr int kDeviceAaRocket = 9;
constexpr int kDeviceNavalGun = 10;
constexpr int kDeviceAirToAirRocket = 11;
constexpr int kDeviceIncendiaryBomb = 12;
constexpr int kDeviceGpBomb = 13;
constexpr int kDeviceFactory = 14;
constexpr int kDeviceDropTank = 15;
constexpr int kDeviceRadarDetector = 16;
constexpr int kDeviceRadarJammer = 17;
constexpr int kDeviceAirNavigation = 18;
constexpr int kDeviceAirRadar = 19;
constexpr int kDeviceGroundRadar = 20;
constexpr int kDeviceElint = 21;
constexpr int kDeviceBalloon = 22;
constexpr int kDeviceFlak = 23;
constexpr int kDeviceTorpedo = 24;
constexpr int kDeviceDpGun = 25;
constexpr int kDeviceAsw = 26;
constexpr int kDeviceMine = 27;
constexpr int kDeviceCamera = 28;
constexpr int kDeviceNavalRadar = 29;
constexpr int kDeviceArmor = 30;

// A weapon or another piece of equipment.
struct device_s {
  FixedText<40> name;
  int32_t effCeiling;
  int32_t infoLink;
  int32_t ceiling;
  // One of the kDevice type codes, 0 to 30. A zeroed record reads as kDeviceAircraftCannon, so the
  // type alone does not show that a slot is filled.
  int16_t type;
  int16_t sym;
  int16_t loadCost;
  int16_t range;  // superseded by `rg`
  int16_t effect;
  int16_t pen;
  int16_t acc;
  int16_t antiArmor;
  int16_t antiSoft;
  int16_t warhead;
  int16_t antiAir;
  // Unsigned, so it reaches 65535 where `range` stops at 32767.
  uint16_t rg;  // range
  int16_t rof;
  int16_t heat;
  int16_t hvap;
  int16_t blast;
  int16_t dudRate;
  int16_t counterDev;  // a device id
  int16_t counterDT;
  int16_t counterVal;
  int16_t counterTVal;
  // Fills the record from byte 94 to 96, a multiple of the four-byte alignment.
  uint8_t reserved94[2];
};
static_assert(sizeof(device_s) == 96);

extern Table<device_s, kDeviceSlots> gDevices;

// Starts at 1, so a loop over the ids passes over slot 0.
constexpr IdRange DeviceIds() { return {1, kDeviceSlots}; }

}  // namespace qv
