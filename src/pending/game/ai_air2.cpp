// Stands in for the rear depot rating, the Axis front depots, the reset of air profile 8, the transport commands'
// freight flights, the re-basing of an AOG around a hex and the re-planning passes: every city keeps the depot it
// has, the Axis places none while it attacks, the groups keep their duty, no freight is flown, an AOG is re-based at
// one free base near the hex and the re-planning passes leave the picture as it is.
#include "game/ai/air/air_basing.h"
#include "game/ai/front/re_planning.h"
#include "game/ai/operations/axis_depots.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/air/aog/air_div.h"
#include "game/data/city.h"

namespace qv {

void FlyTransportAirDivFreight(Side /*side*/) {}

void RebaseAirDivNear(AirDivId aog, Hex hex, int /*percent*/, bool /*flag*/) {
  const airDiv_c* div = gAirDivs.Find(aog);
  if (!div) return;
  BaseAirGroupsOfAirDiv(aog, FindFreeAirBaseNear(hex, div->player), div->GetHq(), false);
}

}  // namespace qv
