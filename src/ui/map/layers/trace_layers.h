#pragma once

// The map's layers that are read from the supply trace and the search grid: the general shades of the overlay, the
// rail status symbols, the planned path with its remaining moves and the counters' supply frames. A flood that a move
// order has queued writes both grids, so while one is pending the map goes without these layers, and it is drawn
// again once no flood is left.

namespace qv {

// Whether the map may draw them now. False while a flood is pending, which also asks for the later redraw.
bool TraceLayersShown();
// Asks for a redraw when a map went without them and no flood is left; every redraw pass asks this first.
void RequestTraceLayersOnceSettled();

}  // namespace qv
