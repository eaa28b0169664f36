#pragma once

#include "game/data/ids.h"

namespace qv {

// The ground elements of the category that the side's nations have built so far.
int ProductionCategoryTotal(int category, Side side);

}  // namespace qv
