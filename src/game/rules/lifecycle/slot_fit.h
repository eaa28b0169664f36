#pragma once

// Finding a place for elements that move into another set of slots.

#include "game/data/unit.h"

namespace qv {

using ElementSlots = Array<elementSlot_s, kElementSlots>;

// The best first. All but the first need a slot that holds no elements.
enum class SlotFit { SameElement, Upgrade, SameClass, Unassigned };

inline int ElementsIn(const elementSlot_s& slot) { return slot.num + slot.dam; }

// The first slot that fits the element in that way; null when none does.
elementSlot_s* FindFittingSlot(ElementSlots& slots, ElementId element, SlotFit fit);

// Hands each occupied slot of `from` that has such a place in `to` to `move(source, target)`, and empties it.
template <class Move>
void MoveFittingElements(ElementSlots& from, ElementSlots& to, SlotFit fit, Move move) {
  for (elementSlot_s& source : from) {
    elementSlot_s* target = ElementsIn(source) > 0 ? FindFittingSlot(to, source.u, fit) : nullptr;
    if (!target) continue;
    move(source, *target);
    source = {};
  }
}

}  // namespace qv
