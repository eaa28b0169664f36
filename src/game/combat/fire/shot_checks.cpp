/*
 * Decides whether a gun may fire, whether its vehicle fails, and how much a target draws fire. The
 * answers rest on the terrain, ground and date of the running battle and on which side attacks,
 * and several roll dice, so asking twice can give two answers. RollCombatBreakdown alone changes a
 * unit; the rest only read. TargetWeight builds on the penetration that the weapon could reach
 * with any ammunition its nation has.
 */
#include "game/combat/fire/shot_checks.h"

#include <algorithm>

#include "game/combat/fire/battlefield.h"
#include "game/combat/fire/dice.h"
#include "game/combat/fire/element_fire.h"
#include "game/combat/fire/element_roles.h"
#include "game/combat/fire/penetration.h"
#include "game/combat/record/losses.h"
#include "game/data/dates.h"
#include "game/data/unit.h"
#include "game/log/messages.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"

namespace qv {
namespace {

constexpr int kLeastMenOnFrontage = 2000;
constexpr int kOverheadFireRange = 1000;  // from here on indirect fire clears the firer's own troops

constexpr int kFirstArmourYear = 1941;
constexpr int kLastArmourYear = 1946;
// The armour below which a vehicle counts as light, by year: 40 is enough in 1941 but light from
// 1942 on.
constexpr Array<int, 6, kFirstArmourYear> kLightArmourThreshold = {{20, 50, 55, 60, 60, 60}};

// What the ground does to vehicles, by ground condition.
constexpr Array<int, kGroundConditionCount> kStrain = {{1000, 2000, 5000, 1000, 2500, 4000}};
// Covers the ground conditions up to heavy mud. In a swamp under any other condition the general
// table applies.
constexpr Array<int, kGroundHeavyMud + 1> kSwampStrain = {{6000, 7000, 8000}};

// The ammunition type of guns that keep a third of their range from the enemy.
constexpr int kAmmoStandOff = 3;

int StrainOnVehicles(Side side) {
  const Hex hex = BattleHex();
  const int ground = GetHexGroundCondition(hex);
  // The Axis came unprepared for its first winter.
  if (side == kSideAxis && DateIsBefore(1942, 4, 1)) {
    if (HexByte52(hex) == kWeatherBlizzard) return 20'000;
    if (ground >= kGroundSnow) return 15'000;
    if (ground == kGroundLightSnow) return 10'000;
  }
  return HexTerrain(hex) == kTerrainSwamp && kSwampStrain.contains(ground) ? kSwampStrain[ground] : kStrain.get(ground);
}

// Ten men weigh 500, or 2,000 if their type is in the fire list. A single man of another type
// stays at 5.
int CounterBatteryWeight(ElementId target) {
  const int weight = gGroundElements[target].men * (IsElementTypeInFireList(target) ? 20 : 5);
  return weight < 6 ? weight : weight * 10;
}

// A gunner picks the vehicle that he can pierce, though not with much to spare.
int VehicleWeight(const ground_s& target, int penetration, bool attacks) {
  if (target.topArmor == 0) return attacks ? 3 : 5;
  if (2 * target.armor < penetration && penetration < 5 * target.armor) return 3000;
  if (target.armor < penetration) return 2500;
  if (2 * target.sideArmor < penetration) return 1800;
  return penetration <= target.sideArmor ? 3 : 1200;
}

}  // namespace

// Men of attached units and with damaged elements count toward the 2,000 that a unit needs to take
// up room.
int AttackFrontage() {
  int frontage = 0;
  for (UnitId id : gGame.battleAttackers.Ids()) {
    if (!gUnits.get(id).fighting || IsUnitObType7Or17Or18(id) || IsSupportUnit(id)) continue;
    if (CountUnitMen(id, true, true) >= kLeastMenOnFrontage) frontage += UnitSizeValue(id);
  }
  return frontage;
}

// One success is enough. A town has three times the room, listed artillery fires overhead from
// 1,000 on, and for others distance improves the last chance.
bool PassesFrontageCheck(ElementId firer, int shotRange, int frontage) {
  if (frontage <= kUncrowdedFrontage) return true;
  const int room = IsBattleInTown() ? 108 : 36;
  if (RollsAbove(room, frontage)) return true;
  if (shotRange >= kOverheadFireRange && IsElementTypeInFireList(firer)) return true;
  return RollsAbove(shotRange, 3000);
}

bool IsBeyondMinimumRange(UnitId firer, int range, int elementClass, DeviceId device) {
  // Both limits apply: a gun that ranges 2,000 is too near below 500, but one that ranges 12,000
  // only below 1,000, not 3,000.
  const bool tooNear = range < gDevices[device].rg / 4 && range < kOverheadFireRange;
  switch (elementClass) {
    case kClassFieldArtillery:
    case kClassHeavyArtillery: return !tooNear;
    // Few of these are manhandled forward with an attack.
    case kClassAntiTankGun:
    // A defender's gun is never held back here, and an attacker's that is too near about three
    // times in four.
    case kClassHeavyFlak: return !(RandomBelow(100) > 25 && IsAttackingSide(gUnits[firer].player) && tooNear);
    default: return true;
  }
}

bool IsLightlyArmoured(ElementId id) {
  const ground_s& element = gGroundElements[id];
  const int threshold = kLightArmourThreshold[std::clamp<int>(gGame.year, kFirstArmourYear, kLastArmourYear)];
  // An open top makes a vehicle light whatever its armour.
  return IsArmoured(element) && (element.topArmor == 0 || element.armor < threshold);
}

// Higher is better, as it divides the risk. A `relib` of 5,500 gives 55, and 18 months in service
// raise that to 68. A new type starts 5 lower, and below 100 `relib` is replaced by 50.
int ElementBreakdownValue(ElementId id) {
  const ground_s& element = gGroundElements[id];
  const int reliability = element.relib >= 100 ? element.relib / 100 : 50;
  const int monthsInService = (gGame.year - element.year) * 12 + gGame.month - element.month;
  return monthsInService > -5 ? reliability + monthsInService - 5 : reliability;
}

bool RollCombatBreakdown(UnitId id, ElementId elementId, int slotIndex) {
  const ground_s& element = gGroundElements[elementId];
  if (!IsArmoured(element)) return false;
  unit_s& unit = gUnits[id];
  elementSlot_s& slot = unit.sqd[slotIndex];
  // A strain of 20,000 and a breakdown value of 50 give a risk of 250, which is weighed against
  // 5,000.
  const int risk = StrainOnVehicles(unit.player) / (ElementBreakdownValue(elementId) + 30);
  // At least one ready element is needed, or the count would drop below zero.
  if (!RollsAbove(risk, 5000) || slot.num < 1 || IsMechanizedSquad(element)) return false;

  // The element moves from ready to damaged, so the slot's total stays the same.
  --slot.num;
  ++slot.dam;
  RecordElementDestroyed(elementId, unit.player, unit.nat);
  LogCombatMessage(kMessageLevelShots, u"%s breaks down in combat", element.name);
  return true;
}

// The first rule that fits decides, so the early ones override the finer distinctions further
// down.
int TargetWeight(ElementId targetId, ElementId firerId, DeviceId device, int range, Side firingSide) {
  const ground_s& target = gGroundElements[targetId];
  const bool attacks = IsAttackingSide(firingSide);
  // True when the firer reaches less than four fifths as far as the target: 7,900 against 10,000
  // is outranged, 8,000 is not.
  const bool outranged = 5 * gGroundElements[firerId].range < 4 * target.range;
  if (!attacks && outranged && IsElementTypeInFireList(targetId)) return 0;

  const int penetration = EffectivePenetration(firerId, device, range, 0);
  if (range < 100 && !IsSupportSquad(target) && RandomFromOne(10) == 1 && penetration < RandomBelow(75)) return 30;

  // Below 100 even a weapon with no effect on armour is not ruled out.
  const bool harmless = range >= 100 && range < 1000 && gDevices[device].antiArmor < 1 && IsArmoured(target);
  if (IsSupportSquad(target) || harmless) return 1;
  // Under any other kind of attack a scout met by the defence is weighed by the general rules
  // below.
  if (IsScout(target)) {
    if (attacks || gGame.attackKind == AttackKind::Deliberate) return 1;
    if (gGame.attackKind == AttackKind::Hasty) return 100;
    if (gGame.attackKind == AttackKind::CalledOff) return 1000;
  }
  if (range >= kCounterBatteryRange && IsElementTypeInFireList(firerId)) return CounterBatteryWeight(targetId);

  const groundType_s& type = gGroundTypes.get(target.type);
  if (type.classGroup == kCategorySpWeapon) return attacks ? 2 : 1;
  if (range > (type.ammoType == kAmmoStandOff ? target.range / 3 : 1)) return attacks ? 4 : 2;
  if (RandomFromOne(10) < penetration && type.ammoType != kAmmoArmorPiercing) return 5;
  return type.ammoType == kAmmoArmorPiercing ? VehicleWeight(target, penetration, attacks) : 300;
}

}  // namespace qv
