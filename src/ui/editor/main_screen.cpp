/*
 * Chooses what a build of the editor's main screen shows: the event editor, a loaded scenario's
 * settings and functions, the generic data view or the load prompt. The last three share a closing
 * step that resets the record indices, the map zoom and the city count.
 */
#include "ui/editor/main_screen.h"

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "ui/editor/editor_files.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/event_editor.h"
#include "ui/editor/main_functions.h"
#include "ui/editor/main_settings.h"
#include "ui/map/zoom.h"
#include "ui/widgets/controls.h"

namespace qv {

namespace {

// The record screens start from their first record after a visit to the main screen.
void ResetRecordIndices() {
  gEditAircraft = 0;
  gEditDevice = 0;
  gEditGroundElement = 0;
  gEditLeader = 0;
  gEditAirGroup = 0;
  gSelectedCity = 0;
}

}  // namespace

void BuildEditorMainScreen(int window) {
  gGame.mapMode = MapMode::Move;
  if (gEventEditorActive) {
    BeginEditorScreenBare(window, EditorScreen::Main, ToggleEventEditor, u"Exit Game Event Editor");
    RunEventEditor();
    return;
  }

  const int step = BeginEditorScreen(window, EditorScreen::Main);
  // Generic data takes precedence: with both flags set, the data view is shown and not the
  // scenario.
  if (gScenarioLoaded && !gGenericDataLoaded) {
    SelectFont(FONT_HEADER);
    AddTextButton(10100, ToggleEventEditor, 530, 45, u"GAME EVENT EDITOR");
    SelectFont(FONT_EDITOR);
    AddScenarioSettings(step);
    AddScenarioFunctions(step);
  } else if (gGenericDataLoaded) {
    AddGenericDataView();
  } else {
    AddLoadPromptView();
  }

  // The event editor returns before this point, so the indices keep their values while it is
  // active.
  ResetRecordIndices();
  ZoomMapIn(4000);
  gCities.count = kCitySlots;
}

}  // namespace qv
