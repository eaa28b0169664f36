/*
 * Tests slots against one kind of fit at a time and returns the first match, so a caller wanting
 * the best place must try the kinds in order.
 */
#include "game/rules/lifecycle/slot_fit.h"

#include "game/data/ground_element.h"

namespace qv {
namespace {

bool Fits(const elementSlot_s& slot, ElementId element, SlotFit fit) {
  if (fit == SlotFit::SameElement) return slot.u == element;
  if (ElementsIn(slot) > 0) return false;
  // Leaving here also keeps element numbers below 1 out of the table lookups below.
  if (slot.u < 1) return fit == SlotFit::Unassigned;
  if (fit == SlotFit::Upgrade) return slot.u == gGroundElements[element].upgrade;
  return fit == SlotFit::SameClass && gGroundElements[slot.u].type == gGroundElements[element].type;
}

}  // namespace

elementSlot_s* FindFittingSlot(ElementSlots& slots, ElementId element, SlotFit fit) {
  for (elementSlot_s& slot : slots) {
    if (Fits(slot, element, fit)) return &slot;
  }
  return nullptr;
}

}  // namespace qv
