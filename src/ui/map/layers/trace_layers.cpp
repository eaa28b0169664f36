/*
 * Remembers in one flag that a draw went without the trace layers, so that a single redraw follows
 * when the flood queue is empty.
 */
#include "ui/map/layers/trace_layers.h"

#include "game/rules/supply/flood_queue.h"
#include "game/state/screen.h"

namespace qv {
namespace {

bool gTraceLayersMissed = false;

}  // namespace

bool TraceLayersShown() {
  if (PendingFloodJobs() < 1) return true;
  gTraceLayersMissed = true;
  return false;
}

void RequestTraceLayersOnceSettled() {
  if (!gTraceLayersMissed || PendingFloodJobs() > 0) return;
  gTraceLayersMissed = false;
  gRedrawPending = true;
}

}  // namespace qv
