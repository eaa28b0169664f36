// Armour-piercing fire: the duel, the chance of a hit, and what a hit does.
#include <algorithm>

#include "engine/scoped_value.h"
#include "game/ai/hex_values.h"
#include "game/combat/battle_context.h"
#include "game/combat/fire/battlefield.h"
#include "game/combat/fire/element_roles.h"
#include "game/combat/fire/fire_counts.h"
#include "game/combat/fire/hit_resolution.h"
#include "game/combat/fire/penetration.h"
#include "game/combat/fire/slot_under_fire.h"
#include "game/log/messages.h"

namespace qv {
namespace {

constexpr int kCertainHit = 10'000;
constexpr int kEvenHitChance = kCertainHit / 2;
constexpr int kFortHidesBeyondRange = 100;
constexpr int kRangeOfRangelessWeapon = 5000;

// By terrain: the chance, in percent, that a fully experienced crew finds cover.
constexpr Array<int, 16> kAttackerCover = {{0, 25, 0, 30, 0, 0, 25, 0, 30, 40, 40, 25, 30, 30, 30, 0}};
constexpr Array<int, 16> kDefenderCover = {{0, 50, 0, 60, 10, 10, 50, 20, 60, 80, 80, 50, 60, 60, 60, 0}};

// A target in the open dodges by its speed; one that is dug in hides behind its fort.
int RollEvasion(const StreamDice& dice, int speed, std::int64_t fortFactor) {
  const bool dugIn = fortFactor >= 2;
  // Saturating the square to an int keeps its own square within 64 bits. A factor of 3 gives 9,
  // then a roll on 81.
  const std::int64_t squared = Saturate<int>(fortFactor * fortFactor);
  int evasion = dice.Roll(dugIn ? squared * squared : speed);
  // Each reroll is limited by the result before it; the added 1 keeps that limit above zero. A
  // fort gets one reroll less.
  for (int rerolls = dugIn ? 2 : 3; rerolls > 0; --rerolls) evasion = dice.Roll(evasion + 1);
  return evasion;
}

// Even at the weapon's `accuracy`, rising to certain at the muzzle and falling to nothing at its longest range.
std::int64_t HitChanceAtRange(int accuracy, int apparentRange, int maxRange) {
  const std::int64_t excess = apparentRange - accuracy;
  // With accuracy 400 and range 200, excess is -200 and the chance 5000 + 200 * 5000 / 400 = 7500.
  if (excess <= 0) return kEvenHitChance - excess * kEvenHitChance / std::max(accuracy, 1);
  const int falloff = std::max(maxRange - accuracy, 1);
  // With accuracy 400, longest range 2000 and range 1200: 800 * 4999 / 1600 + 1 = 2500. Beyond the
  // longest range this could turn negative, so ApHitChance caps the range first.
  return (falloff - excess) * (kEvenHitChance - 1) / falloff + 1;
}

// One weapon against one slot, until it misses or its crew runs out of time.
class Duel {
 public:
  Duel(UnitId target, int targetSlot, UnitId firer, int firerSlot, int deviceSlot, int range)
      : firer_(firer),
        firerSlot_(firerSlot),
        deviceSlot_(deviceSlot),
        crew_(gUnits[firer].sqd[firerSlot]),
        element_(gGroundElements[crew_.u]),
        device_(element_.wpn[deviceSlot]),
        weapon_(gDevices[device_]),
        victim_(target, targetSlot, kFireArmourPiercing, IsLongRangeArtillery(element_) ? weapon_.rg : range) {}

  // The first shot is fired even if shotsLeft_ comes out at 0. A miss ends the duel at once; after
  // a hit, RollAnotherShot decides.
  void Fight(bool returnFire) {
    const int fortFactor = victim_.range > kFortHidesBeyondRange ? UnitHexFortLevel(victim_.id) + 1 : 1;
    if (RollUnseen(fortFactor)) return;
    hitChance_ = ApHitChance(weapon_.acc + element_.wpnAcc[deviceSlot_], victim_.range, weapon_.rg, crew_.exp,
                             victim_.element.size + 2, fortFactor, victim_.slot.u);
    shotsLeft_ = (element_.wpnRof[deviceSlot_] + weapon_.rof) / (returnFire ? 2 : 1);
    do {
      if (!RollApShotHits(hitChance_, crew_.exp)) return;
      Hit();
      // Return fire is not answered in turn, which stops the two slots from calling each other
      // without end.
      if (!returnFire && crew_.num > 0 && victim_.slot.num > 0) TakeAnswer();
    } while (RollAnotherShot());
  }

