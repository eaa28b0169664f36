/*
 * Takes elements one at a time out of a unit's slot and books what became of them. The slot is a
 * reference into gUnits, so these const methods change the unit at once and callers see the new
 * counts. Nothing here checks that an element is left, so callers must.
 */
#include "game/combat/retreat/retreating_slot.h"

#include <algorithm>

#include "game/combat/record/losses.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/opposed_roll.h"

namespace qv {
namespace {

constexpr int kCapturePercent = 10;

}  // namespace

RetreatingSlot::RetreatingSlot(UnitId unit, int index, Hex hex, Side captor)
    : unit_(unit),
      index_(index),
      slot_(gUnits[unit].sqd[index]),
      side_(gUnits[unit].player),
      hex_(hex),
      captor_(captor) {}

void RetreatingSlot::TakeReady() const {
  --slot_.num;
  // `dis` may not exceed the ready: 5 and 5 become 4 and 4.
  slot_.dis = std::min(slot_.dis, slot_.num);
}

void RetreatingSlot::LoseReady(Casualty fate) const {
  TakeReady();
  RecordElementLoss(unit_, index_, slot_.u, side_, fate, /*countMen=*/true);
}

void RetreatingSlot::DamageReady() const {
  TakeReady();
  ++slot_.dam;
  RecordElementDestroyed(slot_.u, side_, 0);
}

void RetreatingSlot::AbandonReady() const { TakeReady(); }

void RetreatingSlot::LoseDamaged(Casualty fate, bool countMen) const {
  --slot_.dam;
  RecordElementLoss(unit_, index_, slot_.u, side_, fate, countMen);
}

void RetreatingSlot::WriteOffDamaged(Casualty fate, bool countMen) const {
  RemoveDamagedElementRecord(slot_.u, side_);
  LoseDamaged(fate, countMen);
}

bool RetreatingSlot::RollWorthSaving() const {
  const ground_s& element = gGroundElements[slot_.u];
  // A cost of 60 and limit of 40 roll 120 against 100.
  return element.buildLimit > 0 && RollsAbove(element.buildCost - element.buildLimit + 100, 100);
}

void RetreatingSlot::WithdrawDamaged() const {
  WriteOffDamaged(Casualty::Disabled);
  ++gElementReturns[gGroundElements[slot_.u].nat][slot_.u];
}

void RetreatingSlot::LeaveToEnemy() const { ElementCaptureRoll(hex_, slot_.u, captor_); }

void RetreatingSlot::MaybeLeaveToEnemy() const {
  if (RandomBelow(100) < kCapturePercent) LeaveToEnemy();
}

void RetreatingSlot::Tire() const {
  if (slot_.fat < 90) ++slot_.fat;
  // The second point gets less likely as fatigue grows.
  if (slot_.fat < StreamRandom1(unit_, 95)) ++slot_.fat;
}

}  // namespace qv
