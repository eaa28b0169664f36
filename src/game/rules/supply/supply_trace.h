// Which hexes can reach their side's supply network, and at what cost.
#pragma once

#include "engine/hex.h"
#include "game/data/hex_map.h"
#include "game/data/ids.h"

namespace qv {

// One more than the cost from the nearest source, in thousandths of a move point; 0 or less where there is no way.
// Land holds the value of its controller. Not saved.
extern MapGrid<int> gSupplyTrace;
inline constexpr int kTracePerMovePoint = 1000;
// unit_s::inSupply up to this is a distance along the network.
inline constexpr int kLongestNetworkSupply = 100;
// unit_s::inSupply of a unit that lives off a beachhead, an airlift or the stores of a pocket.
inline constexpr int kSuppliedOffNetwork = 151;

inline bool IsHexTraced(Hex hex) { return gSupplyTrace.get(hex) > 0; }
// True where the trace costs less than one move point, as it does along working rail and sea lanes.
inline bool IsOnRailNetwork(const MapGrid<int>& traces, Hex hex) {
  return traces.get(hex) > 0 && traces.get(hex) < kTracePerMovePoint;
}
inline bool IsOnRailNetwork(Hex hex) { return IsOnRailNetwork(gSupplyTrace, hex); }
// The source city that reached each hex in the last set-up trace.
extern MapGrid<CityId> gTraceSource;

// How the two sides' traces were made: side by side, which gives the same trace as one after the other sooner; side by
// side until the side to move's came where the other's may lie, and then after it; or one after the other.
enum class TraceOrder { SideBySide, SideBySideUntilTheyMet, OneAfterTheOther };
// Rebuilds the trace of both sides, side by side unless `OneAfterTheOther` is asked for, and tells how.
TraceOrder TraceSupplyNetwork(TraceOrder order = TraceOrder::SideBySide);
// Rebuilds the trace from the depots of the side to move.
void TraceDepotNetwork();
// Extends the trace from a hex that has `startValue`. Side 0 is the side to move. False when refused at the start.
bool FloodSupplyTrace(Hex start, Side side, int startValue);
// Carries the trace along with a combat unit that has paid `movePoints` for a step, and on to the hexes around it.
void ExtendSupplyTrace(Hex from, Hex to, Side side, int movePoints);
// Traces one side from its main depots, ports and stranded depots, noting the source of every hex.
void SetupSupplyTrace(Side side);
// One flood of that trace, priced by terrain alone.
void FloodSupplySource(Hex start, Side side, int startValue, CityId source);

// The trace cost of a step at sea or through a port: 1,000, or 999,999 where no port has capacity.
int SeaStepCost(Hex from, Hex to);

}  // namespace qv
