// Stands in for the historical command and HQ chain tables, whose campaign data the game does not have: none acts.
#include "game/ai/operations/historical_commands.h"
#include "game/ai/operations/hq_assignment.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/strikes.h"
#include "game/ai/operations/turn_set_ups.h"
#include "game/ai/operations/unit_placement.h"

namespace qv {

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
