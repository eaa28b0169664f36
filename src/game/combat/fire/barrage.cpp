/*
 * Settles what indirect artillery spends and what its shells do. SpendBarrageAmmo cuts a battery
 * to what its unit's ammunition allows, charges the unit and returns the number that fire.
 * ApplyBarrageToUnit works from counts already in gBattleFireCounts, turns opposing batteries into
 * weights of shells scaled by the target's share of its side, and hands them to BombardUnit. There
 * Bombardment rolls hits slot by slot; the fort may absorb a hit, and the rest can destroy, damage
 * or disrupt, while the fort itself may lose points.
 */
#include "game/combat/fire/barrage.h"

#include <algorithm>

#include "engine/scoped_value.h"
#include "game/combat/battle_context.h"
#include "game/combat/fire/battlefield.h"
#include "game/combat/fire/element_roles.h"
#include "game/combat/fire/fire_counts.h"
#include "game/combat/fire/shot_checks.h"
#include "game/combat/fire/slot_under_fire.h"
#include "game/combat/record/battle_record.h"
#include "game/log/messages.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {
namespace {

constexpr int kLeastBarrageBlast = 4;
constexpr int kOverwhelmingOdds = 10;
constexpr int kFullEffectRange = 4000;  // lighter pieces lose shells in proportion
constexpr int kLeastReducibleFortPoints = 25;
constexpr int kHeaviestHarmlessSupplyUse = 1000;

const device_s& MainWeapon(const ground_s& element) { return gDevices[element.wpn[0]]; }

bool IsIndirectArtillery(ElementId element) {
  const int category = GroundElementCategory(element);
  return (category == kCategoryArtillery || category == kCategorySpArtillery) && IsElementTypeInFireList(element);
}

bool HasBarrageShells(ElementId element) { return MainWeapon(gGroundElements[element]).blast >= kLeastBarrageBlast; }

// A database that gives ammunition use by the round rather than by the burst is known by its first element.
int RoundsPerCount(const ground_s& element) {
  if (gGroundElements[1].supplyUse != 3) return 1;
  return IsLightlyStocked(element) ? 3 : 15;
}

std::int64_t AttackerAllowance(UnitId id, const ground_s& element, std::int64_t cost) {
  const int spare = gUnits[id].ammo / (gBattleOpeningOdds < kOverwhelmingOdds ? 4 : 8);
  return std::min<std::int64_t>(cost, spare) * AmmoRationPercent(id, element) / 100;
}

// The greater the danger, the more freely the defender fires.
std::int64_t DefenderAllowance(const unit_s& unit, std::int64_t cost) {
  // With 2400 as the smaller of stock and need, the limit is 100 at odds below 1, 200 below 2 and
  // 400 from there on.
  const int divisor = gBattleOpeningOdds < 1 ? 24 : gBattleOpeningOdds < 2 ? 12 : 6;
  return std::min<std::int64_t>(cost, std::min(unit.ammo, unit.aNeed) / divisor);
}

// In percent. A large force stands so close that each unit takes more than its share.
int ShareOfBarrage(UnitId target, int sideSize) {
  // A side of twice the limit counts as one and a half times the limit, which raises a unit's
  // share by a third.
  if (sideSize > kUncrowdedFrontage) sideSize = (sideSize + kUncrowdedFrontage) / 2;
  return UnitSizeValue(target) * 100 / sideSize;
}

int ListedSize(Side side) {
  int size = 0;
  for (UnitId id : BattleListOf(side).Ids()) size += id > 0 ? UnitSizeValue(id) : 0;
  return size;
}

int FortReductionFactor(const ground_s& gun) {
  switch (gun.type) {
    case 86: return 6;
    case 32:
    case 58: return 3;
    default: return 1;
  }
}

int ReadyElements(const unit_s& unit) {
  int total = 0;
  for (const elementSlot_s& slot : unit.sqd) total += slot.u > 0 ? slot.num : 0;
  return total;
}

// The fire of one battery at one unit.
class Bombardment {
 public:
  // protection_ is fixed here for the whole barrage: 50 fort points give 1000, or 10,000 with
  // cover above 1. Points lost to ShellFort do not lower it. It is built from holdsFort_, and that
  // from defends_, so their order of declaration matters.
  Bombardment(UnitId target, ElementId firer, DeviceId device, std::int64_t weight)
      : target_(target),
        firer_(firer),
        weapon_(gDevices[device]),
        weight_(weight),
        defends_(!IsAttackingSide(gUnits[target].player)),
        holdsFort_(defends_ && gUnits[target].hex() == BattleHex()),
        protection_(holdsFort_ ? std::int64_t{20} * BattleFortPoints() * (BattleCover() > 1 ? 10 : 1) : 0) {}

