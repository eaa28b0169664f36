#pragma once

#include "game/data/ids.h"

// What the units editor's buttons do to the current unit. Each rebuilds the screen unless it leaves for another.

namespace qv {

// Moving between units.
void SelectListedUnit(UnitId unit);
void PrevUnit();
void NextUnit();
void NextHqUnit();
void GoToRenameEntry();
void GoToHigherUnit();
void PrevTaggedUnit();
void NextTaggedUnit();
void FindUnit();
void FindNextUnit();

// Slots and records.
void InsertUnitSlot();
void InsertUnitSlots();
void DeleteUnitSlot();
void ClearUnitSlot();
void DisableUnit();
void CutUnit();
void CopyUnit();
void PasteUnit();
// PASTE is offered on an empty slot only, with a unit marked by CUT or COPY.
bool CanPasteUnit();

// Marks.
bool IsUnitMarked(UnitId unit);
void ToggleUnitMark();
void ClearMarkedUnits();
void ToggleMarkedFilter();
void ToggleTaggedFilter();

// The unit's values.
void EditUnitMovePoints();
void RebuildUnit();
void ResupplyUnit();
void SetResupplyPercentages();
void EditWithdrawalEntry(int entry);
// A delay takes the unit off the map; none forgets its arrival hex.
void EditUnitDelay();

// Other screens and the map.
void OpenWithdrawalList();
void OpenHqPicker(bool rename);
void OpenUnitToePicker();
void OpenUnitLeaderPicker();
void OpenCityAttachPicker();
void ShowUnitOnMap(UnitId unit);
void PlaceUnitOnMap();
void PickArrivalHex();

}  // namespace qv
