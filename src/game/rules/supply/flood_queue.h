// Patches the supply trace in the background after a move, so that the order returns at once.
#pragma once

#include <mutex>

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
// The jobs not yet finished. The map draws no layer of the trace or the search grid while there are any.
int PendingFloodJobs();
// Returns once no job is left. A flood reads hexes, units and cities and writes the trace and search grids, so the
// main thread calls this before it next touches them; the move order that queues a flood does so before it returns,
// which keeps every screen off a running flood. Within a flood it does nothing.
void WaitForPendingFloods();

// Held by every flood from its start to its end and by a full trace while it rebuilds, so that a flood never writes
// into grids that another is writing. The thread that holds it may take it again.
std::recursive_mutex& FloodLock();

}  // namespace qv