  void Fire() const {
    const unit_s& unit = gUnits[target_];
    // Counted once before the first hit, so kills in one slot do not raise the share of the next.
    // RollHits divides by it, hence the early return.
    const int total = ReadyElements(unit);
    if (total < 1) return;
    for (int index : IdRange(0, kElementSlots)) {
      if (unit.sqd[index].u <= 0) continue;
      const SlotUnderFire victim(target_, index, kFireHighExplosive, weapon_.rg * 3 / 4);
      for (int hits = RollHits(victim, total); hits > 0; --hits) {
        if (!RollFortAbsorbs()) Strike(victim);
        // Even a hit that the fort has absorbed can wear it down.
        if (holdsFort_) ShellFort();
      }
    }
  }

 private:
  static int RollHits(const SlotUnderFire& victim, int unitElements) {
    int exposed = victim.slot.num;
    if (GroundElementCategory(victim.slot.u) == kCategorySupport) exposed /= 2;
    if (IsScout(victim.element)) exposed /= 10;

    // Ten exposed out of 40, with experience and morale 50 and a draw of 10: 50 * 20 / 50 = 20,
    // still 20 after morale, then 25 percent of that plus 1, so 6 hits, capped by the number in
    // the slot.
    std::int64_t hits = (100 - victim.slot.exp) * (exposed + RandomBelow(20)) / 50;
    hits = hits * (100 - victim.unit.morale) / 50;
    hits = hits * (exposed * 100 / unitElements) / 100 + 1;
    return static_cast<int>(std::min<std::int64_t>(hits, victim.slot.num));
  }

  bool RollFortAbsorbs() const {
    return defends_ && RollsBelow(std::int64_t{100} * weapon_.blast * weapon_.blast, protection_);
  }

  // A gun with a range of 2000 fails half its otherwise good rolls; from 4000 on none are lost.
  bool RollOvercomes(std::int64_t resistance) const {
    return RollsBelow(resistance, weight_) && RandomBelow(kFullEffectRange) < weapon_.rg;
  }

  void Strike(const SlotUnderFire& victim) const {
    const int armour = victim.element.sideArmor;
    // Without a fort, armour 30 sets the resistance at 5000 to destroy, 1600 to damage and 250 to
    // disrupt; each is tried only when the one before has failed.
    if (RollOvercomes((armour + 20) * 100 + protection_)) {
      victim.Destroy();
    } else if (RollOvercomes(protection_ / 2 + (armour + 50) * 20)) {
      victim.Damage();
    } else if (RollOvercomes(protection_ / 3 + 250) && RollsBelow(victim.slot.dis, victim.slot.num)) {
      victim.Disrupt();
    }
  }

