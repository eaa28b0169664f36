/*
 * Asks whether to ignore delayed units, runs the check with that answer, then replaces the
 * editor's main panel with the log report.
 */
#include "ui/editor/scenario_check.h"

#include "engine/gui/panels.h"
#include "game/editor/scenario_check.h"
#include "game/state/screen.h"
#include "ui/dialogs/message_box.h"

namespace qv {

void RunScenarioCheckUtility() {
  RunScenarioCheck(ShowMessage(u"Ignore Delayed Units?"));
  ClosePanel(kWindowEditorMain);
  gCurrentScreen = kWindowLogReport;
  OpenPanelCentered(kWindowLogReport);
}

}  // namespace qv
