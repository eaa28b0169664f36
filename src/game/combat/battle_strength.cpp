// The strength with which units and sides decide a battle.

#include <algorithm>
#include <climits>

#include "game/combat/battle_context.h"
#include "game/combat/battle_values.h"
#include "game/combat/participants.h"
#include "game/combat/record/combat_predicates.h"
#include "game/combat/retreat.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/hex/defensive_ground.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/sides.h"
#include "game/rules/opposed_roll.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/supply/unit_stocks.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/supply_draws.h"
#include "game/turn/units/surrender.h"

namespace qv {
namespace {

using Value = std::int64_t;

constexpr int kMenPerSquad = 10;
// The fatigue at which an element would be worth nothing.
constexpr int kExhaustion = 300;
constexpr int kSuppliedCityFactor = 4;
constexpr int kLoadedDivisor = 8;
// From this defence multiplier on, an isolated unit holds out as well as a supplied one.
constexpr int kStronghold = 5;
// Between two computer players, morale levels from the first on favour good troops; below the second, poor ones fail.
constexpr int kFavouredLevel = 120;
constexpr int kUnfavouredLevel = 110;
// The fire rounds and the result multiply a side's value by 1,000, and may double that.
constexpr Value kMostSideValue = INT_MAX / 2000;

enum class Phase { Fight, Pursuit };

int Bounded(Value value) { return static_cast<int>(std::clamp<Value>(value, 0, INT_MAX / 16)); }

// A unit attached to a fort counts as standing where the fort stands. One whose x is below 1 can
// also hold the hex through its HQ, if that is a combat unit, by the same two tests.
bool HoldsTheBattleHex(const unit_s& unit) {
  const auto standsThere = [](const unit_s& each) {
    return each.hex() == BattleHex() ||
           (each.attachedToFort > 0 && gUnits.get(each.attachedToFort).hex() == BattleHex());
  };
  return standsThere(unit) || (unit.x < 1 && IsCombatUnit(unit.hhq) && standsThere(gUnits.get(unit.hhq)));
}

// Starts from the fort level plus one. Streets add to that whoever holds the hex; without streets,
// a unit that does not hold the hex drops to 1 and loses the fort too. Fort level 2 with a street
// bonus of 1 gives 4, and 16 for a supplied unit in terrain 9 or 10.
int DefenceMultiplier(const unit_s& unit) {
  const Hex hex = BattleHex();
  int multiplier = HexFortLevel(hex) + 1;
  if (const int streets = BuiltUpBonus(hex); streets > 0) {
    multiplier += streets;
  } else if (!HoldsTheBattleHex(unit)) {
    multiplier = 1;
  } else if (gGame.mapMode != MapMode::AirTransport) {
    multiplier += CountryBonus(hex);
  }
  const bool supplied =
      (unit.inSupply > 0 && unit.inSupply <= kLongestNetworkSupply) || unit.inSupply == kSuppliedOffNetwork;
  return std::max(1, supplied && IsHexTerrain9Or10(hex) ? multiplier * kSuppliedCityFactor : multiplier);
}

// One reckoning of a unit's strength. Each makes its own leader checks, so no two come out alike.
class StrengthRoll {
 public:
  // The multiplier is worked out for an attacker too, because WithIsolation reads it for both
  // sides.
  StrengthRoll(UnitId id, bool attacking)
      : id_(id),
        unit_(gUnits[id]),
        hex_(GetUnitHex(id)),
        attacking_(attacking),
        cover_(MapCodeToClass(HexTerrain(BattleHex()))),
        multiplier_(DefenceMultiplier(unit_)),
        level_(gGame.options.get(unit_.player).moraleLevel) {}

  // Each step works in whole numbers on what the step before left, so another order would change
  // the rounding and the sequence of random draws.
  int Strength(Phase phase) const {
    Value strength = WithSpecialTraining(SumOfElements());
    strength = attacking_ ? WithWeather(strength) : WithFirstWinter(strength);
    if (IsUnitCutOff(id_) && MoraleFails(50)) strength /= 10;
    strength = unit_.inSupply != 0 ? WithStocks(strength) : WithIsolation(strength);
    if (unit_.loaded != kLoadedNone) strength /= kLoadedDivisor;
    if (attacking_ && !IsUnitAtFullStrength(id_)) strength /= 2;
    if (!(unit_.motorized ? LeaderMechCheck(id_) : LeaderInfantryCheck(id_))) strength /= 2;
    strength = ScaleByUnitSupply(id_, Bounded(strength), /*atBattleHex=*/true);
    if (phase == Phase::Pursuit) strength = unit_.motorized ? strength * 2 : strength / 2;
    // Preparation of 30 turns 2,000 into 2,600. A unit of the side that is not moving gets it only
    // outside enemy zones of control.
    if (unit_.player == gGame.side || !HexInEnemyZoc(hex_, unit_.player)) strength += strength * unit_.comPrep / 100;
    // The morale level counts twice: at 110, a strength of 1,000 becomes 1,100 and then 1,210.
    return Bounded(level_ * (strength * level_ / 100) / 100);
  }

