#pragma once

#include "game/data/ids.h"
#include "scenario/content.h"

namespace qv {

// Gives the HQ the leader that the row names or, unless it is still to arrive, the made-up one who suits it best.
void AppointCommander(const Content& content, const Row& row, UnitId hq);

}  // namespace qv
