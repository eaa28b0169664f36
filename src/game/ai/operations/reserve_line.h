#pragma once

// The second line that the side to move keeps two hexes behind its threatened front points.
namespace qv {

// Places reserves behind the most threatened points first, in two passes, then closes the gaps of the front itself.
// Most units placed stay in reserve for later phases. The last list index reached.
int BuildReserveLine();

}  // namespace qv
