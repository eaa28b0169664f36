/*
 * Adds up anti-aircraft strength weapon by weapon for units, cities and hexes, with light and
 * heavy flak kept apart. UnitAirDefenceValue gives the true figure, or, where fog of war hides the
 * unit, an estimate that is drawn once and remembered in the unit. The sums for cities, stacks and
 * support units go through it, so asking about a hex can draw random numbers and write to units.
 * UnitFlakAtAltitude goes round the fog and uses the true figures.
 */
#include <algorithm>
#include <cstdint>

#include "engine/random.h"
#include "game/data/device.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/hex_unit_list.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/air_defence.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// Feet. Weapons that are effective above it are heavy flak.
constexpr int kLightFlakCeiling = 20'000;
constexpr int kFirepowerPerPoint = 20;
// A weapon that is not made for it is worth this much less against low flyers.
constexpr int kImprovisedFlakDivisor = 4;
constexpr int kHiddenHqSupportDivisor = 10;

// By detection level: how far, in percent, the enemy's estimate may be off.
constexpr Array<int, 11> kEstimateSpread = {{200, 100, 90, 90, 80, 70, 70, 50, 40, 40, 20}};

// The two classes of element whose fire counts double.
int ClassFactor(const ground_s& element) { return element.type == 22 || element.type == 29 ? 2 : 1; }

// The two kinds are split by ceiling, so no weapon counts in both and light and heavy can be
// added. At exactly 20,000 feet a weapon is not heavy.
std::int64_t WeaponFirepower(const device_s& weapon, std::int64_t barrels, bool light) {
  const std::int64_t firepower = barrels * weapon.antiAir * weapon.rof;
  if (!light) {
    const bool isFlak = weapon.type == kDeviceFlak || weapon.type == kDeviceAaWeapon;
    return isFlak && weapon.effCeiling > kLightFlakCeiling ? firepower : 0;
  }
  if (weapon.effCeiling < 1 || weapon.effCeiling > kLightFlakCeiling || weapon.type >= kDeviceFlak) return 0;
  return weapon.type == kDeviceAaWeapon ? firepower : firepower / kImprovisedFlakDivisor;
}

int TrueFlakValue(const unit_s& unit, bool light, int altitude = 0) {
  std::int64_t firepower = 0;
  for (const elementSlot_s& slot : unit.sqd) {
    if (slot.u <= 0) continue;
    const ground_s& element = gGroundElements[slot.u];
    for (int i = 0; i < kWeaponSlots; ++i) {
      if (element.wpn[i] <= 0 || gDevices[element.wpn[i]].effCeiling < altitude) continue;
      const std::int64_t barrels = std::int64_t{slot.num} * element.wpnNum[i] * ClassFactor(element);
      firepower += WeaponFirepower(gDevices[element.wpn[i]], barrels, light);
    }
  }
  // Dividing once at the end keeps small contributions from being rounded away. Four elements with
  // two barrels each, at an anti-air rating of 10 and a rate of 5, make 400 and so 20 points, or
  // 40 in a class that counts double.
  return static_cast<int>(firepower / kFirepowerPerPoint);
}

int DrawEstimate(int value, int detection) {
  // Levels past the end of the table use its last entry. Negative levels have no entry, so callers
  // rule out unseen units first.
  const std::int64_t spread = kEstimateSpread[std::min(detection, kEstimateSpread.size() - 1)];
  int estimate = value - RandomBelow(static_cast<int>(value * spread / 200));
  estimate += RandomBelow(static_cast<int>(value * spread / 100));
  // This part does not depend on the value, so a unit without flak can seem to have some. At a
  // value of 100 and detection level 10 the spread is 20, and the result lies between 91 and 318.
  estimate += RandomBelow(static_cast<int>(spread * 10));
  // At least 1, because a remembered 0 would read as not drawn yet.
  return std::max(estimate, 1);
}

bool IsUnseen(const unit_s& unit) { return unit.hidden != 0 || unit.detect < 1; }

int CityFlak(CityId city, bool light) {
  if (city <= 0) return 0;
  int total = 0;
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].atCity == city && IsUnitOnMap(id)) total += UnitAirDefenceValue(id, light);
  }
  return total;
}

int SupportFlak(UnitId parent, bool light) {
  const bool fogged = FogOfWarHides(parent);
  if (fogged && IsUnseen(gUnits[parent])) return 0;
  const bool mostlyConcealed = fogged && gUnits[parent].hq > kHqNone;
  int total = 0;
  for (UnitId id : UnitsUnder(parent)) {
    if (!IsUnitOnMap(id) || !IsSupportUnit(id)) continue;
    const int value = UnitAirDefenceValue(id, light);
    // Under a fogged HQ a support unit shows a tenth of its value but never nothing: 35 becomes 3,
    // and 4 becomes 1.
    total += mostlyConcealed ? std::max(1, value / kHiddenHqSupportDivisor) : value;
  }
  return total;
}

}  // namespace

int UnitAirDefenceValue(UnitId id, bool light) {
  unit_s& unit = gUnits[id];
  if (unit.loaded != kLoadedNone) return 0;
  // Units in a theatre box are given their true value without regard to fog.
  if (unit.theaterBox > 0 || !FogOfWarHides(id)) return TrueFlakValue(unit, light);
  if (IsUnseen(unit)) return 0;

  std::int16_t& remembered = unit.airDefence[light ? 0 : 1];
  // Repeating the first estimate keeps the answer steady; fresh draws would let the enemy average
  // the error away.
  if (remembered > 0) return remembered;
  const int estimate = DrawEstimate(TrueFlakValue(unit, light), unit.detect);
  // The field has 16 bits, so the estimate is capped at 32767 before the cast.
  remembered = static_cast<std::int16_t>(std::min(estimate, INT16_MAX));
  return estimate;
}

int UnitFlakAtAltitude(UnitId unit, int altitude) {
  return TrueFlakValue(gUnits[unit], true, altitude) + TrueFlakValue(gUnits[unit], false, altitude);
}

int HexAirDefenceValue(Hex hex, Side side, bool light, bool includeStack) {
  if (!IsHexOnMap(hex)) return 0;
  const hexControl_s& control = gHexControl[hex];
  // Neither neutral ground nor a hex that the other side controls gives `side` any cover.
  if (control.owner == kSideNeutral || control.controller == OtherSide(side)) return 0;

  int total = CityFlak(HexCityId(hex), light);
  if (!includeStack) return total;
  hexUnitList_s stack;
  ListUnitsInHex(hex, SideFilter::All, &stack);
  for (UnitId id : stack.Ids()) {
    total += UnitAirDefenceValue(id, light);
    // Support units are reached through their parent in the stack.
    total += SupportFlak(id, light);
  }
  return total;
}

}  // namespace qv
