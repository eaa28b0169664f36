/*
 * Holds the maps and flags that the computer's planning passes share, with one function to empty
 * them between plans.
 */
#include "game/ai/grids.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/zones.h"

namespace qv {

MapGrid<std::uint8_t> gAIMarkGrid;
MapGrid<AIPathCell> gAIPathGrid;
MapGrid<std::int16_t> gAITargetGrid;
MapGrid<SidePair<std::uint16_t>> gAIInfluence;
MapGrid<std::int32_t> gAINetworkGrid;
MapGrid<bool> gAINoGoCache;
int gAIInfluenceMode = 2;
Vector<AIZone> gAIZones;
MapGrid<std::uint16_t> gAIZoneGrid;
bool gCrimeaContested = false;

void ClearPlanningState() {
  gAIMarkGrid.clear();
  gAIPathGrid.clear();
  gAITargetGrid.clear();
  gAIInfluence.clear();
  gAINetworkGrid.clear();
  gAINoGoCache.clear();
  gAIZones.clear();
  gAIZoneGrid.clear();
  // The posture is declared outside grids.h, yet it is reset here together with the maps.
  gAIPosture = 0;
  gCrimeaContested = false;
}

}  // namespace qv
