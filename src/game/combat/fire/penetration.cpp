/*
 * Works out what a weapon pierces at a given range. EffectivePenetration has ChooseAmmo pick the
 * ammunition by rolling against tables of nation group and year, then takes the weapon's value for
 * that kind and lowers it for distance. Nothing is kept between calls, so the same question can
 * get another answer, except with a `maxRange` below 1, where the result does not hang on the
 * dice.
 */
#include "game/combat/fire/penetration.h"

#include <algorithm>

#include "game/combat/fire/dice.h"
#include "game/combat/fire/element_roles.h"
#include "game/data/game_record.h"

namespace qv {
namespace {

using enum AmmoKind;

// The order settles ties: a later kind replaces an earlier one only when it pierces more.
constexpr AmmoKind kAmmoKinds[] = {ArmourPiercing, HighVelocity, HighExplosive, ShapedCharge};

constexpr ElementId kElement88mmFlak = 73;  // carries shot whatever its class says
constexpr int kBestHowitzerAccuracy = 250;
constexpr int kHighVelocityRange = 500;

// Nations are supplied alike within a group: 0 Germany, 1 its allies, 2 the Soviet Union, 4 the USA, 3 all others.
constexpr Array<int, 15> kNationAmmoGroup = {{0, 0, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 2, 4, 3}};
constexpr int kOtherNationsAmmoGroup = 3;

// Percentages by group and year.
constexpr int kFirstYear = 1939;
constexpr int kLastYear = 1945;
using AvailabilityTable = int[5][kLastYear - kFirstYear + 1];

// clang-format off
constexpr AvailabilityTable kHowitzerShot = {
    {10, 20, 20, 10, 10, 10, 10},
    {10, 10, 15, 25, 25, 25, 25},
    {15, 15, 15, 15, 25, 25, 25},
    {15, 15, 15, 15, 15, 15, 15},
    {}};
// The columns run from 1939 to 1945, so Germany has none until 1941 and 25 percent from 1942 on.
constexpr AvailabilityTable kHowitzerShapedCharge = {
    { 0,  0,  0, 25, 25, 25, 25},
    { 0,  0,  0,  0, 25, 25, 25},
    { 0,  0,  0,  0, 10, 15, 15},
    { 0,  0,  0,  0, 10, 10, 10},
    { 0,  0,  0, 10, 10, 10, 10}};
// An empty row is all zeros: that group never gets the ammunition, not even as a last resort.
constexpr AvailabilityTable kGunHighVelocity = {
    { 0,  0,  0, 10,  5,  5,  0},
    {},
    { 0,  0,  0,  0, 15, 25, 25},
    { 0,  0,  0,  0,  0,  5, 10},
    { 0,  0,  0,  0,  0,  5,  5}};
constexpr AvailabilityTable kGunShapedCharge = {
    {},
    {},
    { 0,  0,  0,  0, 20, 20, 20},
    {},
    {}};
constexpr AvailabilityTable kLightGunHighVelocity = {
    {10, 10, 10, 15, 15, 10, 10},
    {},
    { 0,  0,  0, 15, 25, 25, 25},
    { 0,  0,  0,  0,  0, 10, 15},
    {}};
// clang-format on

int AmmoGroupOf(ElementId firer) {
  const NationId nation = gGroundElements.get(firer).nat;
  return kNationAmmoGroup.contains(nation) ? kNationAmmoGroup[nation] : kOtherNationsAmmoGroup;
}

int AmmoKindAvailabilityLowAcc(int group, AmmoKind kind, int year) {
  switch (kind) {
    case ArmourPiercing: return kHowitzerShot[group][year];
    case ShapedCharge: return kHowitzerShapedCharge[group][year];
    case HighVelocity: return 0;
    default: return 100;
  }
}

int ValueOf(const device_s& weapon, AmmoKind kind) {
  switch (kind) {
    case ArmourPiercing: return weapon.pen;
    case HighVelocity: return weapon.hvap;
    case HighExplosive: return weapon.antiArmor;
    default: return weapon.heat;
  }
}

// What the weapon is loaded with before anything better is looked for.
AmmoKind StandardAmmo(ElementId firer) {
  // An aircraft has no element to look up, so `firer` is tested before it is used as an index.
  const bool firesShot = firer > 0 && gGroundTypes.get(gGroundElements[firer].type).ammoType != kAmmoHighExplosive;
  return firesShot || firer == kElement88mmFlak ? ArmourPiercing : HighExplosive;
}

// First each kind is rolled for by its availability. Only if the best of those pierces nothing are
// the kinds that failed their roll looked at again.
AmmoKind ChooseAmmo(ElementId firer, DeviceId device, int range, bool takesAny) {
  const device_s& weapon = gDevices[device];
  AmmoKind best = StandardAmmo(firer);
  const auto consider = [&](AmmoKind kind) {
    // High-velocity shot is left out from 500 on, however much it would pierce.
    if (ValueOf(weapon, kind) > ValueOf(weapon, best) && (kind != HighVelocity || range < kHighVelocityRange)) {
      best = kind;
    }
  };

  for (AmmoKind kind : kAmmoKinds) {
    const int availability = AmmoKindAvailability(firer, device, kind);
    if (RollsPercent(availability) || (takesAny && availability > 0)) consider(kind);
  }
  if (ValueOf(weapon, best) >= 1) return best;

  // A crew with nothing else that would pierce gets even the scarce kinds.
  for (AmmoKind kind : kAmmoKinds) {
    if (AmmoKindAvailability(firer, device, kind) > 0) consider(kind);
  }
  return best;
}

}  // namespace

int AmmoKindAvailability(ElementId firer, DeviceId device, AmmoKind kind) {
  const device_s& weapon = gDevices[device];
  const int group = AmmoGroupOf(firer);
  // Years outside the tables use the nearest column, so 1946 counts as 1945.
  const int year = std::clamp<int>(gGame.year, kFirstYear, kLastYear) - kFirstYear;
  const bool light = weapon.type < kDeviceMediumGun;
  // Light weapons are never treated as howitzers, however poor their accuracy.
  if (!light && weapon.acc <= kBestHowitzerAccuracy) return AmmoKindAvailabilityLowAcc(group, kind, year);
  switch (kind) {
    case HighVelocity: return (light ? kLightGunHighVelocity : kGunHighVelocity)[group][year];
    case ShapedCharge: return light ? 0 : kGunShapedCharge[group][year];
    default: return 100;
  }
}

int EffectivePenetration(ElementId firer, DeviceId device, int range, int maxRange) {
  const device_s& weapon = gDevices[device];
  // Shaped charges do not depend on speed, so such a weapon keeps its full value at any range.
  if (IsHeatOnly(weapon)) return weapon.heat;
  // Noted before `maxRange` is replaced, since both the choice of ammunition and the last line
  // depend on it.
  const bool takesAny = maxRange < 1;
  if (takesAny) maxRange = weapon.rg;

  const AmmoKind kind = ChooseAmmo(firer, device, range, takesAny);
  int value = ValueOf(weapon, kind);
  // Solid shot loses up to half its force on the way.
  if ((kind == ArmourPiercing || kind == HighVelocity) && maxRange > 0) {
    // A value of 100 with a reach of 2,000 gives 87 at range 500 and 50 at full reach. The check
    // for a `maxRange` above 0 keeps a weapon without range from dividing by zero.
    value = value / 2 + (maxRange - range) * (value / 2) / maxRange;
  }
  if (kind != HighVelocity || range <= weapon.acc || weapon.type < kDeviceLightGun) return value;

  // Light, fast shot soon goes astray.
  if (weapon.type == kDeviceLightGun) return value / 2;
  // Medium and heavier guns miss altogether half the time and otherwise keep three quarters. An
  // estimate with any ammunition always takes the three quarters.
  return RollsPercent(50) && !takesAny ? 0 : value * 3 / 4;
}

}  // namespace qv
