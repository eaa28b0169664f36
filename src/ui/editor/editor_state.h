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

// What a record screen tells the picker that it opens.
inline int gEditElementSlot = 0;        // the slot being edited, which the pick writes
inline bool gPickUnitToRename = false;  // the HQ picker makes the unit a rename entry of its pick
inline bool gPickAirHq = false;         // the HQ picker, from the air groups editor, picks an air HQ
inline bool gPickAirDiv = false;        // ... or an air operational group
inline int gGroundPickTarget = 0;       // the ground element that the element pick writes into,
inline bool gGroundPickCopies = false;  // by copying the picked one over it, else by setting its upgrade
inline ToeId gObCopyTarget = 0;         // the template that the next template pick is copied over; 0 none
inline int gEditWeaponSet = 0;          // of the aircraft editor: 0 the built-in devices, 1 to 5 a load-out
inline bool gEditAirDivMode = false;    // the air groups editor shows the air operational groups

inline bool gEditorMetricUnits = false;  // lengths and speeds are asked in metres and km/h

}  // namespace qv