 private:
  // Only the defending side can stay hidden. With nothing fired, detect 1 and factor 1, one number
  // in ten hides the target; earlier shots and a higher detect widen the draw, while a fort raises
  // the limit.
  bool RollUnseen(int fortFactor) const {
    return victim_.unit.player == gGame.defendSide &&
           RandomBelow(victim_.slot.fired + victim_.unit.detect + 9) < fortFactor;
  }

  void Hit() const {
    LogCombatMessage(kMessageLevelShots, u"%s firing at %s - range %d (AP)", element_.name, victim_.element.name,
                     victim_.range);
    CountShotFired(OtherSide(victim_.unit.player), crew_.u, kFireArmourPiercing);
    ApplyElementHit(victim_.id, victim_.index, crew_.u, device_, victim_.range);
  }

  // The target answers armour with shot, and a gun crew with shell, which spoils its aim.
  void TakeAnswer() {
    const ScopedValue currentDevice(gCurrentDevice, victim_.element.wpn[0]);
    const ScopedValue currentFirer(gCurrentFirer, victim_.slot.u);
    if (IsArmoured(element_)) {
      FireApShot(firer_, firerSlot_, victim_.id, victim_.index, 0, victim_.range, true);
      // Makes up for the shot that RollAnotherShot takes off, so a duel with armour lasts longer.
      ++shotsLeft_;
    } else if (victim_.range <= victim_.element.range) {
      const device_s& answer = gDevices[gCurrentDevice];
      const int score = ResolveHit(firer_, firerSlot_, answer.antiSoft, 0, answer.blast, victim_.range, false);
      // A score of 0 leaves both values alone, 1 halves them. The lower hitChance_ carries over
      // into the rest of the duel.
      shotsLeft_ /= score + 1;
      hitChance_ /= score + 1;
    }
  }

  bool RollAnotherShot() {
    // With 9 shots left, one is taken off and 8 becomes 4 plus a draw below 4, so 4 to 7. When the
    // experience roll fails, the rest dwindles again without a shot, until less than 1 remains and
    // the duel ends.
    const auto dwindled = [](int shots) { return shots / 2 + RandomBelow(shots / 2); };
    for (shotsLeft_ = dwindled(shotsLeft_ - 1); shotsLeft_ >= 1; shotsLeft_ = dwindled(shotsLeft_)) {
      if (!RollsAbove(shotsLeft_ + 100, crew_.exp)) return true;
    }
    return false;
  }

