#pragma once

#include "engine/hex.h"
#include "game/data/game_codes.h"

// Choosing the stack of the next order, `gGame.selectedStack`, and which of its units take part. A hex's units take
// turns at being the marked one; whose turn it is, `unit_s::stackTop` remembers.

namespace qv {

struct hexUnitList_s;

// Whether the selection can be sent somewhere in that mode.
constexpr bool IsMoveOrderMode(MapMode mode) {
  return mode == MapMode::Move || mode == MapMode::Rail || mode == MapMode::Amphibious ||
         mode == MapMode::NavalTransport;
}
// One of the units that a move would take is marked.
bool HasUnitToMove();

// Selects the hex with the units, or else the air base, of the side to move. On the selected hex the next unit is
// marked.
void SelectNextUnitInHex(Hex hex);
// The same with every unit marked. False, and nothing changes, when the side has nothing there.
bool SelectWholeStack(Hex hex);
// Adds the units of another hex for a joint attack; false when the hex holds none of the side to move.
bool AddHexToSelection(Hex hex);
// Selects the hex that a move went to, with the marks of the selection that was ordered there.
void SelectMovedStack(Hex hex, const hexUnitList_s& ordered);

}  // namespace qv
