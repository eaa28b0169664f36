/*
 * Works out how much fire one side's batteries bring on a single target at a given range. The
 * constructor fixes what holds for the whole pass: who attacks, the frontage and the target's
 * share of its side's strength. Armaments are sifted by kind and reach, BaseFire gives a first
 * amount, and the After steps scale it for scouting, advance, detection and crowding.
 * RollShotFired then decides on single shots. A Battery must have found its slot before its crew
 * or breakdowns are looked at.
 */
#include "game/combat/fire/fire_pass.h"

#include <algorithm>

#include "game/combat/battle_context.h"
#include "game/combat/fire/element_fire.h"
#include "game/combat/fire/element_roles.h"
#include "game/combat/fire/shot_checks.h"
#include "game/combat/fire/slot_under_fire.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

constexpr Array<int, 16> kTerrainMaxFireRange = {
    {0, 4000, 0, 1500, 1000, 1000, 1500, 1000, 500, 200, 200, 1000, 500, 1000, 4000, 4000}};

// Within it every weapon has its full effect.
constexpr int kPointBlankRange = 100;

}  // namespace

int TerrainMaxFireRange() { return kTerrainMaxFireRange.get(HexTerrain(BattleHex())); }

bool Battery::FindSlot() {
  slot = FindElementSlot(unit, elementId);
  return slot >= 0;
}

// FindSlot sets the slot that Crew reads, so it must come first.
bool Battery::FindCrew() { return FindSlot() && Crew().num > 0; }

std::int64_t Battery::LessDisrupted(std::int64_t fire, int percentLost) const {
  const elementSlot_s& crew = Crew();
  // The crew must have ready elements, or this divides by zero. With 10 ready, 4 disrupted and 50
  // percent lost, 80 percent of the fire remains.
  return (100 * crew.num - percentLost * crew.dis) * fire / (100 * crew.num);
}

void Battery::TakeAim() const {
  // The hit rules take the weapon from this global, for the flame rule and the messages, so it
  // must be set before a hit is resolved.
  gCurrentDevice = device;
  gCurrentFirer = elementId;
}

// The initializers build on one another: firingSide_ needs target_, and firerAttacks_ needs
// firingSide_, so the members must be declared in that order.
FirePass::FirePass(UnitId target, int range, StrengthCount countStrength)
    : targetId_(target),
      target_(gUnits[target]),
      range_(range),
      firingSide_(OtherSide(target_.player)),
      firerAttacks_(IsAttackingSide(firingSide_)),
      cover_(BattleCover()),
      frontage_(AttackFrontage()) {
  std::int64_t sideStrength = 0;
  for (UnitId id : BattleListOf(target_.player).Ids()) sideStrength += id > 0 ? countStrength(id, false, true) : 0;
  if (sideStrength < 1) return;
  targetStrength_ = countStrength(target, false, true);
  // The share is in percent: a target of 30 in a side of 120 draws 25.
  share_ = Saturate<int>(std::int64_t{100} * targetStrength_ / sideStrength);
}

bool FirePass::IsFirer(const FireCounts::Row& row) {
  const int category = GroundElementCategory(row.element);
  return row.total != 0 && category != kCategoryNone && category != kCategorySupport;
}

Armament FirePass::ArmamentOf(ElementId id, int weaponSlot) {
  const ground_s& element = gGroundElements[id];
  const DeviceId device = element.wpn[weaponSlot];
  return {id, element, GroundElementCategory(id), weaponSlot, device, gDevices[device]};
}

bool FirePass::RollBears(const Armament& arms, int leastReach) const {
  const int reach = arms.weapon.rg;
  // Indirect fire is seldom brought down so near to the guns.
  if (range_ < reach / 4 && IsElementTypeInFireList(arms.elementId) && RandomBelow(reach) > range_) return false;
  return range_ <= std::max(reach, leastReach) && arms.element.type != kClassRocketLauncher;
}

std::int64_t FirePass::BaseFire(const Battery& battery) const {
  // As the share is a percentage, the result is in hundredths. A count of 10 with comPrep 20 and
  // share 25 gives 300, and at 400 of a reach of 1000 that leaves 180.
  const std::int64_t fire = std::int64_t{battery.unit.comPrep + 100} * battery.count / 100 * share_;
  const int reach = battery.weapon.rg;
  return range_ > kPointBlankRange ? (reach - range_) * fire / reach : fire;
}

std::int64_t FirePass::AfterScouting(std::int64_t fire, const ground_s& element, int deliberateDivisor) {
  if (!IsScout(element)) return fire;
  switch (gGame.attackKind) {
    case AttackKind::Deliberate: return fire / deliberateDivisor;
    case AttackKind::Hasty: return fire / 2;
    case AttackKind::CalledOff: return fire * 2;
    default: return fire;
  }
}

std::int64_t FirePass::AfterAdvancing(std::int64_t fire, const ground_s& element) const {
  if (!firerAttacks_) return fire;
  // The quarter for a hasty attack replaces the halving of immobile elements and is not added to
  // it. The test for more than 1 keeps the halving from wiping out the last of the fire.
  if (gGame.attackKind == AttackKind::Hasty) return fire / 4;
  return fire > 1 && element.speed < 1 ? fire / 2 : fire;
}

std::int64_t FirePass::AfterDetection(std::int64_t fire) const {
  // A detect of 5 raises the attacker's fire by half, and 0 leaves it as it is.
  return firerAttacks_ ? (target_.detect + 10) * fire / 10 : fire;
}

std::int64_t FirePass::AfterCrowding(std::int64_t fire) const {
  // Only attackers suffer from crowding: at one and a half times the uncrowded frontage, they take
  // half as much fire again.
  return !firerAttacks_ && frontage_ > kUncrowdedFrontage ? fire * frontage_ / kUncrowdedFrontage : fire;
}

bool FirePass::RollShotFired(const Battery& battery, const elementSlot_s& targetSlot, int shotRange,
                             int sureRange) const {
  // The order matters: a breakdown is rolled only for a shot that finds room on the front. Last
  // comes the range, certain up to sureRange, and one in four at 800 with a sure range of 200.
  return targetSlot.num > 0 && PassesFrontageCheck(battery.elementId, shotRange, firerAttacks_ ? frontage_ : 1) &&
         !RollCombatBreakdown(battery.unitId, battery.elementId, battery.slot) && RandomBelow(range_) < sureRange;
}

}  // namespace qv
