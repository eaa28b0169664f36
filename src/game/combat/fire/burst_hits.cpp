// What a shell or a burst does to the elements of a slot. A large one strikes again and again as its blast spreads.
#include <algorithm>

#include "game/ai/hex_values.h"
#include "game/combat/battle_context.h"
#include "game/combat/fire/battlefield.h"
#include "game/combat/fire/element_roles.h"
#include "game/combat/fire/fire_counts.h"
#include "game/combat/fire/hit_resolution.h"
#include "game/combat/fire/slot_under_fire.h"
#include "game/combat/record/losses.h"
#include "game/data/city.h"
#include "game/log/messages.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/move/move_points.h"
#include "game/rules/unit/unit_kinds.h"

namespace qv {
namespace {

// Points add up over the strikes of one burst, and ResolveHit hands back the sum. The running
// score also thins a burst from the air and makes pinning down harder, so a change of value here
// shifts later rolls too.
constexpr int kScoreDestroyed = 3;
constexpr int kScoreDamaged = 2;
constexpr int kScoreDisrupted = 1;

constexpr int kAlwaysSeenRange = 200;
constexpr int kUnobservedRange = 2000;  // from here on fire is scattered
constexpr int kHarassingRange = 4000;   // from here on terrain shelters nobody
constexpr int kLargestSmallTown = 4;    // in population points
constexpr int kFastestTowedSpeed = 9;

bool IsDefender(const unit_s& unit) { return unit.player == gGame.defendSide; }

// A large town shelters all its defenders; any other hex only those who stand in it.
bool SheltersInBattleHex(const unit_s& unit) {
  // A unit whose x is below 1 goes by the unit named in its hhq, and shelters if that one is a
  // combat unit standing in the battle hex.
  const Hex hex = BattleHex();
  if (!IsDefender(unit)) return false;
  if (unit.hex() == hex) return true;
  if (const CityId city = HexCityId(hex); city > 0 && gCities[city].pop > kLargestSmallTown) return true;
  return unit.x < 1 && UnitIds().contains(unit.hhq) && gUnits[unit.hhq].hex() == hex && IsCombatUnit(unit.hhq);
}

int RollCoverLevel(const unit_s& unit, int range) {
  if (SheltersInBattleHex(unit)) {
    // Far fire is met by the fort alone, nearer fire by the hex's whole defence value. With works
    // of 3, aimed fire meets a level of 5 to 12, and other fire 4 to 7.
    const int works = range < kHarassingRange ? HexDefenceValue(BattleHex()) : BattleFortPoints() / kFortPointsPerLevel;
    const bool aimedFire = range > kCloseRange && range < kUnobservedRange;
    return works + (aimedFire ? RandomFromOne(2 * works + 2) + 1 : RandomFromOne(works + 1));
  }
  if (range >= kHarassingRange) return RandomFromOne(2) + 1;
  // Without shelter the level is 1 at close range. At range 200, 51 draws in 200 give 1 outright
  // and the rest give 1 or 2.
  return RandomBelow(range) <= kCloseRange ? 1 : RandomFromOne(2);
}

void LoseStock(std::int32_t& held, int need, int pounds) {
  // One hit takes at most about a quarter: from 1000 held, 300 pounds leave 750, and 100 leave
  // 900. What is still more than twice the need is then cut to the need, so 900 against a need of
  // 400 becomes 400.
  held = pounds >= held / 4 ? static_cast<int>(std::int64_t{held} * 3 / 4) : held - pounds;
  if (held > std::int64_t{2} * need) held = need;
}

// One burst against one slot. It holds references to the victim and its dice, so the SlotUnderFire
// must outlive it. Losses change the slot at once, and the next strike rolls against what is left.
class Burst {
 public:
  Burst(const SlotUnderFire& victim, int cover)
      : victim_(victim), slot_(victim.slot), dice_(victim.dice), cover_(cover) {}

  int StrikeArmour(int armour, std::int64_t effect, int blast) {
    while (true) {
      const int spread = std::max(blast, 1);
      // Nearness is at most the spread, so the effect can only shrink from strike to strike. It
      // carries over the loop, and a flame weapon loses nine tenths again at each strike.
      effect = RollNearnessToArmour(blast) * effect / spread;
      if (gDevices[gCurrentDevice].type == kDeviceFlame) effect /= 10;
      JudgeArmour(armour, effect, spread);

      if (spread < 8 || dice_.RollsBelow(spread, 100 * cover_) || dice_.RollsBelow(10 * slot_.num, slot_.dis)) {
        return score_;
      }
      // Quartering ends the loop soon: a blast of 100 strikes at 100, 25 and 6, and stops there
      // because 6 is below 8.
      blast = spread / 4;
    }
  }

