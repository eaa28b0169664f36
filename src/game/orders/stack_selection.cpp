/*
 * Fills gGame.selectedStack from a hex and decides which units are marked. Whose turn it is lives
 * in the units' stackTop, outside the list, so the rotation survives when the list is rebuilt.
 * Clicking the selected hex again advances the rotation, while a first click marks the unit
 * already on top. After a move, the marks and the rotation are set from the list that was ordered.
 */
#include "game/orders/stack_selection.h"

#include <algorithm>

#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/selection.h"

namespace qv {
namespace {

// unit_s::stackTop counts up to the unit's turn.
constexpr std::uint8_t kLast = 0;
constexpr std::uint8_t kNext = 1;
constexpr std::uint8_t kOnTop = 2;
constexpr int kRotatingUnits = 3;

hexUnitList_s& Stack() { return gGame.selectedStack; }
IdRange Entries() { return {0, Stack().Size()}; }
IdRange RotatingEntries() { return {0, std::min(Stack().Size(), kRotatingUnits)}; }
std::uint8_t& TurnOf(int entry) { return gUnits[Stack().ids[entry]].stackTop; }

int FirstEntryOnTop(IdRange entries) {
  for (const int entry : entries) {
    if (TurnOf(entry) == kOnTop) return entry;
  }
  return -1;
}

// Puts one of the first three on top, with the one after it next.
void StartRotationAt(int top) {
  // With three units and top 2, entry 0 is next, as (2 + 1) % 3 is 0, and entry 1 is last. With
  // fewer than three units no entry is set to next.
  for (const int entry : RotatingEntries()) {
    const bool isNext = Stack().count >= kRotatingUnits && entry == (top + 1) % kRotatingUnits;
    TurnOf(entry) = entry == top ? kOnTop : isNext ? kNext : kLast;
  }
}

// Three units with turns 2, 1, 0 become 0, 2, 1. With two units there is no middle step, so 2, 0
// becomes 0, 2. The flags follow the turns, which drops the other marks.
void Rotate() {
  for (const int entry : Entries()) {
    std::uint8_t& turn = TurnOf(entry);
    turn = turn >= kOnTop ? kLast : Stack().count < kRotatingUnits ? kOnTop : turn + 1;
    Stack().flags[entry] = turn == kOnTop;
  }
}

void MarkUnitOnTop(bool selectedAgain) {
  const int top = FirstEntryOnTop(RotatingEntries());
  if (Stack().count == 1) {
    Stack().flags[0] = true;
  } else if (top < 0) {
    StartRotationAt(0);
    Stack().flags[0] = true;
  } else if (selectedAgain) {
    Rotate();
  } else {
    Stack().flags[top] = true;
  }
}

bool SelectAirBase(Hex hex) {
  // The local list keeps the current selection intact when the hex has no air base.
  hexUnitList_s base;
  if (ListAirBaseUnitInHex(hex, gGame.side, &base) == 0) return false;
  Stack() = base;
  gGame.movePathCount = 0;
  return true;
}

// A negative top leaves none of the first three on top, so the next MarkUnitOnTop starts at entry
// 0. A top beyond the first three is raised by itself, with entry 0 next.
void ContinueRotationFrom(int top) {
  if (top >= 0 && top < kRotatingUnits) return StartRotationAt(top);
  if (top < 0) {
    for (const int entry : RotatingEntries()) TurnOf(entry) = kLast;
  } else {
    TurnOf(top) = kOnTop;
    TurnOf(0) = kNext;
    TurnOf(1) = kLast;
  }
}

UnitId FirstMarkedUnit(const hexUnitList_s& list) {
  for (const int entry : IdRange(0, list.Size())) {
    if (list.flags[entry]) return list.ids[entry];
  }
  return 0;
}

}  // namespace

bool HasUnitToMove() {
  for (const int entry : RotatingEntries()) {
    if (Stack().ids[entry] > 0 && Stack().flags[entry]) return true;
  }
  return false;
}

void SelectNextUnitInHex(Hex hex) {
  if (ListUnitsInHex(hex, SideFilter::Current, &Stack()) > 0) {
    // This comparison needs the previously selected hex, so gSelectedHex may only be updated at
    // the end.
    MarkUnitOnTop(hex == gSelectedHex);
  } else if (SelectAirBase(hex)) {
    gGame.transportStack.Clear();
  }
  for (const UnitId id : Stack().Ids()) {
    gUnits[id].tx = gUnits[id].x;
    gUnits[id].ty = gUnits[id].y;
  }
  gGame.transportStack.x = gGame.transportStack.y = 0;
  gSelectedHex = hex;
}

bool SelectWholeStack(Hex hex) {
  if (hexUnitList_s units; ListUnitsInHex(hex, SideFilter::Current, &units) > 0) {
    Stack() = units;
    for (const int entry : Entries()) Stack().flags[entry] = true;
    SetOrderMovePath({});
  } else if (!SelectAirBase(hex)) {
    return false;
  }
  gSelectedHex = hex;
  return true;
}

bool AddHexToSelection(Hex hex) {
  hexUnitList_s units;
  if (ListUnitsInHex(hex, SideFilter::All, &units) == 0 || StackSide(units) != gGame.side) return false;
  if (Stack().count > 0) {
    if (StackSide(Stack()) != gGame.side) return false;
    // Adding the hex where the selection already stands merges nothing, so its units are not
    // listed twice, and still succeeds.
    if (hex != Stack().Position()) {
      gMultiHexSelection = true;
      MergeHexUnitLists(units, Stack());
    }
  }
  gGame.movePathCount = 0;
  return true;
}

void SelectMovedStack(Hex hex, const hexUnitList_s& ordered) {
  ListUnitsInHex(hex, SideFilter::Current, &Stack());
  // Marks are matched by unit id, because a unit can have another place in the list of the new
  // hex.
  for (const int entry : Entries()) Stack().flags[entry] = ordered.flags.get(ordered.IndexOf(Stack().ids[entry]));
  ContinueRotationFrom(Stack().IndexOf(FirstMarkedUnit(ordered)));
  gSelectedHex = hex;
}

}  // namespace qv
