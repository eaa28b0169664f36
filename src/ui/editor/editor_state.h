#pragma once

#include "game/data/ids.h"

// What the scenario editor keeps while it is open. The screen in front and the one to go back to are the program's
// own (gCurrentScreen, gReturnScreen), and so are the unit, the location and the template that the editor and the
// map have in hand (gSelectedUnit, gSelectedCity, gToeDisplayOb). None of this is saved.

namespace qv {

// The record screens by the tab that shows them.
enum class EditorScreen {
  Main = 0,
  Units,
  AirGroups,
  Locations,
  Leaders,
  Toe,
  GroundElements,
  Aircraft,
  Devices,
  Nations,
  Csv,
};
inline constexpr int kEditorScreenCount = 11;

inline bool gEventEditorActive = false;                      // the game event editor is shown inside the main screen
inline EditorScreen gEditorScreenKind = EditorScreen::Main;  // the record screen built last

// The record each record screen shows and edits.
inline int gEditDevice = 0;
inline int gEditAircraft = 0;
inline int gEditGroundElement = 0;
inline AirGroupId gEditAirGroup = 0;
inline LeaderId gEditLeader = 0;
inline NationId gEditNation = 0;
inline int gEditAirDiv = 0;

inline bool gEditorMetricUnits = false;  // lengths and speeds are asked in metres and km/h

}  // namespace qv
