#include "game/ai/assists/opponent_services.h"

#include "game/ai/assists/aircraft_counts.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/data/unit.h"

namespace qv {
namespace {

template <class Counted>
int CountSideAircraft(Side side, const Counted& counted) {
  int aircraft = 0;
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.airType <= 0 || group.type == 4 || group.nat <= 0 || group.delay >= 1 || group.player != side) continue;
    if (counted(group)) aircraft += group.flying + group.ready + group.reserve + group.damaged;
  }
  return aircraft;
}

}  // namespace

int CountReserveBoxAircraft(Side side) {
  return gAIAirReserveAircraft =
             CountSideAircraft(side, [&](const airGroup_s& group) { return group.theaterBox == 7 * side; });
}

int CountBasedAircraft(Side side) {
  return gAIAirDeployedAircraft = CountSideAircraft(side, [](const airGroup_s& group) { return group.base > 0; });
}

void ClearSideAirDirectives(Side side) {
  // Deleting renumbers the later directives, so the same index is looked at again.
  for (DirectiveId id = 1; id < static_cast<int>(gAirTask.size());) {
    const UnitId owner = gAirTask[id].airHq;
    if (owner > 0 && gUnits.contains(owner) && gUnits[owner].player == side) {
      DeleteAirDirective(id);
    } else {
      ++id;
    }
  }
  for (AirGroupId id : AirGroupIds()) {
    if (gAirGroups[id].player == side) gAirGroups[id].airTask = 0;
  }
}

}  // namespace qv
