#include "game/turn/phase_progress.h"

#include "game/frontend.h"

namespace qv {

void ShowPhaseProgress(std::u16string_view text, int percent) { gFrontend->ShowPhaseProgress(text, percent); }

void ClearPhaseProgressLines() { gFrontend->ClearPhaseProgressLines(); }

}  // namespace qv
