#pragma once

// Entering the forces and losses of the running battle in its record.

#include "game/data/game_record.h"

namespace qv {

// Enters each side's men, guns and AFVs.
void WriteBattleForcesLines();
// Enters those that each side lost.
void WriteBattleLossLines();
// Enters the turn and the date.
void StampBattleDate();

// A ground battle empties the last-action tables when it begins, so its loss lines count the tables whole. An air
// mission's battle starts on tables that keep the whole air phase: while one of these lives, the loss lines leave
// out what the tables held when it was made.
class BattleLossesFromNow {
 public:
  BattleLossesFromNow();
  ~BattleLossesFromNow();
  BattleLossesFromNow(const BattleLossesFromNow&) = delete;
  BattleLossesFromNow& operator=(const BattleLossesFromNow&) = delete;

 private:
  using Table = decltype(LossTables<4096>::lastAction);
  Table before_;
  const Table* outer_;
};

}  // namespace qv