  // The constructor depends on this order of declaration: crew_ leads to element_, that to device_
  // and weapon_, and victim_ needs both element_ and weapon_.
  UnitId firer_;
  int firerSlot_;
  int deviceSlot_;
  const elementSlot_s& crew_;
  const ground_s& element_;
  DeviceId device_;
  const device_s& weapon_;
  SlotUnderFire victim_;
  std::int64_t hitChance_ = 0;
  int shotsLeft_ = 0;
};

// Where and how hard an armour-piercing round strikes.
struct Impact {
  const device_s& weapon;
  bool fromAir;
  int penetration;
  int blast;
  int size;  // of as much of the target as shows
  int armour = 0;
};

// The terrain is that of the battle hex, even for a unit standing elsewhere. A defender with 60 in
// the table and experience 50 finds cover 30 times in a hundred.
bool RollInCover(const SlotUnderFire& victim) {
  const auto& cover = IsAttackingSide(victim.unit.player) ? kAttackerCover : kDefenderCover;
  return RollsPercent(cover.get(HexTerrain(BattleHex())) * victim.slot.exp / 100);
}

Impact RollImpact(const SlotUnderFire& victim, ElementId firer, DeviceId device) {
  const device_s& weapon = gDevices[device];
  const int maxRange = weapon.rg > 0 ? weapon.rg : kRangeOfRangelessWeapon;
  // A firer of 0 or less is no ground element and marks a round from the air.
  Impact impact{.weapon = weapon,
                .fromAir = firer <= 0,
                .penetration = EffectivePenetration(firer, device, victim.range, maxRange),
                .blast = weapon.blast,
                .size = victim.element.size};
  if (RollInCover(victim)) {
    impact.blast /= 2;
    impact.size /= 2;
  }
  // Half the rounds from the air strike the top armour and ignore the fort; the others are treated
  // like a shot from the ground.
  if (impact.fromAir && victim.dice.RollsPercent(50)) {
    impact.armour = victim.element.topArmor;
  } else {
    impact.blast /= std::max(UnitHexFortLevel(victim.id) + 1, 1);
    impact.armour = RollsBelow(victim.range, 50) ? victim.element.sideArmor : victim.element.armor;
  }
  return impact;
}

// Against armour 80 a ground round must reach 80 plus a roll on 80, an air round 80 plus a roll on
// 800. Once through, it kills if any one of the three last rolls succeeds.
bool RollOutrightKill(const SlotUnderFire& victim, const Impact& impact) {
  const StreamDice& dice = victim.dice;
  if (victim.slot.num < 1) return false;
  if (impact.penetration < impact.armour + dice.Roll((impact.fromAir ? 10 : 1) * impact.armour)) return false;
  return dice.RollsAbove(impact.blast, impact.size * 10) || impact.penetration > dice.Roll(impact.size * 200) ||
         dice.Roll(10) == 0;
}

void DestroyByShot(const SlotUnderFire& victim, const Impact& impact) {
  LogCombatMessage(impact.fromAir ? kMessageLevelAirKills : kMessageLevelLosses,
                   impact.fromAir ? u"%s destroyed by %s - range %d,pen %d, arm %d (air)"
                                  : u"%s destroyed by %s - range %d,pen %d, arm %d",
                   victim.element.name, impact.weapon.name, victim.range, impact.penetration, impact.armour);
  victim.Destroy();
  victim.LowerFireCount(kFireCountPerElement);
}

void DamageByShot(const SlotUnderFire& victim, const Impact& impact) {
  LogCombatMessage(kMessageLevelLosses,
                   impact.fromAir ? u"%s damaged by %s - pen %d arm %d range %d (air)"
                                  : u"%s damaged by %s - pen %d arm %d range %d",
                   victim.element.name, impact.weapon.name, impact.penetration, impact.armour, victim.range);
  if (victim.RollHitOnDamaged(3)) {
    victim.FinishOff();
    victim.LowerFireCount(kFireCountPerElement);
  } else {
    victim.Damage();
    victim.LowerFireCount(1);
  }
}

// A round that bounces off may still shake the crew.
void RollCrewShaken(const SlotUnderFire& victim, const Impact& impact) {
  const elementSlot_s& slot = victim.slot;
  if (slot.dis >= slot.num) return;
  const int shaken = victim.dice.Roll(slot.dis) + 1;
  // The roll on 150 means that even a crew with experience 100 fails to hold about one time in
  // three.
  if (shaken >= victim.dice.Roll(4 * slot.num) || victim.dice.Roll(150) <= slot.exp) return;
  LogCombatMessage(kMessageLevelShots, u"%s disrupted by %s", victim.element.name, impact.weapon.name);
  victim.Disrupt();
}

}  // namespace

void FireApShot(UnitId target, int targetSlot, UnitId firer, int firerSlot, int deviceSlot, int range,
                bool returnFire) {
  Duel(target, targetSlot, firer, firerSlot, deviceSlot, range).Fight(returnFire);
}

// Corrects the caller's own chance, so the change lasts into the next shot: 3000 drops to 2010 on
// a poor roll, or may rise to 3990. A chance of 1 is not cut, since 67 percent of it would round
// to 0.
bool RollApShotHits(std::int64_t& hitChance, int experience) {
  if (hitChance >= 2 && RandomBelow(100) > experience) {
    hitChance = hitChance * 67 / 100;
  } else if (RollsPercent(experience)) {
    hitChance = Saturate<int>(hitChance * 133 / 100);
  }
  return RandomBelow(kCertainHit) < hitChance;
}

int ApHitChance(int accuracy, int range, int maxRange, int experience, int size, int fortFactor, ElementId target) {
  const StreamDice dice(target);
  const int evasion = RollEvasion(dice, gGroundElements[target].speed, fortFactor);
  std::int64_t chance = HitChanceAtRange(accuracy, std::min(maxRange, (size + 4) * range / 8), maxRange);
  if (dice.Roll(100) > experience) chance /= 2;
  if (accuracy < 1) chance /= 10;
  if (evasion > 0) chance /= evasion + 1;
  // However the divisions above turn out, a shot starts with at least 1 and at most 9999 in ten
  // thousand, neither hopeless nor certain.
  return static_cast<int>(std::clamp<std::int64_t>(chance, 1, kCertainHit - 1));
}

void ApplyElementHit(UnitId target, int targetSlot, ElementId firer, DeviceId device, int range) {
  const SlotUnderFire victim(target, targetSlot, kFireArmourPiercing, range);
  if (!victim.HoldsElements()) return;
  const Impact impact = RollImpact(victim, firer, device);
  // The order matters: a round that fails to kill outright may still bounce, and one that is
  // through gets a second chance to destroy before it merely damages. Penetration equal to the
  // armour counts as through.
  if (RollOutrightKill(victim, impact)) {
    DestroyByShot(victim, impact);
  } else if (impact.penetration < impact.armour || victim.slot.num < 1) {
    RollCrewShaken(victim, impact);
  } else if (victim.RollBrewUp()) {
    DestroyByShot(victim, impact);
  } else {
    DamageByShot(victim, impact);
  }
}

}  // namespace qv
