// Patches the supply trace in the background after a move, so that the order returns at once.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

struct FloodJob {
  Hex start;
  Side side = 0;
  int startValue = 0;
};

// Hands a flood to the worker thread, which the first job starts.
void QueueFloodJob(const FloodJob& job);
// The jobs not yet finished. The map draws no trace overlay while there are any.
int PendingFloodJobs();
// Returns once no job is left. A flood reads hexes, units and cities and writes the trace and search grids, so the
// main thread calls this before it next touches them. Within a flood it does nothing.
void WaitForPendingFloods();

}  // namespace qv
