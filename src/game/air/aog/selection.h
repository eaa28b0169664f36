#pragma once

#include <vector>

#include "game/data/ids.h"

namespace qv {

// Which AOGs the player is looking at. Never saved. It is kept beside the store, which must drop an AOG from it when
// the AOG is emptied or deleted.

// The AOG at the end of the selection path; 0 when none.
AirDivId CurrentAirDiv();
// How many AOGs the selection path holds.
int SelectionPathLength();
// How many times the selection path has been emptied. What a screen keeps for the path, such as the scroll position
// of its list, starts afresh when this changes.
int SelectionPathEndings();
// Adds an AOG to the selection path; 0 steps back one.
void SelectAirDiv(AirDivId div);
// The AOG whose panel is shown; 0 when none.
AirDivId FocusedAirDiv();
// Adds an AOG to the focus history; 0 steps back one.
void FocusAirDiv(AirDivId div);
// The focused AOG's own HQ; 0 when none.
UnitId FocusedAirDivHq();

// The air base whose groups are spread out on the map; 0 when none.
UnitId OpenAirBase();
// Opens a base; 0 closes it. The current AOG forgets the destinations of a plan that was never applied.
void SetOpenBase(UnitId base);

// The groups that the player has marked among those of a base. The marks stay while other bases are opened, until
// the selection is cleared.
bool IsAirGroupMarked(UnitId base, AirGroupId group);
void ToggleAirGroupMark(UnitId base, AirGroupId group);
void MarkAirGroup(UnitId base, AirGroupId group);
void ClearAirGroupMarks(UnitId base);
// The marked groups at a base, in the order in which the current AOG lists its groups there.
std::vector<AirGroupId> MarkedAirGroups(UnitId base);

// Steps the path and the history back from an AOG, where it is their last entry.
void StepBackFromAirDiv(AirDivId div);
// Takes an AOG out of both altogether.
void ForgetAirDivSelection(AirDivId div);
// Adds `step` to the ids from `first` on, because a record was inserted or removed.
void ShiftAirDivSelection(AirDivId first, int step);
// Empties both, closes the open base and forgets the marks.
void ClearAirDivSelection();

}  // namespace qv
