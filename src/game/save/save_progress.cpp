/*
 * Keeps one shared record of how far a save or load has come and turns it into a percentage and
 * two lines of text. A reset empties the table, queued entries fill it, and each status change
 * makes its block the current one and redraws the window. Positions outside the table are ignored.
 */
#include "game/save/save_progress.h"

#include <algorithm>

#include "game/frontend.h"
#include "game/save/blocks/block_table.h"
#include "game/state/screen.h"

namespace qv {

using enum BlockStatus;

constinit SaveProgress gSaveProgress;

void ResetSaveProgress(int phase) {
  // The new value is built before it is assigned, so processingTurns survives while the entries
  // and the current position fall back to their defaults.
  gSaveProgress = {.phase = phase, .processingTurns = gSaveProgress.processingTurns};
}

void QueueSaveBlockProgress(int position, const SaveProgress::Entry& entry) {
  if (gSaveProgress.entries.contains(position)) gSaveProgress.entries[position] = entry;
}

void SetSaveBlockProgress(int position, BlockStatus status) {
  if (!gSaveProgress.entries.contains(position)) return;
  gSaveProgress.current = position;
  gSaveProgress.entries[position].status = status;
  gFrontend->RefreshProgressWindow();
}

void BeginSaveProgress() { gFrontend->ShowProgressWindow({}); }

void EndSaveProgress() { gFrontend->CloseProgressWindow(); }

void SetProgressValue(int percent) {
  gSaveProgress.phase = percent;
  gFrontend->RefreshProgressWindow();
  if (percent >= 100) EndSaveProgress();
}

int SaveProgressPercent() {
  int total = 0;
  int done = 0;
  for (const auto& [status, block, size] : gSaveProgress.entries) {
    if (status != None) total += size / 1000;
    if (status == Read || status == Done || status == Written || status == Failed) done += size / 1000;
  }
  if (total <= 0 && gReturnScreen != kWindowEditorMain) return 0;
  const int phase = gSaveProgress.phase;
  // With blocks of 40000 and 60000 bytes, the first one read and phase 0, this gives 40 * 50 / 100
  // = 20. With both read, phase 60 gives 50 + 30 = 80.
  return std::min(gSaveProgress.processingTurns ? phase : done * 50 / std::max(total, 1) + phase / 2, 100);
}

SaveProgressText DescribeSaveProgress() {
  if (gSaveProgress.processingTurns) return {u"processing turns data ...."};
  if (gSaveProgress.phase >= kPhaseLoaded) return {u"initializing ...."};
  const SaveProgress::Entry& entry = gSaveProgress.entries[gSaveProgress.current];
  // Relies on the order of the enumerators: Reading, Read and Done are neighbours, and Failed
  // counts as saving below.
  if (entry.status >= Reading && entry.status <= Done) return {u"loading ....", SaveBlockName(entry.block)};
  if (entry.status >= Writing) return {u"saving ....", SaveBlockName(entry.block)};
  return {};
}

}  // namespace qv
