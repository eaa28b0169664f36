// Taking units and elements out of play.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// The unit's elements escape, are lost or are captured, and its off-map subordinates go with it. `rebuild` lets it
// return as a reinforcement where it may; `strict` makes every element roll twice to escape.
void EliminateUnit(UnitId unit, bool rebuild, bool strict = false);
// Takes the unit off the map for good, and does no more. Its record stays, for the logs and reports.
void TakeUnitOutOfPlay(UnitId unit);
// The same for a unit that was to return and will not: it no longer counts as a formation or an HQ.
void DissolveUnit(UnitId unit);
// True when the unit may return after it has been eliminated.
bool CanUnitBeRebuilt(UnitId unit);
// Points the renames scheduled for the unit at its replacement, or with 0 deletes them; cancels its withdrawals.
void TransferRenameLinks(UnitId unit, UnitId replacement);

// Rolls whether a lost element joins the captor's pool.
void ElementCaptureRoll(Hex hex, ElementId element, Side captor);
// Counts an element that got away in the record of the running battle, if there is one.
void CountEscapedElement(UnitId unit, ElementId element);
// Counts a damaged element as lost. Its men go to the casualty counter given, or else back to the manpower pool.
void RecordElementWriteOff(UnitId unit, ElementId element, int casualtyCounter, bool menAreCasualties);
// Takes a repaired element off the count of damaged ones.
void DecrementElementCounter(ElementId element);

}  // namespace qv