  int StrikeMen(std::int64_t effect, int blast, bool fromAir) {
    while (true) {
      const int spread = std::max(blast, 1);
      const int nearness = RollNearnessToMen(blast);
      effect = nearness * effect / spread;
      // Toughness is drawn afresh for each strike. With cover below 4 the die has one side, so 9
      // men give 18.
      int toughness = RandomFromOne(cover_ / 4 + 1) * (victim_.element.men + 9);
      if (victim_.range >= kUnobservedRange) {
        effect = RandomFromOne(Saturate<int>(effect / 2));
        if (IsCounterBattery()) toughness = RandomFromOne(2) * cover_ + victim_.element.men;
      } else if (RollDirectHit(nearness)) {
        effect = Saturate<int>(effect * 10);
      }
      toughness = RollNerve(toughness);

      if (IsSupportSquad(victim_.element)) HitStocks(effect);
      JudgeMen(toughness, effect, spread);
      // Fatigue rises by at most one a strike, and more rarely the higher it is. The roll ends at
      // 49, so this stops raising it at 50.
      if (slot_.fat <= dice_.Roll(50)) ++slot_.fat;

      if (!RollSpreadsOn(spread)) return score_;
      // A shell's blast creeps down, 100 to 99 to 98, and may strike many times. One from the air
      // collapses, faster the more it has done: 500 with a score of 2 goes on at 25.
      blast = fromAir ? spread / std::max(score_, 1) / 10 : Saturate<int>(std::int64_t{spread} * 99 / 100);
    }
  }

 private:
  // How near the burst falls, from 1 up to its blast. Cover takes the worse of several falls.
  int RollNearness(int upTo) const { return upTo < 1 ? 1 : dice_.Roll(upTo) + 1; }

  int RollNearnessToArmour(int blast) const {
    // Each further roll is capped by the one before, so cover can only lower the result. At close
    // range cover is no help.
    int nearness = RollNearness(blast);
    if (victim_.range <= kCloseRange) return nearness;
    if (cover_ > 1) nearness = RollNearness(nearness);
    if (cover_ > 4) nearness = RollNearness(nearness);
    return nearness;
  }

  int RollNearnessToMen(int blast) const {
    int nearness = RollNearness(blast);
    if (victim_.range > kCloseRange && cover_ > 1) nearness = RollNearness(nearness);
    // The roll runs from 0 to one below the cover, so this third fall needs cover of 6 or more.
    // Unlike the second, it also counts at close range.
    if (dice_.Roll(cover_) > 4) nearness = RollNearness(nearness);
    return nearness;
  }

  bool RollBreaches(int die, int armour, std::int64_t effect) const {
    // Size and armour are drawn separately, and the effect must beat both. With armour 40 and
    // effect 130, a die of 5 gets through the armour on 1 to 3, a die of 3 on any draw.
    return RandomFromOne(die) * victim_.element.size < effect && RandomFromOne(die) * armour < effect &&
           victim_.HoldsElements();
  }

  bool RollShakesCrew(int armour, std::int64_t effect, int spread) const {
    return victim_.element.size < spread + effect && armour < effect && slot_.dis < slot_.num &&
           dice_.Roll(effect + 3) > cover_ && dice_.RollsBelow(slot_.dis * cover_, 4 * slot_.num) &&
           dice_.Roll(200) > victim_.unit.morale && dice_.Roll(200) > slot_.exp;
  }

  void JudgeArmour(int armour, std::int64_t effect, int spread) {
    // The harder test comes first, and a strike has one outcome at most. What fails to destroy may
    // still damage, and a brew-up turns that damage into a loss.
    if (RollBreaches(5, armour, effect)) {
      Destroy();
    } else if (RollBreaches(3, armour, effect)) {
      victim_.RollBrewUp() ? Destroy() : DamageVehicle();
    } else if (RollShakesCrew(armour, effect, spread)) {
      Report(kMessageLevelShots, u"%s disrupted by %s");
      victim_.DisruptUnreported();
      score_ += kScoreDisrupted;
    }
  }

