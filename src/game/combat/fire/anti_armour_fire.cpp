// The first pass of a round: armour-piercing fire at a unit's vehicles.
#include "game/combat/fire/element_fire.h"
#include "game/combat/fire/element_roles.h"
#include "game/combat/fire/fire_pass.h"
#include "game/combat/fire/hit_resolution.h"
#include "game/combat/fire/penetration.h"
#include "game/combat/fire/shot_checks.h"
#include "game/rules/unit/unit_counts.h"

namespace qv {
namespace {

constexpr int kSureShotRange = 500;
constexpr int kHighestShakyMorale = 50;

bool IsHandHeld(const device_s& weapon) {
  return weapon.type >= kDeviceManWeapon && weapon.type <= kDeviceHeavySquadWeapon;
}

class AntiArmourPass : FirePass {
 public:
  AntiArmourPass(UnitId target, int range)
      : FirePass(target, range, CountUnitAfv),
        fortLevel_(range > kCloseRange && firerAttacks_ ? BattleFortPoints() / kFortPointsPerLevel : 0) {}

  void Run() {
    ForEachBattery([this](const Armament& arms) { return Load(arms); }, [this](Battery& battery) { Fire(battery); });
  }

 private:
  // Chooses the weapon's ammunition for this pass. False when it will not fire.
  bool Load(const Armament& arms) {
    penetration_ = EffectivePenetration(arms.elementId, arms.device, range_, arms.weapon.rg);
    return RollBears(arms, kCloseRange) && penetration_ >= 1;
  }

  void Fire(Battery& battery) const {
    const std::int64_t fire = RollFireValue(battery);
    // A unit without the weapon, or whose fire comes to nothing, has nothing to press home with, but its nerve is
    // tried all the same.
    if (fire <= 0 || !battery.FindSlot()) {
      RollPressesHome(battery.unit.morale, 0);
      return;
    }
    const std::int64_t volley = RollVolley(battery, fire);
    if (!battery.unit.fighting || volley <= 0 || battery.Crew().num < 1) return;
    for (int index : IdRange(0, kElementSlots)) {
      const elementSlot_s& slot = target_.sqd[index];
      if (slot.u > 0 && RollEngages(battery, slot)) FireShots(battery, index, RollShots(battery, slot, volley));
    }
  }

  // What the situation makes of the battery's fire.
  std::int64_t RollFireValue(const Battery& battery) const {
    const unit_s& unit = battery.unit;
    std::int64_t fire = BaseFire(battery);
    if (RollAmbush()) fire *= cover_ + 1;
    if (!unit.inSupply) fire /= 2;
    if (unit.ammo < RandomBelow(unit.aNeed / 2)) fire /= 2;
    fire = AfterDetection(fire);
    fire = AfterScouting(fire, battery.element, 10);
    if (IsLightlyArmoured(battery.elementId) && RollTooCloseForLightArmour(range_)) fire /= 5;
    if (IsSlowToAim(battery.element)) fire /= 10;
    fire = AfterAdvancing(fire, battery.element);
    // An attack that was prepared keeps the defender's heads down.
    if (!firerAttacks_ && gGame.attackKind != AttackKind::Hasty && fire > 1) fire = fire * 7 / 10;
    if (fortLevel_ > 0) fire = (10 - fortLevel_) * fire / 10;
    return AfterCrowding(fire);
  }

  // What its crews make of that.
  std::int64_t RollVolley(const Battery& battery, std::int64_t fire) const {
    const int morale = battery.unit.morale;
    const int experience = battery.Crew().exp;
    if (battery.Crew().num > 0) fire = battery.LessDisrupted(fire, 65);
    fire = experience * fire / (morale > kHighestShakyMorale ? 100 : 200);
    if (!firerAttacks_) {
      fire *= 4;
    } else if (IsArmoured(battery.element)) {
      fire *= 2;
    }
    // It takes nerve to go for a tank on foot.
    if (IsHandHeld(battery.weapon)) {
      fire = RandomBelow(Roll((morale + experience) / 3 * fire)) / 100;
      if (range_ > kCloseRange) fire /= 10;
    }
    return fire / 100 + (RollPressesHome(morale, experience) ? 1 : 0);
  }

  // Whether the crew closes in for one more shot.
  bool RollPressesHome(int morale, int experience) const {
    return range_ <= kCloseRange && RollsPercent(morale) && RollsPercent(experience);
  }

  bool RollEngages(const Battery& battery, const elementSlot_s& slot) const {
    const ground_s& vehicle = gGroundElements[slot.u];
    const int reach = battery.element.range;
    // A target that outranges the firer may be standing off.
    if (RandomBelow(vehicle.range) > reach && RandomBelow(reach) + kCloseRange < range_) return false;
    return IsArmoured(vehicle) && vehicle.sideArmor <= penetration_ && slot.num > 0 &&
           (battery.weapon.pen > 0 || range_ <= kCloseRange) && battery.element.supplyUse <= battery.unit.ammo;
  }

  std::int64_t RollShots(const Battery& battery, const elementSlot_s& slot, std::int64_t volley) const {
    std::int64_t hundredths = (100 - slot.exp) * volley / 50 * (slot.num * 100 / targetStrength_);
    hundredths =
        TargetWeight(slot.u, battery.elementId, battery.device, range_, firingSide_) * hundredths / 30 + volley;
    if (IsLightlyArmoured(slot.u) && RollTooCloseForLightArmour(range_)) hundredths /= 5;
    if (hundredths >= 100) return hundredths / 100;
    return RandomBelow(100) < hundredths || range_ <= kCloseRange ? 1 : 0;
  }

  void FireShots(const Battery& battery, int index, std::int64_t shots) const {
    if (battery.IsTooCostly(shots)) shots = 1;
    battery.SpendAmmo(shots);
    for (; shots > 0; --shots) {
      const int shotRange = range_ - 49 + RandomBelow(50);
      if (RollsPercent(50)) {
        --shots;  // the chance is gone, and the next one with it
      } else if (RollShotFired(battery, target_.sqd[index], shotRange, kSureShotRange)) {
        battery.TakeAim();
        FireApShot(targetId_, index, battery.unitId, battery.slot, battery.weaponSlot, shotRange, false);
        battery.CountFired(1);
      }
    }
  }

  const int fortLevel_;
  int penetration_ = 0;
};

}  // namespace

void ResolveAntiArmourFireAtUnit(UnitId unit, int range) {
  if (range <= TerrainMaxFireRange()) AntiArmourPass(unit, range).Run();
}

}  // namespace qv
