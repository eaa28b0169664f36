#pragma once

#include <string>

#include "engine/gfx/geometry.h"
#include "game/events/event_editing.h"
#include "game/events/tag_picker.h"

// What the game event editor keeps while the program runs. The event it shows is gCurrentEventIndex.

namespace qv {

// The bases of the button ids that the window, its tables and their pickers share. A row's button adds the row to its
// base (an action's, its index times ten plus its set); a picker's entry adds the value picked.
namespace event_button {
inline constexpr int kJoin = 1'000;
inline constexpr int kDelete = 5'000;
inline constexpr int kValue = 6'000;
inline constexpr int kAddRow = 7'000;
inline constexpr int kAttribute = 10'000;  // also the entries of the condition operators
inline constexpr int kObjectType = 20'000;
inline constexpr int kObjectId = 30'000;
inline constexpr int kOperator = 40'000;
inline constexpr int kObjectName = 50'000;
inline constexpr int kEvent = 100;  // also the entries of the check phases
inline constexpr int kEventLink = 100'100;
inline constexpr int kTagLink = 200'100;
}  // namespace event_button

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
