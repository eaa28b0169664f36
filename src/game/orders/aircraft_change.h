#pragma once

#include <vector>

#include "game/data/ids.h"

namespace qv {

// Whether an air group may be given that aircraft model.
bool CanGroupUseAircraft(AirGroupId group, AircraftId aircraft);

struct AircraftOffer {
  AircraftId model = 0;
  int inPool = 0;  // of the group's nation
  int inService = 0;
};
// The models that the group can fly and of which there are any, its own among them.
std::vector<AircraftOffer> ListAircraftOffers(AirGroupId group);

enum class AircraftChangeOutcome {
  Refused,          // nothing changed
  Done,             // the group flies the new model
  OutOfPlaneSlots,  // the group flies the new model, but the plane table filled before all its aircraft came
};
// Asks the player, then swaps the group's aircraft for that model's from the pool.
AircraftChangeOutcome ChangeAirGroupAircraft(AirGroupId group, AircraftId aircraft);
// The trained pilots that the group, or the air operational group in focus, could take on.
int CountTrainedPilotCrews(AirGroupId group);

}  // namespace qv