  // Only the heaviest guns tell on a fort, and the less the stronger it is.
  void ShellFort() const {
    const std::int64_t points = BattleFortPoints();
    if (!RollsBelow(100, weight_) || points < kLeastReducibleFortPoints) return;
    const ground_s& gun = gGroundElements[firer_];
    if (gGame.attackKind != AttackKind::Deliberate || !IsElementTypeInFireList(firer_) ||
        gun.supplyUse <= kHeaviestHarmlessSupplyUse) {
      return;
    }
    // Supply use 1200 and a factor of 3 against 100 points give 3600 / 400, so 9 chances in a
    // hundred to take one point. The minimum of 25 points keeps the divisor above zero.
    if (RandomBelow(100) >= gun.supplyUse * FortReductionFactor(gun) / (4 * points)) return;
    ++CurrentBattle().artilleryFigure;
    --gHexControl[BattleHex()].fortPoints;
    LogCombatMessage(kMessageLevelShots, u"Fort was reduced by %s", gun.name);
  }

  UnitId target_;
  ElementId firer_;
  const device_s& weapon_;
  std::int64_t weight_;
  bool defends_;
  bool holdsFort_;
  std::int64_t protection_;
};

}  // namespace

int SpendBarrageAmmo(UnitId id, ElementId elementId, int count) {
  unit_s& unit = gUnits[id];
  const bool attacks = IsAttackingSide(unit.player);
  // These counts go back unchanged and nothing is charged. Lack of shells exempts only the
  // attacker; a defender pays regardless.
  if (!IsIndirectArtillery(elementId) || (attacks && !HasBarrageShells(elementId))) return count;

  std::int64_t firing = count;
  const int tonsHeld = std::max(0, unit.ammo / kPoundsPerTon);
  const int tonsNeeded = unit.aNeed / kPoundsPerTon;
  // With 30 tons of a needed 40, 12 guns become 9. tonsHeld is at least 0, so tonsNeeded cannot be
  // zero here.
  if (tonsHeld < tonsNeeded) firing = tonsHeld * firing / tonsNeeded;

  const ground_s& element = gGroundElements[elementId];
  const std::int64_t cost = element.supplyUse * firing * RoundsPerCount(element);
  const std::int64_t allowance =
      std::max<std::int64_t>(0, attacks ? AttackerAllowance(id, element, cost) : DefenderAllowance(unit, cost));
  if (allowance < cost) firing = allowance * firing / cost;

  unit.ammo = Saturate<std::int32_t>(std::max<std::int64_t>(0, unit.ammo - allowance));
  CountShotFired(unit.player, elementId, kFireHighExplosive, Saturate<int>(MainWeapon(element).rof * firing));
  return static_cast<int>(firing);
}

void ApplyBarrageToUnit(UnitId target) {
  const Side side = gUnits[target].player;
  const int sideSize = ListedSize(side);
  if (sideSize < 1) return;
  const int share = ShareOfBarrage(target, sideSize);

  const hexUnitList_s& firers = BattleListOf(OtherSide(side));
  for (const FireCounts::Row& row : gBattleFireCounts.RowsOf(OtherSide(side))) {
    if (!IsIndirectArtillery(row.element) || !HasBarrageShells(row.element)) continue;
    const ground_s& gun = gGroundElements[row.element];
    for (int position : IdRange(0, firers.Size())) {
      const unit_s& firer = gUnits.get(firers.ids[position]);
      // byPosition runs parallel to the ids in the firing side's list, so that list must keep its
      // order from the counting up to here.
      const std::int64_t guns = (firer.comPrep + 100) * row.byPosition[position] / 100;
      const int slot = firer.fighting && guns > 0 ? FindElementSlot(firer, row.element) : -1;
      if (slot < 0) continue;
      // Twelve guns of blast 20 at a share of 50 give 120, and experience 70 makes that a weight
      // of 84.
      const std::int64_t shells = MainWeapon(gun).blast * guns * share / 100;
      BombardUnit(target, row.element, gun.wpn[0], firer.sqd[slot].exp * shells / 100);
    }
  }
}

void BombardUnit(UnitId target, ElementId firer, DeviceId device, std::int64_t weight) {
  const ScopedValue currentDevice(gCurrentDevice, device);
  const ScopedValue currentFirer(gCurrentFirer, firer);
  Bombardment(target, firer, device, weight).Fire();
}

}  // namespace qv
