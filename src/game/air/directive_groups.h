#pragma once

#include "game/data/ids.h"

namespace qv {

class FlightRefusals;

enum class DirectiveRole { Mission, Escort };

// Puts an air group into a free slot of a directive and links it; `refresh` recomputes the directive.
void AssignGroupToAirDirective(DirectiveId directive, AirGroupId group, bool refresh);
// Takes an air group out of a directive's slots, closing the gap, and clears its link.
void UnassignGroupFromAirDirective(DirectiveId directive, AirGroupId group, bool refresh);
// Clears the link of every air group that names the directive.
void UnlinkDirectiveGroups(DirectiveId directive);
// Empties a directive's slots and clears the links of the groups that were in them.
void ClearDirectiveGroupSlots(DirectiveId directive);
// Drops the slotted groups that have left the map, and works out afresh which aircraft can fly the directive.
void AutoAssignDirectiveGroups(DirectiveId directive);
// Whether an air group can fly a directive in the given role.
bool AirGroupPassesAdFilter(DirectiveId directive, AirGroupId group, DirectiveRole role);
// The checks of that filter that refuse the group, in the order they are made.
FlightRefusals AdFilterRefusals(DirectiveId directive, AirGroupId group, DirectiveRole role);
// Hexes from an air group's base to a directive's staging base; 9999 when it has none.
int DistanceGroupToDirectiveBase(DirectiveId directive, AirGroupId group);

}  // namespace qv
