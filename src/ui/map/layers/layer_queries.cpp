/*
 * Collects where the side's paratroops and naval task forces are bound for, and decides which air
 * directives the map shows. Both work from the current side and the map mode, which the first of
 * them also changes.
 */
#include "ui/map/layers/layer_queries.h"

#include "engine/gui/panels.h"
#include "game/air/directive.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/naval/task_forces.h"
#include "game/state/map_layers.h"
#include "game/state/selection.h"
#include "game/window_keys.h"

namespace qv {
namespace {

bool FliesToday(const airTask_s& directive) {
  const auto dateOf = [](airTaskDate_s date) { return Date{date.year, date.month, date.day}; };
  const Date today = GetCurrentDate();
  // Both the first and the last day count as flying days. An end year of 0 leaves the directive
  // without an end.
  return dateOf(directive.startDate) <= today && (directive.endDate.year == 0 || today <= dateOf(directive.endDate));
}

}  // namespace

void RefreshTargetMarkerLists() {
  gGame.mapMode = MapMode::AirTransport;
  gAirborneTargetList.clear();
  for (const UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != gGame.side) continue;
    if (unit.ptx > 0 && ToeOf(unit).type == kToeTypeParachute)
      gAirborneTargetList.push_back({id, {unit.ptx, unit.pty}});
    if (unit.hq != kHqNavalTaskForce || unit.atx < 1) continue;
    // The number is the index of the plan, so a task force whose number has no place in
    // gTaskForcePlans is left out.
    if (const int number = TaskForceNumber(id); gTaskForcePlans.contains(number)) {
      gTaskForcePlans[number] = {id, {unit.atx, unit.aty}, {unit.awx, unit.awy}};
    }
  }
}

bool IsAirDirectiveShown(DirectiveId id) {
  const airTask_s& directive = gAirTask.get(id);
  const bool selected = id == gSelectedAirDirective;
  // The selected directive shows while its type is being edited, even before it has a target on
  // the map. This has to precede the tests below, which would reject it.
  if (selected && gEditedAirDirectiveType > 0) return true;
  if (!selected && directive.inactive && gAdTargetDisplay == AdTargetDisplay::Active) return false;
  if (gUnits.get(directive.airHq).player != gGame.side || !IsHexOnMap(directive.target)) return false;
  const bool followsExecution = gGame.mapMode == MapMode::ShowBattles && IsWindowOpen(kWindowAirExecution);
  // While the air execution window is open over the battles, only the directives that fly today
  // remain, besides the selected one.
  if (followsExecution && !selected && !FliesToday(directive)) return false;
  return gEditedAirDirectiveType == 0 || directive.type == gEditedAirDirectiveType;
}

}  // namespace qv
