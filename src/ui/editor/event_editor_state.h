#pragma once

#include <string>

#include "engine/gfx/geometry.h"
#include "game/events/event_editing.h"
#include "game/events/tag_picker.h"

// What the game event editor keeps while the program runs. The event it shows is gCurrentEventIndex.

namespace qv {

// The lists that replace a table, or the event list, until a pick closes them.
struct EventPickers {
  bool conditionObject = false;
  bool conditionAttribute = false;
  bool conditionOperator = false;
  bool actionObject = false;
  bool actionAttribute = false;
  bool actionOperator = false;
  bool checkPhase = false;

  void CloseRowPickers() {
    const bool phase = checkPhase;
    *this = {};
    checkPhase = phase;
  }
};

struct EventEditorState {
  bool findMode = false;
  bool showLinks = false;
  bool textEditMode = false;
  bool scrollToCurrent = false;
  std::u16string searchText;
  int searchFilters = kSearchTitle;
  Rect descriptionBox{};
  EventPickers pickers;
  int condition = 0;  // the row that the open picker or the last value cell is about
  int actionSet = 0;
  int action = 0;
};

inline EventEditorState gEventEditor;
// The tag picker of the editors, for events, units and hexes.
inline TagPicker gTagPicker;

}  // namespace qv
