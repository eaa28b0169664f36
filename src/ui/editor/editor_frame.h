#pragma once

#include <string_view>

#include "engine/gui/click_handler.h"
#include "game/window_keys.h"
#include "ui/editor/editor_state.h"

// What every screen of the scenario editor shares: entering and leaving it, the title line, the tab bar, the bottom
// bar of file buttons, the background frames and the way from one screen to another.

namespace qv {

// Something, a scenario or the generic data, is open in the editor.
bool EditorHasData();

// The common start of a record screen's build: font, screen id and kind, full-screen geometry, the exit button, the
// tab bar and the bottom bar. Answers the line step of FONT_EDITOR, which all rows are multiples of.
int BeginEditorScreen(int window, EditorScreen kind);
// The same without the tab bar and the bottom bar, and with an exit button of its own: the main screen's while the
// game event editor runs.
int BeginEditorScreenBare(int window, EditorScreen kind, ClickHandler exit, std::u16string_view exitTooltip);

// Asks first when something is loaded, and clears the game unless in developer mode; back to the main menu.
void LeaveEditor();

// The product's name and "Editor", letter-spaced, then the scenario's name or "GENERIC DATA".
void DrawEditorTitle();
// The eleven tabs, with `current` drawn selected; only "Main" while nothing is loaded. Draws the title too.
void DrawEditorTabBar(EditorScreen current);
// LOAD SCENARIO, SAVE SCENARIO, LOAD and SAVE GENERIC DATA, GO TO THE MAP and CLOSE; those not on offer as plain texts.
void DrawEditorBottomBar();
// The tab buttons carry ids 2 to 12, in the order of EditorScreen; any other id does nothing.
void EditorTabClicked(int button);
// The window of a record screen.
WindowKey EditorScreenWindow(EditorScreen screen);
// Closes the screen in front and opens this one, built afresh.
void SwitchEditorScreen(WindowKey screen);

void OpenCsvScreen();

// The draw callbacks behind the elements: the main screen's frames, and those of the record screens and pickers.
void DrawEditorMainBackground(int window);
void DrawPickerBackground(int window);
// The top of the rectangle that DrawPickerBackground frames round a picker's list.
inline constexpr int kPickerListFrameTop = 176;
// One frame round the whole window.
void DrawSingleFrameBackground(int window);
// A frame round the whole screen and the bottom bar's, for a screen without a list.
void DrawEditorPlainBackground(int window);

// Opens the map in its editor state, on the current unit when the units editor has one on the map.
void EditorGoToMap();
// Forgets the current unit and leader, and closes the map's detail displays and pickers. A unit that waits for its
// place or its arrival hex on the map still does.
void ResetUnitSelectionState();

}  // namespace qv
