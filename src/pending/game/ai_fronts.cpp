// Stands in for what the computer's front passes call of the phases being built beside them: the sieges, the
// prepared attacks, the attack executor and the strikes from a hex, the placement tests of the line, the filling of
// the line, the odds tests, the HQ pickers and assault HQs, the objective rows and the
// historical command tables, the Crimean fronts, the preparation of attacks, the builder of the front-point list, the
// trace along the line and the unheld sea next to a hex. No siege closes in, no attack is set up or fought, no hex is
// fit for a front point, no unit is brought or found, no HQ is picked, no objective row is active and no historical
// table acts.
#include "game/ai/assists/opponent_services.h"
#include "game/ai/front/front_line.h"
#include "game/ai/front/front_path_searches.h"
#include "game/ai/front/front_records.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/attack_odds.h"
#include "game/ai/operations/battle_aftermath.h"
#include "game/ai/operations/hex_attack.h"
#include "game/ai/operations/hex_city_questions.h"
#include "game/ai/operations/historical_commands.h"
#include "game/ai/operations/hq_assignment.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/placement_helpers.h"
#include "game/ai/operations/siege_operations.h"
#include "game/ai/operations/strikes.h"
#include "game/ai/operations/turn_set_ups.h"

namespace qv {

bool IsObjectiveRowActive(int /*row*/) { return false; }
void HistoricalCommandTable1941A() {}
void HistoricalCommandTable1941B() {}
void HistoricalCommandTable1941C() {}
void HistoricalCommandTable1942A() {}
void HQChainTable1941() {}
void HQChainTable1942A() {}
void HQChainTable1942B() {}
void HQChainTable1942C() {}
void HQChainTable1943() {}
void HQChainTable1944A() {}
void HQChainTable1944B() {}
void HQChainTable1945() {}
void Set1942PanzerArmyObjectives() {}

}  // namespace qv