  void DamageVehicle() {
    Report(kMessageLevelLosses, u"%s damaged by %s");
    // The hit may fall on an element that is already damaged and finish it. Otherwise a ready one
    // becomes damaged, if there is one.
    if (victim_.RollHitOnDamaged(3)) {
      victim_.FinishOff();
    } else if (slot_.num > 0) {
      victim_.Damage();
    }
    victim_.LowerFireCount(kFireCountPerElement);
    score_ += kScoreDamaged;
  }

  bool IsCounterBattery() const { return victim_.range >= kCounterBatteryRange && IsElementTypeInFireList(slot_.u); }

  bool RollDirectHit(int nearness) const {
    if (!dice_.RollsPercent(nearness)) return false;
    // Cover below 3 always gives a shelter of 0, which two rolls in three beat. Nearness of 100 or
    // more makes the first test certain.
    const int shelter = RandomBelow(cover_ + 1) / 3;
    return shelter < dice_.Roll(3);
  }

  // Shaky or green men are easier to hit.
  int RollNerve(int toughness) const {
    for (int steadiness : {int{victim_.unit.morale}, int{slot_.exp}}) {
      // Each failed test leaves 51 to 80 percent. Two failures at 60 percent take 40 to 24 and
      // then 14.
      if (dice_.Roll(100) > steadiness) toughness = (RandomFromOne(30) + 50) * toughness / 100;
    }
    // Rounding could bring toughness to 0, which would leave JudgeMen's dice without sides.
    return std::max(toughness, 1);
  }

  // Support squads stand among the unit's dumps.
  void HitStocks(std::int64_t effect) const {
    unit_s& unit = victim_.unit;
    const int pounds = dice_.Roll(effect + 1);
    // The second chance applies to the remaining two thirds, so supplies, ammunition and fuel are
    // each hit about one time in three.
    if (dice_.RollsPercent(33)) {
      LoseStock(unit.sup, unit.sNeed, pounds);
    } else if (dice_.RollsPercent(50)) {
      LoseStock(unit.ammo, unit.aNeed, pounds);
    } else {
      LoseStock(unit.fuel, unit.fNeed, pounds);
    }
  }

  bool RollPinsDown(std::int64_t effect, int spread) const {
    // The burst's score so far counts as resistance. The disrupted must stay below the ready
    // elements, so none is pinned down once they are equal.
    return dice_.Roll(4 * cover_ + 1) + score_ < spread + effect && slot_.dis < slot_.num &&
           dice_.RollsBelow(slot_.dis * cover_, slot_.num) && dice_.Roll(150) > victim_.unit.morale + cover_ &&
           dice_.Roll(150) > slot_.exp + cover_;
  }

  // The disrupted have gone to ground, so the more of them there are the fewer are hit.
  void JudgeMen(int toughness, std::int64_t effect, int spread) {
    // With toughness 18 the dice have 1080 and 720 sides, so an effect of 270 passes the first in
    // a quarter of cases, and the second, when reached, in three eighths.
    if (dice_.Roll(60 * toughness) < effect && victim_.HoldsElements() && dice_.RollsAbove(slot_.num, slot_.dis)) {
      Destroy();
      RollTruckLossFromHit(victim_.id, slot_.num, slot_.u);
    } else if (dice_.Roll(40 * toughness) < effect && victim_.HoldsElements() &&
               dice_.RollsBelow(slot_.dis, slot_.num)) {
      Wound();
    } else if (RollPinsDown(effect, spread)) {
      Report(kMessageLevelShots, u"%s disrupted by %s");
      victim_.Disrupt();
      score_ += kScoreDisrupted;
    }
  }

  void Wound() {
    // About half the hits on a slot with damaged elements may finish one of them. Either way the
    // fire count and score change alike.
    if (slot_.dam > 0 && RandomFromOne(2) == 1 && victim_.RollHitOnDamaged(2)) {
      Report(kMessageLevelLosses, u"Damaged %s destroyed by %s");
      victim_.FinishOff();
      RollTruckLossFromHit(victim_.id, slot_.num, slot_.u);
    } else {
      Report(kMessageLevelLosses, u"%s damaged by %s");
      victim_.Damage();
    }
    victim_.LowerFireCount(kFireCountPerElement);
    score_ += kScoreDamaged;
  }

  bool RollSpreadsOn(int spread) const {
    // This floor ends the loop for shells: 4 shrinks to 3 and stops, whereas a spread of 1 would
    // otherwise repeat for as long as the rolls allowed.
    if (spread <= 3) return false;
    if (victim_.range < kCounterBatteryRange && dice_.RollsAbove(60 * cover_ + 3, spread + 3)) return false;
    return !dice_.RollsAbove(slot_.dis * cover_, slot_.num);
  }

