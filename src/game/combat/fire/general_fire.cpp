// The second pass of a round: small arms and shells against all of a unit's elements.
#include <algorithm>

#include "game/combat/fire/element_fire.h"
#include "game/combat/fire/element_roles.h"
#include "game/combat/fire/fire_pass.h"
#include "game/combat/fire/hit_resolution.h"
#include "game/combat/fire/shot_checks.h"
#include "game/combat/fire/slot_under_fire.h"
#include "game/rules/unit/unit_counts.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

constexpr int kSureShotRange = 200;
constexpr int kSureCasualtyRange = 100;
constexpr int kFortFailsWithinRange = 300;
// Up to these ranges a firefight may flare up.
constexpr int kFirefightRange = 200;
constexpr int kTownFirefightRange = 100;
// The chance that a gun crew's side arms, or a weapon made for tanks, are used on men at close range.
constexpr int kLastResortPercent = 11;

enum class Ground { Open, Town };

bool FightsOnFoot(int category) {
  return category == kCategoryInfantry || category == kCategoryMechInfantry || category == kCategoryInfantryWeapon;
}

// Whether every man of the element has one of the weapon.
bool IsPersonalWeapon(const Armament& arms) {
  return arms.weapon.type == kDeviceManWeapon && arms.category == kCategoryInfantry;
}

// Cover shortens the view: a terrain range of 1,500 with cover 2 leaves 500. The 1 added leaves
// the range whole without cover.
int SightRange() { return TerrainMaxFireRange() / (BattleCover() + 1); }

bool IsDefending(UnitId unit) { return !IsAttackingSide(gUnits[unit].player); }

// One pass of fire at one target unit. For each enemy battery the fire value becomes a volley, the
// volley becomes shots at each target slot, and each shot is resolved by itself. `protection_`
// carries over from shot to shot and from battery to battery, so an object serves for one target
// and one range.
class GeneralPass : FirePass {
 public:
  // The target's strength is counted in men, so a unit without men draws no fire in this pass.
  GeneralPass(UnitId target, int range, Ground ground, std::int64_t protection)
      : FirePass(target, range, CountUnitMen), inTown_(ground == Ground::Town), protection_(protection) {}

  void Run() {
    ForEachBattery([this](const Armament& arms) { return RollIsUsed(arms); },
                   [this](Battery& battery) { Fire(battery); });
  }

 private:
  bool RollLastResort() const { return range_ <= kCloseRange && RollsPercent(kLastResortPercent); }

  // The two last-resort rolls are separate. A crew's second weapon that is also made only for
  // tanks has to pass both, about 1 time in 80.
  bool RollIsUsed(const Armament& arms) const {
    const bool crewServed = arms.category == kCategoryArtillery || arms.category == kCategoryInfantryWeapon;
    if (crewServed && arms.device != arms.element.wpn[0] && !RollLastResort()) return false;
    if (IsHeatOnly(arms.weapon) && !RollLastResort()) return false;
    return RollBears(arms, 0);
  }

  // FindCrew has to succeed before Volley is called, because Volley reads the crew through the
  // slot that it finds.
  void Fire(Battery& battery) {
    const std::int64_t fire = RollFireValue(battery);
    if (fire <= 0 || !battery.FindCrew()) return;
    const std::int64_t volley = Volley(battery, fire);
    if (!battery.unit.fighting || volley <= 0) return;
    if (!IsBeyondMinimumRange(battery.unitId, range_, battery.element.type, battery.device)) return;
    for (int index : IdRange(0, kElementSlots)) {
      const elementSlot_s& slot = target_.sqd[index];
      // Each slot is offered the whole volley; RollShots then cuts it down to the slot's share of
      // the men.
      if (slot.u <= 0 || !RollEngages(battery, slot)) continue;
      FireShots(battery, index, RollFlareUp(battery, slot, RollShots(battery, slot, volley)));
    }
  }

