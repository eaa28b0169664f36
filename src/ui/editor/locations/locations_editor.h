#pragma once

#include "game/data/ids.h"
#include "game/window_keys.h"

// The locations editor: one location at a time, the current one gSelectedCity, with the list of all location slots
// beside it, and its factory table on the left. What it keeps lasts while the program runs.

namespace qv {

struct LocationsEditorState {
  bool scrollToCurrent = false;  // the next build brings the current location into the list's view
  int pickedProduct = 0;         // the factory type picker's last FIND hit: an element, or minus an aircraft; 0 none
};
inline LocationsEditorState gLocationsEditor;

void RegisterLocationsEditorWindows();
void BuildLocationsEditor(int window);
// The common frames, then the factory table's own list.
void DrawLocationsEditorBackground(int window);
void RefreshLocationsEditor();

// The location search by name, from the location after the current one, wrapping round; FIND asks for the text.
void FindCity();
void FindNextCity();

// The factory table of the current location, on the left of the screen.
void BuildCityFactoryTable(int step);
// The build callbacks of the two pickers the factory table opens.
void BuildFactoryTypePicker(int window);
void BuildMoveFactoriesPicker(int window);

}  // namespace qv