  void Destroy() {
    Report(kMessageLevelLosses, u"%s destroyed by %s");
    // The count comes off before the loss, while num still tells whether a ready element was there
    // to be hit.
    victim_.LowerFireCount(slot_.num > 0 ? kFireCountPerElement : 1);
    victim_.Destroy();
    score_ += kScoreDestroyed;
  }

  void Report(int level, std::u16string_view format) const {
    LogCombatMessage(level, format, victim_.element.name, gDevices[gCurrentDevice].name);
  }

  const SlotUnderFire& victim_;
  elementSlot_s& slot_;
  const StreamDice& dice_;
  int cover_;
  int score_ = 0;
};

bool RollTruckHit(const unit_s& unit, const StreamDice& dice, int remaining, const ground_s& element) {
  // A slow element of a permanently motorized unit costs a truck one time in three. Other units
  // roll their trucks against the elements left, and a miss gets a second, much longer chance.
  const bool lostOutright = unit.motorized == kMotorizedPermanent
                                ? element.speed <= kFastestTowedSpeed && dice.Roll(3) == 1
                                : dice.RollsAbove(unit.truck, remaining);
  return lostOutright || dice.RollsAbove(unit.truck, 10 * remaining);
}

}  // namespace

// Returns the burst's score, or 0 if the target went unseen or unharmed. The cover level is drawn
// once and serves both the sighting roll and the whole burst.
int ResolveHit(UnitId target, int slotIndex, int softEffect, int armourEffect, int blast, int range, bool fromAir) {
  const SlotUnderFire victim(target, slotIndex, kFireHighExplosive, range);
  const StreamDice& dice = victim.dice;
  elementSlot_s& slot = victim.slot;
  // The rolls for pinning down and spreading rely on no more being disrupted than are ready.
  slot.dis = std::min(slot.dis, slot.num);

  const int cover = RollCoverLevel(victim.unit, range);
  // Firing and being detected give a defender away, while cover hides it.
  const bool unseen = range > kAlwaysSeenRange && IsDefender(victim.unit) &&
                      dice.RollsBelow(slot.fired + victim.unit.detect + 1, 2 * cover + 1);
  if (unseen) return 0;

  // Half of what aircraft aim at the rear services falls on their columns instead.
  if (gAirAttackActive && IsSupportSquad(victim.element) && dice.Roll(10) >= 5) {
    if (dice.Roll(1000) < blast || dice.Roll(1000) < softEffect) RollTruckLossFromHit(target, slot.num, slot.u);
    // The hit counts for a point whether or not a truck was lost.
    return kScoreDisrupted;
  }

  Burst burst(victim, cover);
  // Three hits in four meet the side armour. If the side drawn has none, the hit is judged as one
  // on men.
  const int armour = dice.RollsPercent(75) ? victim.element.sideArmor : victim.element.armor;
  if (armour != 0 && !IsMechanizedSquad(victim.element)) return burst.StrikeArmour(armour, armourEffect, blast);
  return burst.StrikeMen(softEffect, blast, fromAir);
}

void RollTruckLossFromHit(UnitId id, int remaining, ElementId elementId) {
  const StreamDice dice(id);
  if (!gAirAttackActive && gGame.mapMode == MapMode::Move && dice.Roll(100) > 50) return;
  unit_s& unit = gUnits[id];
  const ground_s& element = gGroundElements[elementId];
  const bool hasTruck = unit.motorized == kMotorizedPermanent || IsSupportSquad(element);
  // At most one truck goes per call, and none from a unit without any, so the stock cannot fall
  // below zero here.
  if (!hasTruck || unit.truck < 1 || !RollTruckHit(unit, dice, remaining, element)) return;

  --unit.truck;
  ++gGame.trucksLostInCombat[unit.player].turn;
  ++gGame.trucksLostInCombat[unit.player].total;
  if (const ElementId truck = FindElementType108(); truck > 0) {
    RecordElementLoss(id, 0, truck, unit.player, Casualty::Killed, true);
  }
  // The more movement a unit has left, the likelier the delay: 50 points give one chance in 60,
  // and DelayByAirAttack then leaves 49.
  if (gAirAttackActive && dice.Roll(3000) < unit.cur) DelayByAirAttack(id);
}

void DelayByAirAttack(UnitId id) {
  gUnits[id].cur = gUnits[id].cur * 98 / 100;
  SyncStrategicMove(id);
}

}  // namespace qv
