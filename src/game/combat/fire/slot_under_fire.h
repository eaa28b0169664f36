#pragma once

#include "game/combat/fire/dice.h"
#include "game/combat/record/battle_stats.h"
#include "game/data/ground_element.h"
#include "game/data/unit.h"

namespace qv {

// The elements of one slot as the target of a shot: what can befall them, and the books that go with it. The hit is
// credited to gCurrentDevice and gCurrentFirer. Messages and fire counts differ by the kind of fire and are the
// caller's.
struct SlotUnderFire {
  SlotUnderFire(UnitId target, int slotIndex, FireKind fireKind, int shotRange);

  bool HoldsElements() const { return slot.num > 0 || slot.dam > 0; }

  // Whether a vehicle that was pierced is a total loss.
  bool RollBrewUp() const;
  // Whether a damaging hit finds an element that this battle has damaged already, each of which weighs `weight` times
  // as much as a ready one.
  bool RollHitOnDamaged(int weight) const;

  // A ready element or, when there is none, a damaged one.
  void Destroy() const;
  // One of the damaged elements.
  void FinishOff() const;
  // A ready element becomes a damaged one.
  void Damage() const;
  void Disrupt() const;
  // The same, but missing from the target side's statistics.
  void DisruptUnreported() const;
  void LowerFireCount(int count) const;

  const UnitId id;
  const int index;
  unit_s& unit;
  elementSlot_s& slot;
  const ground_s& element;
  const StreamDice dice;  // the unit's own
  const FireKind kind;
  const int range;

 private:
  void Credit(HitOutcome outcome) const;
  void RemoveDamaged() const;
  void BookLoss() const;
};

// The first of the unit's slots that holds the element; -1 when none does.
int FindElementSlot(const unit_s& unit, ElementId element);

}  // namespace qv
