#pragma once

#include <vector>

#include "engine/hex.h"
#include "game/data/sides.h"

// The best-first searches that trace the side to move's front line as a chain of hexes from one end of the front to
// the other, over the mark grid that the refresh of the front-point list has just filled. Each writes the hexes from
// the end back to the start.
namespace qv {

using TracedHexes = std::vector<Hex>;

// The results of a trace besides its number of hexes.
inline constexpr int kTraceOverflow = -3;  // the open list, or for the second tracer the path, ran over
inline constexpr int kTraceTooLong = -4;   // the path is longer than 1,599 hexes
inline constexpr int kTraceNotReached = -1;

// The main tracer: the number of hexes; kTraceOverflow, kTraceTooLong, or what the second tracer answers when the
// Axis has lost its key area or the end was not reached.
int TraceFrontLineHexes(TracedHexes& hexes);
// The second tracer, with its own ends; the number of hexes, or kTraceOverflow.
int TraceFrontLineHexesAlt(TracedHexes& hexes);
// A trace between two given hexes from the start value (16,000 for the Crimean neck); 0 when they are the same,
// kTraceNotReached when nothing was reached, or an overflow.
int TraceCrimeaFrontHexes(Hex start, Hex end, TracedHexes& hexes, int startValue);
// An end for a trace when the usual ones are off the scenario's map: without a reference (x below 1) the first fit
// hex or a later one on the map's edge at the enemy, else the fit hex farthest from the reference; (-1, -1) when none.
Hex FindTraceEndHex(Hex reference);
// Whether a trace may end on the hex: the side's traced land at the enemy by the sea or a closed area.
bool IsTraceEndCandidate(Hex hex, Side side);

}  // namespace qv
