#pragma once

#include <vector>

#include "game/data/ids.h"

// Giving an HQ another commander, by the player's choice.

namespace qv {

// In admin points.
struct AppointmentCost {
  int promotion = 0;
  int appointment = 0;  // less for a leader in political favour
  int relief = 0;       // of the present leader

  int Total() const { return promotion + appointment + relief; }
};
AppointmentCost CostOfAppointing(LeaderId leader, UnitId hq);

// Makes the leader of each HQ on the map name that HQ as his command.
void RelinkLeadersToHqs();
// The leaders who may have the HQ and whom the side in play can pay for, the best fitting first.
std::vector<LeaderId> ListLeaderChoices(UnitId hq);
// Pays, promotes him if need be, and finds a successor for the command that he leaves.
void AppointLeader(LeaderId leader, UnitId hq);

}  // namespace qv
