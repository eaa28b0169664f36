#pragma once

#include "game/data/ids.h"

// Replacement elements from the pools, and surplus and damaged ones back to them.

namespace qv {

// Fills the unit's slots towards `percent` of its TOE, swapping in better-stocked elements.
void SendReplacementsToUnit(UnitId unit, int percent);
// Logs the elements that the side's units have received this turn and in the whole game.
void WriteReplacementsReport(Side side);
// Ships elements to the unit and answers how many arrive (in a theatre box, their freight). The caller adds them to
// the unit and lowers the pool.
int TakeElementsFromPool(UnitId unit, ElementId element, int count, bool withFreight);
// Whether the pools have the elements and their men. When they do not, TakeElementsFromPool changes nothing.
bool CanPoolsProvide(UnitId unit, ElementId element, int count);
// Returns the slot's surplus over its TOE line (-1: no line) to the pools.
void SendSlotExcessToPool(UnitId unit, int slot, int line);
// Sends a quarter of the slot's damaged elements to the rear and answers how many left the unit.
int ReturnDamagedElementsToPool(UnitId unit, int slot);
// The best-stocked element of the type, or a compatible one, that could stand in for `element`; 0 when none.
ElementId FindSubstituteElement(ElementId element, int typeCode, UnitId unit);
// The slots of the moving side's units that hold the element.
int ElementCensus(ElementId element);
// Makes the next ElementCensus count afresh.
void InvalidateElementCensus();
// Keeps the count in step with a slot that has changed its element.
void MoveSlotInCensus(ElementId from, ElementId to);
// The unit's hiwi elements of the type as a percentage of its other ones.
int HiwiShare(UnitId unit, int typeCode);
// The share that they may reach.
int HiwiLimit(UnitId unit, int typeCode);
// Whether the unit may take more hiwi elements of the type.
bool NeedsMoreHiwis(UnitId unit, int typeCode);

}  // namespace qv
