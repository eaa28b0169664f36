// What attackers lose in breaking off an attack that has failed.

#include <algorithm>

#include "engine/scoped_value.h"
#include "game/combat/battle.h"
#include "game/combat/battle_context.h"
#include "game/combat/battle_result.h"
#include "game/combat/fire/element_fire.h"
#include "game/combat/participants.h"
#include "game/combat/record/combat_predicates.h"
#include "game/combat/retreat/retreating_slot.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/unit.h"
#include "game/rules/opposed_roll.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// Above this morale a unit has a chance to break off without any losses.
constexpr int kSteadyMorale = 50;
// The frontage at which the attackers have all the help they can use in bringing back their wounded.
constexpr int kFullFrontage = 36;

class Disengagement {
 public:
  // The frontage is capped so that a wider attack brings no more help: 50 counts as 36, the range
  // it is rolled against.
  explicit Disengagement(UnitId id)
      : id_(id), unit_(gUnits[id]), frontage_(std::min(kFullFrontage, AttackFrontage())) {}

  // `damaged` is fixed before the ready are rolled, so those damaged now are not rolled again. The
  // test of `dam` is needed too, because one call of RollForDamaged can remove two elements.
  void Apply(const RetreatingSlot& slot) const {
    const int damaged = slot->dam;
    for (int left = slot->num; left > 0; --left) RollForReady(slot);
    for (int left = damaged; left > 0 && slot->dam > 0; --left) RollForDamaged(slot);
    slot.Tire();
  }

 private:
  // The further out the attack was halted, the easier it is to get away.
  static bool IsUnderFire() { return RandomBelow(1000) > gBattleRange; }
  // With a need of 200 and support of 150, only draws of 151 to 199 count as short; support of 199
  // or more is always enough.
  bool IsShortOfSupport() const { return RandomBelow(unit_.sptNeed) > unit_.support; }
  bool IsFrontThin() const { return RollsBelow(frontage_, kFullFrontage); }

  // Each branch checks for fire anew. At a battle range of 400 that holds for 599 draws in 1000,
  // and from 999 upwards for none, so nothing is lost there.
  void RollForReady(const RetreatingSlot& slot) const {
    if (IsUnderFire() && RollsBelow(unit_.morale, 10) && RollsBelow(slot->exp, 10) && RollsAbove(slot->fat, 1000)) {
      slot.LoseReady(Casualty::Killed);
    } else if (IsUnderFire() && RollsBelow(unit_.morale, 20) && RollsBelow(slot->exp, 20)) {
      slot.DamageReady();
    }
  }

  void RollForDamaged(const RetreatingSlot& slot) const {
    const int morale = unit_.morale;
    const int experience = slot->exp;
    if (RollsAbove(morale, 100) && RollsAbove(experience, 100) && slot.RollWorthSaving()) slot.WithdrawDamaged();
    // The withdrawal above may have taken the last damaged element, so the count is checked again
    // before another is removed. If some remain, the same roll goes on to test one of them.
    if (slot->dam < 1 || !IsUnderFire()) return;

    if (RollsBelow(morale, 10) && IsShortOfSupport() && RollsBelow(experience, 10) && IsFrontThin()) {
      slot.LoseDamaged(Casualty::Captured);
    } else if (IsUnderFire() && RollsBelow(morale, 20) && RollsBelow(experience, 20) &&
               (IsShortOfSupport() || RollsBelow(experience, 33))) {
      slot.WriteOffDamaged(Casualty::Killed);
      slot.MaybeLeaveToEnemy();
    } else if (IsUnderFire() && RollsBelow(morale, 100) && IsFrontThin() &&
               (StreamRandom1(id_, unit_.sptNeed) > unit_.support || RollsBelow(experience, 50))) {
      slot.LoseDamaged(Casualty::Disabled, /*countMen=*/false);
    }
  }

  UnitId id_;
  const unit_s& unit_;
  int frontage_;
};

// Empty slots, elements in the fire list and support squads are passed over, so only the others
// can suffer in the withdrawal.
bool WentForward(ElementId element) {
  return element > 0 && !IsElementTypeInFireList(element) && gGroundElements[element].type != kClassSupportSquad;
}

void ApplyUnitAfterLosses(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (IsUnitObType7Or17Or18(id)) return;
  // A clean break spares the whole unit at once. At morale 50 or below it is not even rolled for.
  if (unit.morale > kSteadyMorale && RollsAbove(unit.morale - kSteadyMorale, 50)) return;

  const ScopedValue cause(gGame.lossCause, LossCause::Retreat);
  const Disengagement disengagement(id);
  for (int index = 0; index < kElementSlots; ++index) {
    // Whatever is left behind goes to the opponent of the side to move, so the units treated here
    // must belong to that side.
    if (WentForward(unit.sqd[index].u)) disengagement.Apply({id, index, GetUnitHex(id), OtherSide(gGame.side)});
  }
}

}  // namespace

// Without an adjacent attacker nobody has to disengage, and no losses are rolled.
void ApplyAttackerAfterLosses(Side side) {
  if (!BattleHasAdjacentAttacker()) return;
  for (UnitId id : FightingUnits(side)) ApplyUnitAfterLosses(id);
}

}  // namespace qv
