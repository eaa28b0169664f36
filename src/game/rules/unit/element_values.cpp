/*
 * Combines a weapon's own figures with the corrections of the element that carries it, and draws
 * the divisor for an element's losses. The weapon ratings are plain lookups that give the same
 * answer each time. ElementLossDivisor draws random numbers, and how many depends on the element
 * and on earlier draws, so reordering its tests shifts the sequence for whatever draws next.
 */
#include "game/rules/unit/element_values.h"

#include "engine/random.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/device.h"
#include "game/data/ground_element.h"

namespace qv {
namespace {

const device_s& WeaponOf(ElementId element, int weaponSlot) {
  return gDevices.get(gGroundElements[element].wpn[weaponSlot]);
}

// The longer its reach, the likelier a gun stands well behind the line.
bool StandsBack(const ground_s& gun, int dangerZone) {
  // A separate statement fixes which draw comes first, since C++ leaves the order of the operands
  // of `<` open. With even draws, a range of 12000 against a zone of 3000 succeeds about seven
  // times in eight.
  const int enemyReach = RandomBelow(dangerZone);
  return enemyReach < RandomBelow(gun.range);
}

// The added 1 lets the draw reach the full armour value. Armour of 100 holds about one time in
// four.
bool ArmorHolds(const ground_s& vehicle) {
  const int hit = RandomBelow(200);
  return hit < RandomBelow(vehicle.armor + 1);
}

}  // namespace

int ElementWeaponAccuracy(ElementId element, int weaponSlot) {
  return WeaponOf(element, weaponSlot).acc + gGroundElements[element].wpnAcc[weaponSlot];
}

int ElementWeaponAverageRating(ElementId element, int weaponSlot) {
  const device_s& weapon = WeaponOf(element, weaponSlot);
  int sum = 0;
  int kindsOfShot = 0;
  for (int penetration : {weapon.pen, weapon.heat, weapon.hvap}) {
    if (penetration <= 0) continue;
    sum += penetration;
    ++kindsOfShot;
  }
  // Kinds that the weapon lacks do not pull the mean down: 90, 0 and 120 give 210 / 2 = 105. With
  // no kind at all the sum of 0 is returned and nothing is divided.
  return kindsOfShot > 1 ? sum / kindsOfShot : sum;
}

int ElementWeaponRof(ElementId element, int weaponSlot) {
  return WeaponOf(element, weaponSlot).rof + gGroundElements[element].wpnRof[weaponSlot];
}

int ElementWeaponShotValue(ElementId element, int weaponSlot) {
  const device_s& weapon = WeaponOf(element, weaponSlot);
  // The added 1 keeps the rate of fire in play for a weapon without blast. Rate 3, blast 4 and a
  // soft rating of 10 give 3 * 5 + 10 = 25.
  return ElementWeaponRof(element, weaponSlot) * (weapon.blast + 1) + weapon.antiSoft;
}

bool IsElementType6Or43Or44Or88mm(ElementId id) {
  const ground_s& element = gGroundElements.get(id);
  return element.type == 6 || element.type == 43 || element.type == 44 ||
         (element.type == 8 && element.name.contains("88mm"));
}

int ElementLossDivisor(ElementId id) {
  constexpr int kInTheLine = 1;
  constexpr int kProtected = 4;
  constexpr int kBehindTheLine = 12;
  constexpr int kInTheRear = 16;

  const ground_s& element = gGroundElements.get(id);
  // One time in twenty the losses count in full, whatever the element is, so this roll precedes
  // all the tests of type.
  if (RandomFromOne(20) == 1) return kInTheLine;
  if (element.type == kClassSupportSquad) return kInTheRear;

  const bool firesIndirectly = IsElementTypeInFireList(id);
  const bool isDirectFireGun = IsElementType6Or43Or44Or88mm(id);
  if (firesIndirectly && StandsBack(element, 3000)) return kInTheRear;
  if (isDirectFireGun && StandsBack(element, 1500)) return kBehindTheLine;
  // Guns whose roll failed above end here, before their class or armour is looked at.
  if (firesIndirectly || isDirectFireGun) return kProtected;
  if (IsElementClass8Or22Or33Or34(id)) return kInTheRear;

  if (element.armor == 0) return kInTheLine;
  return element.topArmor == 0 || ArmorHolds(element) ? kProtected : kInTheLine;
}

}  // namespace qv
