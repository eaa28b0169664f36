#pragma once

#include <vector>

#include "engine/hex.h"
#include "game/data/game_record.h"
#include "game/data/ids.h"

// Who takes part in the running battle.

namespace qv {

inline Hex BattleHex() { return gGame.battleDefenders.Position(); }
// The list of the attackers for the side to move, else that of the defenders.
inline hexUnitList_s& BattleListOf(Side side) {
  return side == gGame.side ? gGame.battleAttackers : gGame.battleDefenders;
}

// Spans the resolution of a battle. While it lives, the units marked since ClearFightingMarks are kept in a list, and
// FightingUnits answers from it.
class FightingRoster {
 public:
  FightingRoster();
  ~FightingRoster();
  FightingRoster(const FightingRoster&) = delete;
  FightingRoster& operator=(const FightingRoster&) = delete;
};

// The units marked as fighting, by rising id.
std::vector<UnitId> FightingUnits();
std::vector<UnitId> FightingUnits(Side side);
// Takes the mark off every unit.
void ClearFightingMarks();
// Marks the unit as fighting. Inside a battle every mark goes through here.
void MarkFighting(UnitId unit);

// Spans a stage of the battle that no unit joins. While it lives, FightingUnits looks only at those that fought when
// it was made, rather than at every unit of the game.
class ClosedBattle {
 public:
  ClosedBattle();
  ~ClosedBattle();
  ClosedBattle(const ClosedBattle&) = delete;
  ClosedBattle& operator=(const ClosedBattle&) = delete;

  const std::vector<UnitId>& Units() const { return units_; }

 private:
  std::vector<UnitId> units_;
  const ClosedBattle* outer_;
};

// Whether the side's list can take another unit. A place is kept for each of its HQs.
bool BattleListHasRoom(Side side);
// Marks the unit as fighting and adds it to its side's list.
void JoinBattle(UnitId unit);

// Whether the unit holds a place on the map itself or in a fort, rather than going with an HQ or a formation.
bool StandsOnMapOrInFort(UnitId unit);
// Whether it is a unit of its own afloat on a sea or ferry hex.
bool StandsOnWater(UnitId unit);
// Whether the unit goes wherever its higher HQ goes: it has arrived, and has no hex of its own.
bool TravelsWithItsHq(UnitId unit);

}  // namespace qv