 private:
  bool MoraleFails(int range) const { return unit_.morale < StreamRandom1(id_, range); }

  Value SumOfElements() const {
    const bool landing = gGame.mapMode == MapMode::Amphibious && unit_.player == gGame.attackSide;
    Value sum = 0;
    for (elementSlot_s& slot : unit_.sqd) {
      if (slot.u < 1 || slot.num < 1) continue;
      // Written back to the unit itself: a landing attacker loses its disruption for good, and
      // elsewhere it is capped at the number present, so that SlotStrength cannot subtract more
      // elements than there are.
      slot.dis = landing ? 0 : std::min(slot.dis, slot.num);
      sum += SlotStrength(slot);
    }
    return sum;
  }

  Value SlotStrength(const elementSlot_s& slot) const {
    Value value = std::max(0, ElementTypeValue(slot.u, slot.num - slot.dis, cover_));
    const int category = GroundElementCategory(slot.u);
    // Foot and mechanised infantry are valued per ten men, so a squad of 12 counts for 12/10 of
    // its type's value.
    if (category == kCategoryInfantry || category == kCategoryMechInfantry) {
      value = value * gGroundElements[slot.u].men / kMenPerSquad;
    }
    value = WithLeadership(value, IsMechanizedFormation() ? LeaderMechCheck : LeaderInfantryCheck);
    value = WithLeadership(value, LeaderMoraleCheck);
    // A value of 1,000 with experience 70, morale 80 and fatigue 30 goes to 700, then 560, then
    // 270/300 of that, which is 504.
    value = (kExhaustion - slot.fat) * (slot.exp * value / 100 * unit_.morale / 100) / kExhaustion;
    if (!attacking_) value *= multiplier_;
    return BothSidesAreComputer() ? WithQualityRolls(Bounded(value), slot.exp) : value;
  }

  bool IsMechanizedFormation() const {
    const int type = ToeOf(unit_).type;
    return type == kToeTypeArmor || type == kToeTypeMechanized || type == kToeTypeMotorizedInfantry;
  }

  // A leader who fails gets a second chance, to avoid the penalty only.
  Value WithLeadership(Value value, bool (*check)(UnitId)) const {
    // From 1,000, a first success makes 1,250, a success at the second try keeps 1,000 and two
    // failures leave 800. SlotStrength applies this twice, so leaders move a slot between 64 and
    // about 156 percent.
    if (check(id_)) return value * 5 / 4;
    return check(id_) ? value : value * 4 / 5;
  }

  Value WithQualityRolls(int value, int experience) const {
    // Morale is rolled first, then experience on the value that morale left. At levels from 110 to
    // 119 neither roll changes anything.
    for (int quality : {int{unit_.morale}, experience}) {
      if (level_ >= kFavouredLevel && RandomBelow(40) + 60 < quality) value += RandomBelow(value);
      if (level_ < kUnfavouredLevel && quality < RandomBelow(60)) value = RandomBelow(value / 2);
    }
    return value;
  }

  Value WithSpecialTraining(Value strength) const {
    if (UnitNameContains(id_, "Ski")) {
      const int ground = GetUnitGroundCondition(id_);
      strength *= ground == kGroundHeavySnow ? 3 : ground == kGroundSnow ? 2 : 1;
    }
    if (!IsHexTerrain4(BattleHex())) return strength;
    if (IsSkiUnit(id_)) return strength * 2;
    return ToeOf(unit_).type == kToeTypeInfantry && ToeOf(unit_).mtzType == 0 ? strength * 5 / 4 : strength;
  }

  Value WithWeather(Value strength) const {
    const int perMille = HexWeatherEffect(hex_);
    // An effect of 0 or of 1,000 and more leaves the strength alone, so weather can lower an
    // attack but not raise it or wipe it out.
    return perMille > 0 && perMille < 1000 ? strength * perMille / 1000 : strength;
  }