  // What the situation makes of the battery's fire.
  std::int64_t RollFireValue(const Battery& battery) const {
    // The factors multiply, and the divisions drop fractions, so a weak battery can end at 0, on
    // which Fire gives up.
    const unit_s& unit = battery.unit;
    std::int64_t fire = BaseFire(battery);
    // With cover 3 an ambush fires fourfold. With cover 0 or 1 it gains nothing.
    if (RollAmbush() && cover_ > 1) fire *= cover_ + 1;
    fire = AfterScouting(fire, battery.element, 8);
    if (IsOpenTopped(battery.element) && RollTooCloseForLightArmour(range_)) fire /= 5;
    fire = AfterAdvancing(fire, battery.element);
    // A gun made for piercing armour carries few shells.
    if (battery.weapon.antiSoft < RandomBelow(battery.weapon.pen)) fire /= 4;
    if (!unit.inSupply) fire /= 2;
    // The two shortages add up. With a need of 1,200 the first limit lies between 300 and 899 and
    // the second between 200 and 599, so a unit with 150 left always fires at a sixth.
    if (unit.ammo < unit.aNeed / 4 + RandomBelow(unit.aNeed / 2)) fire /= 2;
    if (unit.ammo < unit.aNeed / 6 + RandomBelow(unit.aNeed / 3)) fire /= 3;
    return AfterDetection(fire);
  }

  // What its crews make of that.
  std::int64_t Volley(const Battery& battery, std::int64_t fire) const {
    // A fire of 1,000 from an undisrupted crew of experience 70 becomes 700. A defender makes
    // 2,100 of it and attacking armour 1,050, which before any crowding gives volleys of 21 and
    // 10.
    fire = battery.Crew().exp * battery.LessDisrupted(fire, 80) / 100;
    if (!firerAttacks_) {
      fire *= 3;
    } else if (IsArmoured(battery.element)) {
      fire = fire * 3 / 2;
    }
    const std::int64_t volley = AfterCrowding(fire) / 100;
    // In town even the feeblest battery keeps a volley of 1, so it is not turned away in Fire.
    return inTown_ ? std::max<std::int64_t>(volley, 1) : volley;
  }

  // A target that ranges 10,000 is passed over about half the time by a firer that ranges 5,000.
  bool RollEngages(const Battery& battery, const elementSlot_s& slot) const {
    const ground_s& element = gGroundElements[slot.u];
    // Long-ranged guns are mostly out of reach.
    if (RandomBelow(element.range) > battery.element.range && element.range > RandomBelow(1000) + 3000) return false;
    // Armour that the weapon's shot would pierce had its turn in the first pass.
    const bool takesShell = !IsArmoured(element) || battery.weapon.pen < element.sideArmor;
    // Ammunition is checked again for every slot, since the shots at the slot before have already
    // used some.
    return takesShell && slot.num > 0 && GroundElementCategory(slot.u) != kCategorySupport &&
           battery.element.supplyUse <= battery.unit.ammo && element.sideArmor <= battery.weapon.antiArmor;
  }

  std::int64_t RollShots(const Battery& battery, const elementSlot_s& slot, std::int64_t volley) const {
    constexpr int kFirePerShot = 500;
    const ground_s& element = gGroundElements[slot.u];
    // The slot's share of the target's men, in thousandths. The divisor is at least 1, because
    // ForEachBattery calls nothing for a target without strength.
    const std::int64_t perMilleOfMen = std::int64_t{1000} * element.men * slot.num / targetStrength_;
    // Experience 50 leaves the volley as it is, 0 doubles it and 75 halves it. A volley of 21 at a
    // slot with half the men gives 10,500; a target weight of 30 doubles that to 21,000, or 42
    // shots.
    std::int64_t fire = (100 - slot.exp) * volley / 50 * perMilleOfMen;
    fire += TargetWeight(slot.u, battery.elementId, battery.device, range_, firingSide_) * fire / 30;
    if (IsOpenTopped(element) && RollTooCloseForLightArmour(range_)) fire /= 5;
    // Rounds up or down by chance: a fire of 750 gives one shot or two, equally often.
    return (fire + RandomBelow(kFirePerShot)) / kFirePerShot;
  }

