// Stands in for the front advance's fallback line targets until the advance itself keeps them.
#include "game/ai/operations/front_advance.h"

namespace qv {

Array<Hex, 20> gFallbackTargetSlots{};

}  // namespace qv
