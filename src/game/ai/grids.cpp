#include "game/ai/grids.h"

namespace qv {

MapGrid<std::uint8_t> gAIMarkGrid;
MapGrid<SidePair<std::uint16_t>> gAIInfluence;
MapGrid<std::int32_t> gAINetworkGrid;
MapGrid<bool> gAINoGoCache;
int gAIPosture = 0;
bool gCrimeaContested = false;

void ClearPlanningState() {
  gAIMarkGrid.clear();
  gAIInfluence.clear();
  gAINetworkGrid.clear();
  gAINoGoCache.clear();
  gAIPosture = 0;
  gCrimeaContested = false;
}

}  // namespace qv