  Value WithFirstWinter(Value strength) const {
    if (unit_.player != kSideAxis || unit_.nat == kNationFinland || !IsFirstWinterDecToFeb()) return strength;
    if (GetUnitGroundCondition(id_) != kGroundHeavySnow || IsSkiUnit(id_)) return strength;
    // The divisor is asked for anew each time. Were it 2 throughout, 800 would fall to 400, and to
    // 100 when the leader fails both checks.
    const auto freeze = [&strength] { strength = static_cast<Value>(strength / FirstWinterDivisor()); };
    freeze();
    if (!LeaderInfantryCheck(id_)) freeze();
    if (!LeaderAdminCheck(id_)) freeze();
    return strength;
  }

  Value WithStocks(Value strength) const {
    return static_cast<Value>(ScaleBySupplyShortage(id_, static_cast<float>(strength)));
  }

  bool DespairsOfRelief() const {
    return unit_.x > 0 && MoraleFails(60) && StreamRandom1(id_, 20) < NearestSuppliedFriendDistance(id_);
  }

  // Shortage of stocks comes first, then despair, which ends the reckoning at a third, or at no
  // further loss in a fortified port. Otherwise a failed morale roll may halve the strength, and
  // the loop goes on halving while the unit loses its rolls. A higher multiplier makes those rolls
  // easier: they are against 25 at a multiplier of 1 and against 5 at 5.
  Value WithIsolation(Value strength) const {
    const bool fortified = cover_ > 0 && HexFortLevel(hex_) > 0;
    const bool exposed = multiplier_ < kStronghold && !fortified;
    const bool inFortress = IsFortifiedPort(hex_);
    strength = WithStocks(strength);
    if (exposed && DespairsOfRelief()) return inFortress ? strength : strength / 3;
    // Morale is rolled before exposure is looked at, so a unit that is not exposed uses up a
    // random number here as well.
    if (!inFortress && MoraleFails(80) && exposed) strength /= 2;
    while (strength > 1 && !fortified && StreamRollsBelow(id_, unit_.morale, 25 / multiplier_)) strength /= 2;
    return strength;
  }

  UnitId id_;
  unit_s& unit_;
  Hex hex_;
  bool attacking_;
  int cover_;
  int multiplier_;
  int level_;
};

int RollStrength(UnitId id, bool attacking, Phase phase) {
  const unit_s& unit = gUnits[id];
  if (unit.routed || (unit.loaded == kLoadedSea && gGame.mapMode != MapMode::Amphibious)) return 0;
  return StrengthRoll(id, attacking).Strength(phase);
}

// The tenth is taken first and drops the last digit: 1,239 at 80 percent gives 123 and then 98. A
// strength below 10 counts for nothing.
Value CommandedTenth(int strength, int commandPercent) { return Value{strength / 10} * commandPercent / 100; }

int SumSideStrength(Side side, bool attacking, Phase phase) {
  Value sum = 0;
  for (UnitId id : FightingUnits(side)) {
    const bool staysAboard = StandsOnWater(id) && gGame.mapMode != MapMode::Amphibious;
    // Unloading has to come before the roll, or the attacker would be divided by kLoadedDivisor
    // or, if loaded for sea, count as 0. Units on water stay aboard except in an amphibious
    // battle.
    if (attacking && !staysAboard) gUnits[id].loaded = kLoadedNone;
    sum += CommandedTenth(RollStrength(id, attacking, phase), UnitCommandPercent(id));
  }
  return static_cast<int>(std::min(sum, kMostSideValue));
}

}  // namespace

int UnitBattleStrength(UnitId unit, bool attacking) { return RollStrength(unit, attacking, Phase::Fight); }

int SumSideCombatValue(Side side, bool attacking) { return SumSideStrength(side, attacking, Phase::Fight); }

int SumSidePursuitValue(Side side, bool attacking) { return SumSideStrength(side, attacking, Phase::Pursuit); }

int SideBattleValue(Side side, bool attacking) {
  const CombatRole role = attacking ? CombatRole::Attack : CombatRole::Defence;
  Value sum = 0;
  // Attached units that fight are counted by themselves.
  for (UnitId id : FightingUnits(side)) {
    sum += CommandedTenth(UnitEffectiveCombatValue(id, role, {.noAttached = true}), ShownCommandPercent(id));
  }
  return Bounded(sum);
}

void RefreshBattleValues() {
  gBattleAttackValue = SideBattleValue(gGame.attackSide, /*attacking=*/true);
  // Only the displayed value is halved for a hasty attack; SumSideStrength does not look at the
  // kind of attack.
  if (gGame.attackKind == AttackKind::Hasty) gBattleAttackValue /= 2;
  gBattleDefendValue = SideBattleValue(gGame.defendSide, /*attacking=*/false);
}

}  // namespace qv
