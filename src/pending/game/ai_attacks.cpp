// Stands in for what the computer's attacks ask of the planners that are not built yet: no odds are found against a
// hex, every hex has a quiet rail neighbour, the fallback targets stay empty and the re-planning passes leave the
// picture as it is.
#include "game/ai/front/re_planning.h"
#include "game/ai/operations/front_advance.h"
#include "game/ai/operations/odds_rail_placement.h"

namespace qv {

Array<Hex, 20> gFallbackTargetSlots{};

int AttackListOddsAgainstHex(Hex /*hex*/) { return 0; }
int CountQuietRailNeighbours(Hex /*hex*/, Side /*side*/, int /*mode*/) { return 1; }
void RefreshAIPlanB(int /*mode*/) {}
void RefreshAIPlanA(int /*mode*/) {}

}  // namespace qv
