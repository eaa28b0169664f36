#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Shortening a front too long for the side's forces: hexes marked in the no-go cache (gAINoGoCache) make the
// front-point list rebuilt afterwards run behind salients, weak sectors and exposed ground.
namespace qv {

// Marks the exposed ground in front of a thin line, when the side's units are too few for the points that touch the
// enemy.
void MarkThinFrontNoGoHexes(Side side);
// Marks the salients and weak sectors of the side to move's line; the total weight of the marks (0 when none).
int MarkSalientNoGoHexes();
// Marks every hex within `radius` steps of the centre, except on the Soviet side the rows above 104.
void MarkNoGoDisk(Hex centre, int radius);
// Marks the point when its neighbours defend much better or lie open on too many sides; true when it did.
bool MarkWeakPointNoGo(Hex point);

}  // namespace qv
