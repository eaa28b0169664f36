// Pairs of hexes joined across narrow waters, for the side that holds the shores between them.
#pragma once

#include <optional>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// The other end of a crossing that is open to the side to move, or (0, 0). Going out, copies the far end's sea zone.
Hex LinkedCrossingEnd(Hex hex, bool fromSecondEnd);
// The same for a crossing open to that side.
Hex LinkedCrossingEnd(Hex hex, bool fromSecondEnd, Side side);
// The far end of the open crossing that starts at the hex, if there is one.
inline std::optional<Hex> CrossingFrom(Hex hex) {
  const Hex far = LinkedCrossingEnd(hex, false);
  return far.x > 0 ? std::optional(far) : std::nullopt;
}
// The same for a crossing open to that side.
inline std::optional<Hex> CrossingFrom(Hex hex, Side side) {
  const Hex far = LinkedCrossingEnd(hex, false, side);
  return far.x > 0 ? std::optional(far) : std::nullopt;
}
// Gives the first end of every crossing the sea zone of the second. Run after a load.
void SetLinkedCrossingSeaZones();
// True when the first end of every crossing has the sea zone of the second already, so that going out across one
// writes nothing.
bool CrossingsShareTheirSeaZones();
// True when traced water that the enemy does not hold lies next to the hex, or to the far end of its crossing.
bool HasTracedFriendlyWaterNeighbour(Hex hex, Side side);

}  // namespace qv
