// Holds the fallback targets of the line-target picker until the part that fills them is built: they stay empty.
#include "game/ai/operations/front_advance.h"

namespace qv {

Array<Hex, 20> gFallbackTargetSlots{};

}  // namespace qv
