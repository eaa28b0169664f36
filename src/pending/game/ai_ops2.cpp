// Stands in for the rail yards' factory slots (none has any size) and an HQ's choice of a line target (none is
// found), which are built elsewhere.
#include "game/ai/operations/depots_and_rail_moves.h"
#include "game/ai/operations/front_advance.h"

namespace qv {}  // namespace qv
