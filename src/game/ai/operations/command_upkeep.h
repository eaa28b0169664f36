#pragma once

// The upkeep of the computer's commands and the concentration of its fronts.

namespace qv {

// Rebuilds the front order (gFrontOrder) by the fronts' centre points along the line.
void OrderFrontsAlongLine();

}  // namespace qv
