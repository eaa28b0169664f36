#include "game/ai/grids.h"

#include "game/ai/zones.h"

namespace qv {

MapGrid<std::uint8_t> gAIMarkGrid;
MapGrid<SidePair<std::uint16_t>> gAIInfluence;
MapGrid<std::int32_t> gAINetworkGrid;
MapGrid<bool> gAINoGoCache;
Vector<AIZone> gAIZones;
MapGrid<std::uint16_t> gAIZoneGrid;
int gAIPosture = 0;
bool gCrimeaContested = false;

void ClearPlanningState() {
  gAIMarkGrid.clear();
  gAIInfluence.clear();
  gAINetworkGrid.clear();
  gAINoGoCache.clear();
  gAIZones.clear();
  gAIZoneGrid.clear();
  gAIPosture = 0;
  gCrimeaContested = false;
}

}  // namespace qv
