#pragma once

#include <cstdint>

#include "game/data/ids.h"
#include "game/editor/air_group_records.h"
#include "game/window_keys.h"

// The air groups editor: one air group record at a time, gEditAirGroup, with the list of all slots beside it; the
// same window edits the air operational groups (gEditAirDivMode). What it keeps lasts while the program runs and is
// not saved.

namespace qv {

struct AirGroupsEditorState {
  AirGroupMarks marks;
  AirDivId copyAirDiv = 0;  // the AOG marked by COPY; 0 none
  int pilotPage = 0;
  bool scrollToCurrent = false;
};
inline AirGroupsEditorState gAirGroupsEditor;

void RegisterAirGroupsEditorWindows();
void RefreshAirGroupsEditor();
// Leaves the window for a picker or screen that comes back to it.
void LeaveAirGroupsEditorFor(WindowKey window);
// Opens the aircraft editor on a model, scrolled to it.
void OpenAircraftEditorOn(AircraftId model);
// Opens picker '*' for the current group's air base, for the air HQ of the group or AOG, or for an AOG.
enum class HqPick { AirBase, AirHq, AirDiv };
void OpenHqPicker(HqPick pick);

// PASTE of either half, and FIND and NEXT, which search the half that is shown.
void PasteAirGroupOrAirDiv();
void AddAirGroupsSearchButtons(int step);
void RegisterAirGroupRenamePicker();

// The edits of the current record that the group view and the rename view share.
void EditAirGroupType();
void ToggleAirGroupTraining();
void ToggleAirGroupNavalOnly();
void ToggleAirGroupGuards();
void EditAirGroupDelay();

// The parts of the window, by their place on it.
void AddAirGroupPilotTable(int step);
void AddAirGroupRenameView(int step);
void BuildAirDivEditor(int step);
void DrawAirDivBaseStatus();
// A withdrawal slot of the current group (or AOG, in that half) asked for again.
void EditAirGroupWithdrawal(int slot);
// The five withdrawal slots on two rows, for a group or an AOG.
void AddWithdrawalSlots(const int16_t* turns, const int16_t* destinations, int turnRow, int step);

}  // namespace qv
