// Stands in for the advance operations: no ground is consolidated.
#include "game/ai/operations/front_advance.h"

namespace qv {}  // namespace qv
