/*
 * Deletes the air directives whose HQ cannot own one. An owner has to be an air HQ of army or
 * corps level that is on the map and not disabled.
 */
#include "game/air/air_group_changes.h"
#include "game/air/directive.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"

namespace qv {
namespace {

bool CanOwnDirectives(UnitId id) {
  if (!UnitIds().contains(id)) return false;
  const unit_s& hq = gUnits[id];
  if (hq.type <= 0 || hq.delay == kDelayDisabled || !IsUnitOnMap(id)) return false;
  return UnitIsAirHq(id) && (hq.hq == kHqArmy || hq.hq == kHqCorps);
}

}  // namespace

void RemoveInvalidAirHqRecords() {
  // From the end, since deleting a directive renumbers the later ones.
  for (DirectiveId directive = gAirTask.size() - 1; directive > 0; --directive) {
    if (!CanOwnDirectives(gAirTask[directive].airHq)) DeleteAirDirective(directive);
  }
  // Deletions shift the numbers, so an old selection could name another directive.
  gSelectedAirDirective = 0;
}

}  // namespace qv
