#pragma once

#include "game/data/ids.h"

// The side panel in which an air directive is edited.

namespace qv {

struct AirDirectiveEditState {
  bool changed = false;
  bool pickingSupportedHq = false;  // the next click on the map picks it
  bool pickingStagingBase = false;
  bool showingTargets = false;
  int pickedRouteSlot = 0;        // plus 1; 0 for none
  AircraftId chosenAircraft = 0;  // whose ranges the map shows
  AirGroupId chosenGroup = 0;
  UnitId supportedHq = 0;
};
inline AirDirectiveEditState gAirDirectiveEdit;

// The HQ and its directive shown, and the forces assigned to it.
void BuildAirDirectivePanel();
// Starts on the directives of an air HQ.
void SelectAirHqForDirectives(UnitId hq);

// The edge of the directive's area under the mouse: 1 north, 2 south, 3 east, 4 west, 0 none.
int RadiusHandleUnderMouse(DirectiveId directive);

void BuildAirDirectiveSummaryWindow(int window);
void DrawAirDirectiveSummaryWindow(int window);

}  // namespace qv