  // In the open it takes skill to catch the enemy out; among houses it nearly always happens.
  bool RollCatchesOut(const Battery& battery, const elementSlot_s& slot) const {
    if (inTown_) return RandomBelow(200) > 0;
    // Experience 60 against 50 succeeds about 45 times in 100. The limits of 80 and 50 keep a
    // veteran crew from being sure of it, and a green target from being easier than an average
    // one.
    return RandomBelow(100) <= std::min<int>(battery.Crew().exp, 80) && RandomBelow(200) > std::max<int>(slot.exp, 50);
  }

  // The shots after a close assault or a firefight has multiplied them.
  std::int64_t RollFlareUp(const Battery& battery, const elementSlot_s& slot, std::int64_t shots) const {
    // The 1 added lets even a battery without a shot join in: 0 shots become 8 at close range and
    // 2 in a firefight.
    if (range_ <= kCloseRange) {
      if (!FightsOnFoot(battery.category) || !RollCatchesOut(battery, slot)) return shots;
      return (shots + 1) * (inTown_ && firerAttacks_ ? 6 : 8);
    }
    if (range_ > (inTown_ ? kTownFirefightRange : kFirefightRange)) return shots;
    const bool staysBack =
        IsUnitObType7Or17Or18(battery.unitId) || (firerAttacks_ && battery.category == kCategoryArtillery);
    return !staysBack && RollCatchesOut(battery, slot) ? (shots + 1) * 2 : shots;
  }

  void FireShots(const Battery& battery, int index, std::int64_t shots) {
    const elementSlot_s& slot = target_.sqd[index];
    // Read once, because `slot` refers to the live unit and its number falls as the shots strike.
    const int targets = slot.num;
    int rounds = Saturate<int>(std::clamp<std::int64_t>(shots, 0, targets));
    // With 5,000 in stock the limit is 50. At 4 a round, 12 rounds are fired as planned, but 13
    // would cost 52 and are cut to a single one.
    if (battery.IsTooCostly(rounds)) shots = rounds = 1;
    battery.SpendAmmo(rounds);
    CountShotFired(firingSide_, battery.elementId, kFireHighExplosive, rounds);

    for (; shots > 0; --shots) {
      // From 1 to 40 nearer than the round's range.
      const int shotRange = range_ - 40 + RandomBelow(40);
      // The ammunition is already spent, so a shot that is held back here is paid for all the
      // same.
      if (!RollShotFired(battery, slot, shotRange, kSureShotRange)) continue;
      // ResolveHit reads the current device and firer from globals, so they have to be set before
      // the shot is resolved.
      battery.TakeAim();
      // At range 150 each shot halves the protection, 1,000 to 500 to 250, and later slots and
      // batteries profit from it too.
      if (!inTown_ && range_ < kFortFailsWithinRange) protection_ = protection_ * range_ / kFortFailsWithinRange;
      ResolveShot(battery, SlotUnderFire(targetId_, index, kFireHighExplosive, shotRange), targets);
      battery.CountFired(battery.weapon.rof);
    }
  }

  // 1, or 0 for a bullet that goes wide.
  int RollStrength(const Battery& battery) const {
    // Without blast the burst is 1: on target it counts 1, and wide of it 1 / 2 drops to 0. Any
    // blast makes the burst at least 2, so even a near miss counts 1.
    const int burst = battery.weapon.blast + 1;
    if (inTown_) return std::min(burst, 1);
    const bool onTarget = RandomBelow(battery.element.wpnAcc[battery.weaponSlot] + battery.weapon.acc) > range_;
    return std::min(onTarget ? 2 * burst : burst / 2, 1);
  }

