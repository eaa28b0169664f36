/*
 * Turns the selected air directive into another type by clearing it and setting it up anew, with
 * its air groups carried across.
 */
#include "game/orders/directive_changes.h"

#include "game/data/air_group.h"
#include "game/state/selection.h"

namespace qv {

void RetypeSelectedAirDirective(AirDirectiveType type) {
  const UnitId owner = gAirTask[gSelectedAirDirective].airHq;
  // From the end, since deleting a directive renumbers the later ones, the selection included.
  for (DirectiveId id = gAirTask.size() - 1; id > 0; --id) {
    if (id != gSelectedAirDirective && gAirTask[id].airHq == owner && gAirTask[id].confirmed == 0)
      DeleteAirDirective(id);
  }
  gEditedAirDirectiveType = type;

  airTask_s& directive = gAirTask[gSelectedAirDirective];
  // A copy, so that the list outlives the clearing and the new set-up.
  const auto groups = directive.groups;
  directive.Clear();
  InitAirDirectiveForHq(gSelectedAirDirective, gEditedAirDirectiveHq > 0 ? gEditedAirDirectiveHq : owner, type);
  directive.groups = groups;
  for (const AirGroupId group : groups) {
    // The deletions above may have renumbered the selected directive, so its groups are pointed at
    // its present number.
    if (AirGroupIds().contains(group)) gAirGroups[group].airTask = static_cast<std::uint16_t>(gSelectedAirDirective);
  }
}

}  // namespace qv
