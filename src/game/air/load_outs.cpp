/*
 * Works out how a load-out changes an aircraft's figures, and an aircraft's range from its
 * built-in tanks. The weight of the load and whether part of it hangs outside select one set of
 * drag factors, which then scale manoeuvre, climb, endurance and speed. The results are stored as
 * differences to add to the model's own figures.
 */
#include "game/air/load_outs.h"

namespace qv {
namespace {

constexpr int kCalculatedSlots = 5;
constexpr int kLastLightGun = 20;
constexpr int kLastMediumGun = 29;

struct Drag {
  double handlingLost;
  double enduranceKept;
  int speedPercent;
};
// [carried outside][heavy]
constexpr Drag kDrag[2][2] = {{{0.05, 0.94, 95}, {0.08, 0.88, 92}}, {{0.1, 0.88, 90}, {0.16, 0.76, 84}}};

bool IsLoad(const weaponSet_s& set, int slot) {
  return set.wpn[slot] > 0 && set.wpnNum[slot] > 0 && gDevices[set.wpn[slot]].type != kDeviceCamera;
}

bool IsElectronics(int type) {
  return (type >= kDeviceRadarDetector && type <= kDeviceAirRadar) || type == kDeviceElint || type == kDeviceNavalRadar;
}

}  // namespace

int SortieAmmoOfDevice(int device) {
  // The brackets are tested upwards: id 25 gives 30 pounds, id 40 gives 50, and id 52 its own
  // loadCost.
  if (device <= kLastLightGun) return 20;
  if (device <= kLastMediumGun) return 30;
  return device <= kLastAircraftGun ? 50 : gDevices[device].loadCost;
}

int LoadOutWeight(const weaponSet_s& set) {
  int weight = 0;
  for (int slot = 0; slot < kCalculatedSlots; ++slot) {
    if (IsLoad(set, slot)) weight += set.wpnNum[slot] * gDevices[set.wpn[slot]].loadCost;
  }
  return weight;
}

void CalculateWeaponSetModifiers(const aircraft_s& aircraft, weaponSet_s& set) {
  set.mvrMod = set.climbMod = set.sortieAmmoMod = set.sortieFuelMod = set.endMod = set.altMod = set.spdMod = 0;
  bool external = false;
  for (int slot = 0; slot < kCalculatedSlots; ++slot) {
    if (!IsLoad(set, slot)) continue;
    const device_s& device = gDevices[set.wpn[slot]];
    external |= set.wpnFace[slot] == kFacingExternal;
    if (device.type == kDeviceDropTank) {
      set.sortieFuelMod += set.wpnNum[slot] * device.loadCost;
    } else if (!IsElectronics(device.type)) {
      set.sortieAmmoMod += set.wpnNum[slot] * SortieAmmoOfDevice(set.wpn[slot]);
    }
  }
  const int weight = LoadOutWeight(set);
  if (weight <= 0) return;

  // A model without sortie fuel gets a rate of 0, which avoids a division by zero.
  const float minutesPerPound =
      aircraft.sortieFuel > 0 ? static_cast<float>(aircraft.endurance) / aircraft.sortieFuel : 0;
  const int extraMinutes = static_cast<int>(set.sortieFuelMod * minutesPerPound);
  // The comparisons serve as indices: an outside load above 60% of maxLoad picks the last entry,
  // 0.16, 0.76 and 84.
  const Drag& drag = kDrag[external][weight > 0.6 * aircraft.maxLoad];
  set.mvrMod = static_cast<int>(-aircraft.mvr * drag.handlingLost);
  set.climbMod = static_cast<int>(-aircraft.climb * drag.handlingLost);
  // With 300 minutes of endurance, 60 extra from tanks and a light outside load, 360 * 0.88 - 300
  // = 16.8 is stored as 16.
  set.endMod = static_cast<int>((aircraft.endurance + extraMinutes) * drag.enduranceKept - aircraft.endurance);
  set.spdMod = aircraft.maxSpeed * drag.speedPercent / 100 - aircraft.maxSpeed;
}

void UpdateAircraftRange(aircraft_s& aircraft) {
  int minutes = aircraft.endurance;
  for (int id : aircraft.wpn) {
    // Here a tank adds its effect as minutes, not its loadCost in pounds.
    if (gDevices.get(id).type == kDeviceDropTank) minutes += gDevices[id].effect;
  }
  aircraft.range = aircraft.cruSpeed * minutes / 60;
}

}  // namespace qv