  void ResolveShot(const Battery& battery, const SlotUnderFire& victim, int targets) const {
    const device_s& weapon = battery.weapon;
    const int strength = RollStrength(battery);
    const bool armoured = IsArmoured(victim.element);
    // Every man of a squad fires his own weapon at soft targets. Ten men with an antiSoft of 4 and
    // no blast have a chance of 14 percent to hit directly.
    const int weapons = IsPersonalWeapon(battery) && !armoured ? battery.element.men : 1;
    const bool direct = weapon.antiSoft > 0 && RollsPercent(weapon.blast + weapons + weapon.antiSoft);
    if (direct && !armoured) {
      const std::int64_t effect =
          std::int64_t{weapon.antiSoft} * (battery.element.wpnRof[battery.weaponSlot] + weapon.rof);
      HitDirectly(battery, victim, IsPersonalWeapon(battery) ? weapons * effect / 2 : strength * effect, targets);
    } else if (!armoured || RollsPercent(50)) {
      const int score =
          ResolveHit(targetId_, victim.index, strength, weapon.antiArmor, weapon.blast, victim.range, false);
      if (score > 0) battery.GainExperience(1);
    }
  }

  // `targets` is the slot's ready number when the battery opened fire on it.
  void HitDirectly(const Battery& battery, const SlotUnderFire& victim, std::int64_t effect, int targets) const {
    // A crew whose experience has reached its unit's morale learns nothing more from this roll.
    if (RandomBelow(battery.unit.morale) > battery.Crew().exp) battery.GainExperience(1);
    const int burst = std::max(battery.weapon.blast + 1, 1);
    // The die sets how much cover a result can overcome: from cover 3 nothing is destroyed here,
    // from cover 8 nothing damaged and from cover 13 nothing disrupted.
    const auto beatsCover = [this](int die) { return RandomBelow(die) > cover_ + 1; };
    // Certain up to range 100, and one time in four at 400.
    const auto carries = [this] { return RandomBelow(range_) < kSureCasualtyRange; };

    // Each result is rolled anew when the graver one fails, against a smaller bound. Protection
    // 1,000 and a burst of 2 give 4,000, then 1,500, then 1,000.
    if (RollsBelow(4 * protection_ / burst + 2000, effect) && beatsCover(5) && carries()) {
      victim.Destroy();
      battery.GainExperience(3);
    } else if (RollsBelow(protection_ / burst + 1000, effect) && beatsCover(10) && carries()) {
      victim.Damage();
      battery.GainExperience(2);
    } else if (RollsBelow(protection_ / burst + 500, effect) && RandomBelow(targets) > victim.slot.dis &&
               beatsCover(15)) {
      // The more of the slot is disrupted already, the less often this is reached.
      victim.Disrupt();
      battery.GainExperience(1);
    }
  }

  const bool inTown_;
  std::int64_t protection_;  // of the target's fort; in the open every close shot wears it down
};

std::int64_t ShelteredFortPoints() { return std::int64_t{BattleFortPoints()} * (BattleCover() + 1); }

}  // namespace

// Attackers, and anyone at close range, get a protection of 1, which hardly matters beside the
// fixed bounds in HitDirectly.
void ResolveFireAtUnit(UnitId unit, int range) {
  if (IsBattleInTown()) return ResolveFireAtUnitInTown(unit, range);
  const int protection = range > kCloseRange && IsDefending(unit) ? Roll(2 * ShelteredFortPoints()) + 1 : 1;
  if (range <= SightRange()) GeneralPass(unit, range, Ground::Open, protection).Run();
}

// A range beyond sight is shortened to it here, whereas in the open it means no fire at all. The
// protection is not rolled: 1,500 sheltered points give 61.
void ResolveFireAtUnitInTown(UnitId unit, int range) {
  const std::int64_t protection = range > kTownFirefightRange && IsDefending(unit) ? ShelteredFortPoints() / 25 + 1 : 1;
  GeneralPass(unit, std::min(range, SightRange()), Ground::Town, protection).Run();
}

}  // namespace qv
