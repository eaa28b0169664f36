/*
 * Resets the caches of the AI, air, factory, rules and turn code in one run of unconditional
 * calls. No cache is touched directly here; each call goes to a function declared by another
 * module.
 */
#include "game/ai/grids.h"
#include "game/ai/unit_values.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/clear.h"
#include "game/data/unit.h"
#include "game/factory/factory.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/command/command_load.h"
#include "game/rules/move/path_search.h"
#include "game/rules/move/undo.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/turn/freight/sea_routes.h"
#include "game/turn/freight/unit_deliveries.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/replacements.h"

namespace qv {

// Call it once the records are in their final state, emptied or filled, since calls such as
// RebuildHqIndex make new results rather than just dropping old ones.
void DropGameCaches() {
  RebuildHqIndex();
  UpdatePlaneCount();
  UpdatePilotCount();
  ClearPlanningState();
  ForgetAIUnitStrengths();
  ResetHexStackCaches();
  ClearElementKindCache();
  InvalidateElementCensus();
  ClearSpecialElementCache();
  InvalidateFactoryIndex();
  ClearPathCaches();
  ClearSeaRouteCache();
  ResetDeliveryRoutes();
  DiscardUndoState();
  ForgetHqCommandLoads();
  ForgetBrokenDownParts();
  ClearTaskForcePlans();
}

}  // namespace qv
