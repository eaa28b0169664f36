/*
 * Applies one hit to a slot's counts, num for ready elements, dam for damaged and dis for
 * disrupted, and enters it in the battle's books. The constructor binds references into gUnits and
 * gGroundElements, so the const methods still change the live unit. Each outcome credits the firer
 * first and then moves the counts; losses and damage are recorded last.
 */
#include "game/combat/fire/slot_under_fire.h"

#include "game/combat/battle_context.h"
#include "game/combat/fire/fire_counts.h"
#include "game/combat/record/losses.h"
#include "game/data/game_record.h"

namespace qv {

SlotUnderFire::SlotUnderFire(UnitId target, int slotIndex, FireKind fireKind, int shotRange)
    : id(target),
      index(slotIndex),
      unit(gUnits[target]),
      slot(unit.sqd[slotIndex]),
      element(gGroundElements[slot.u]),
      dice(target),
      kind(fireKind),
      range(shotRange) {}

// Only relib's last two digits count: 130 gives 30, so the roll is 80 against 50. A higher
// remainder makes a total loss less likely.
bool SlotUnderFire::RollBrewUp() const {
  const int survivability = element.relib % 100;
  return RollsBelow(survivability + 50, 50);
}

bool SlotUnderFire::RollHitOnDamaged(int weight) const {
  return slot.dam > 0 && !dice.RollsBelow(weight * slot.dam, slot.num) &&
         gGame.damagedElementLedger[unit.player][slot.u] > 0;
}

void SlotUnderFire::Destroy() const {
  Credit(HitOutcome::Destroyed);
  // With num 2 and dam 3 the slot ends at 1 and 3; with num 0 and dam 3, at 0 and 2.
  if (slot.num > 0) {
    --slot.num;
  } else {
    RemoveDamaged();
  }
  BookLoss();
}

void SlotUnderFire::FinishOff() const {
  Credit(HitOutcome::DamagedDestroyed);
  RemoveDamaged();
  BookLoss();
}

// Needs num above 0, which is not tested here. The element stays in the slot, so num + dam is
// unchanged and BookLoss is not called.
void SlotUnderFire::Damage() const {
  Credit(HitOutcome::Damaged);
  --slot.num;
  ++slot.dam;
  RecordElementDestroyed(slot.u, unit.player, kNationNone);
}

void SlotUnderFire::Disrupt() const {
  DisruptUnreported();
  CountBattleParticipantEvent(unit.player, slot.u, gBattleStage, HitOutcome::Disrupted);
}

void SlotUnderFire::DisruptUnreported() const {
  Credit(HitOutcome::Disrupted);
  slot.dis = Saturate<std::int16_t>(slot.dis + 1);
}

void SlotUnderFire::LowerFireCount(int count) const { gBattleFireCounts.Lower(id, slot.u, count); }

void SlotUnderFire::Credit(HitOutcome outcome) const {
  CountFireOutcome(OtherSide(unit.player), gCurrentDevice, gCurrentFirer, kind, outcome, range);
}

void SlotUnderFire::RemoveDamaged() const {
  --slot.dam;
  RemoveDamagedElementRecord(slot.u, unit.player);
}

void SlotUnderFire::BookLoss() const { RecordElementLoss(id, index, slot.u, unit.player, Casualty::Killed, true); }

int FindElementSlot(const unit_s& unit, ElementId element) {
  for (int index : IdRange(0, kElementSlots)) {
    if (unit.sqd[index].u == element) return index;
  }
  return -1;
}

}  // namespace qv
