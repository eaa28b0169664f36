#pragma once

#include <string>
#include <vector>

#include "game/data/ids.h"
#include "game/window_keys.h"

// The units editor: one unit record at a time, the current unit gSelectedUnit, with the list of all unit slots
// beside it. What it keeps lasts while the program runs, also after leaving the editor; none of it is saved.

namespace qv {

struct UnitsEditorState {
  UnitId cutUnit = 0;   // marked by CUT; moves on PASTE
  UnitId copyUnit = 0;  // marked by COPY; copied on PASTE
  std::vector<UnitId> marked;
  bool listMarkedOnly = false;
  bool listTaggedOnly = false;
  bool linkView = false;         // the lower panel shows the sub-unit links in place of the attached units
  int attachedPage = 0;          // of an HQ's attached units, 20 rows a page
  int slotColumn = 0;            // the fourth slot column: 0 damaged, 1 fatigue, 2 disrupted
  bool scrollToCurrent = false;  // the next build brings the current unit into the list's view
};
inline UnitsEditorState gUnitsEditor;

// The build callback of the units editor's window.
void BuildUnitsEditor(int window);
// Registers the units editor and the pickers it opens.
void RegisterUnitsEditorWindows();

// Rebuilds the units editor.
void RefreshUnitsEditor();
// Leaves the screen in front for a picker or screen that will come back to the units editor.
void LeaveUnitsEditorFor(WindowKey window);

// The unit's name and its template's suffix, "%s %s".
std::u16string UnitEditorLabel(UnitId unit);
// "3 - Army" and the like, by HQ kind; empty for a kind beyond the list.
std::u16string_view HqKindLongName(int hq);

// The parts of the screen, by their place on it.
// Answers the last header row used.
int AddUnitsEditorHeader(int step);
void AddUnitsEditorCommands(int step);
void AddUnitsEditorList(int step);
void AddUnitFieldColumn(int step);
void AddUnitElementSlots(int step, int lastHeaderRow);
void AddUnitLinkPanels(int step);
void AddRenameEntryView(int step);

}  // namespace qv
