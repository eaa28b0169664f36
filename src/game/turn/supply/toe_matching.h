#pragma once

#include <array>
#include <vector>

#include "game/data/ids.h"

// Which line of its TOE each of a unit's element slots fills.

namespace qv {

// How closely a slot's element fits its line, the best first.
enum class ToeMatchRule { SameElement, Upgrade, SameType, CompatibleType };

struct ToeSlotMatch {
  int line = -1;  // -1 when the slot fits no line
  ToeMatchRule rule = ToeMatchRule::SameElement;
};

// Surplus elements of a slot that count towards another line, which is short.
struct ToeTransfer {
  int line = 0;
  int slot = 0;
  int count = 0;
};

struct ToeNeeds {
  std::array<ToeSlotMatch, 32> slots;
  std::vector<ToeTransfer> transfers;
};

// The matching of the unit last given to ListUnitToeNeeds, which the questions below read.
extern ToeNeeds gToeNeeds;

// Matches the unit's slots to its TOE lines.
void ListUnitToeNeeds(UnitId unit);
// The TOE line that the slot fills, or -1. `refresh` matches the unit first.
int UnitSlotToeIndex(UnitId unit, int slot, bool refresh);
// The unit's elements that count towards the TOE line.
int ElementCountInUnit(UnitId unit, int line, bool withDamaged);
// The same for all lines at once.
std::array<int, 32> ElementCountsByLine(UnitId unit, bool withDamaged);
// What the line authorises for this unit: a third for a part of a broken-down one.
int AuthorisedOnLine(UnitId unit, int line);
// How many of the slot's elements go back this turn as surplus to the line (-1: no line); 0 or less for none.
int UnitSlotExcess(UnitId unit, int slot, int line);

}  // namespace qv
