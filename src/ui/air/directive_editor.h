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

struct airTask_s;

inline constexpr int kAirDirectiveScreenWidth = 425;

// The air directive screen of the side panel: the HQ, the directive shown with its settings, and the forces assigned
// to it.
void BuildAirDirectiveScreen();
// Starts on the directives of an air HQ.
void SelectAirHqForDirectives(UnitId hq);
// A further draft directive of the edited HQ and type, whose target the next click on the map places.
void OpenNewAirDirective();
// Keeps the directive when its selection is closed, so that the air phase flies it.
void ConfirmAirDirective(DirectiveId directive);
// Deletes the directive shown, confirmed or not, and shows another of the HQ and type (a new draft without one).
void DeleteSelectedAirDirective();
// Closes the screen while a type is edited, as leaving directive editing does: the drafts of the HQ of the directive
// shown (of the edited HQ when none is shown) go, its confirmed directives stay.
void CloseAirDirectiveScreen();

// The settings box of the directive shown, from (x, y); answers its bottom.
int BuildAirDirectiveSettings(const airTask_s& directive, int x, int y);
// Escorts fly with its strike: those of the strikes and of ground support.
bool DirectiveTakesEscorts(int type);
// Readies the box's own list, framed, for the map window.
void AirDirectiveSettingsFrame();
void DrawAirDirectiveSettings();
// Its buttons must not take clicks once another content has the side panel.
void HideAirDirectiveSettings();

// The edge of the directive's area under the mouse: 1 north, 2 south, 3 east, 4 west, 0 none.
int RadiusHandleUnderMouse(DirectiveId directive);

void BuildAirDirectiveSummaryWindow(int window);
void DrawAirDirectiveSummaryWindow(int window);

}  // namespace qv
