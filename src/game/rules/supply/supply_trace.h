// Which hexes can reach their side's supply network, and at what cost.
#pragma once

#include "engine/hex.h"
#include "game/data/hex_map.h"
#include "game/data/ids.h"

namespace qv {

// One more than the cost from the nearest source, in thousandths of a move point; 0 or less where there is no way.
// Land holds the value of its controller. Not saved.
extern MapGrid<int> gSupplyTrace;
inline bool IsHexTraced(Hex hex) { return gSupplyTrace.get(hex) > 0; }
// The source city that reached each hex in the last set-up trace.
extern MapGrid<CityId> gTraceSource;

// Rebuilds the trace of both sides.
void TraceSupplyNetwork();
// Rebuilds the trace from the depots of the side to move.
void TraceDepotNetwork();
// Extends the trace from a hex that has `startValue`. Side 0 is the side to move. False when refused at the start.
bool FloodSupplyTrace(Hex start, Side side, int startValue);
// Traces one side from its main depots, ports and stranded depots, noting the source of every hex.
void SetupSupplyTrace(Side side);
// One flood of that trace, priced by terrain alone.
void FloodSupplySource(Hex start, Side side, int startValue, CityId source);

// The trace cost of a step at sea or through a port: 1,000, or 999,999 where no port has capacity.
int SeaStepCost(Hex from, Hex to);

}  // namespace qv
