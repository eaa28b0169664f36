// Paradrops that were ordered to go with an invasion.
#pragma once

namespace qv {

// Flies the ordered drops of the side to move, in a random order. True when there was any.
bool ExecutePendingDrops();

}  // namespace qv
