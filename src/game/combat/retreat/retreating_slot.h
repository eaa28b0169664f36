#pragma once

#include "engine/hex.h"
#include "game/data/game_codes.h"
#include "game/data/ids.h"

namespace qv {

struct elementSlot_s;

// One element slot of a unit that is falling back, with the things that can befall its elements. Each takes one
// element and books it.
class RetreatingSlot {
 public:
  // What the enemy captures goes to `captor`, who finds it on `hex`.
  RetreatingSlot(UnitId unit, int index, Hex hex, Side captor);

  const elementSlot_s* operator->() const { return &slot_; }

  void LoseReady(Casualty fate) const;
  void DamageReady() const;
  // A dump of supplies or fuel is just left behind.
  void AbandonReady() const;
  // Without `countMen` its men go back to the manpower pool.
  void LoseDamaged(Casualty fate, bool countMen = true) const;
  // The same, also taking it off the ledger of damaged elements.
  void WriteOffDamaged(Casualty fate, bool countMen = true) const;

  // Rolls whether a damaged element of this kind is worth hauling to the rear.
  bool RollWorthSaving() const;
  // Starts a damaged element on its way back to the pool.
  void WithdrawDamaged() const;

  // Lets the enemy try to take the element that has just been lost; or does so one time in ten.
  void LeaveToEnemy() const;
  void MaybeLeaveToEnemy() const;

  // Adds the fatigue of one step.
  void Tire() const;

 private:
  void TakeReady() const;

  UnitId unit_;
  int index_;
  elementSlot_s& slot_;
  Side side_;
  Hex hex_;
  Side captor_;
};

}  // namespace qv
