/*
 * Passes each call on to the frontend, and ties the throttling of keep-alive to the life of a
 * ProgressPanel, shown or not.
 */
#include "game/turn/phase_progress.h"

#include "game/frontend.h"
#include "game/window_keys.h"

namespace qv {

void ShowPhaseProgress(std::u16string_view text, int percent) { gFrontend->ShowPhaseProgress(text, percent); }

void ClearPhaseProgressLines() { gFrontend->ClearPhaseProgressLines(); }

ProgressPanel::ProgressPanel(bool shown) : shown_(shown) {
  gFrontend->ThrottleKeepAlive(true);
  if (!shown_) return;
  ClearPhaseProgressLines();
  gFrontend->ResetPhaseProgressPercent();
  gFrontend->OpenPanel(kWindowAirExecution);
}

ProgressPanel::~ProgressPanel() { gFrontend->ThrottleKeepAlive(false); }

// Closes only a panel that was shown; the throttling goes on until destruction.
void ProgressPanel::Close() {
  if (shown_) gFrontend->ClosePanel(kWindowAirExecution);
}

}  // namespace qv
