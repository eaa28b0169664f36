/*
 * Adds air directives, releases the groups of one, and checks the links between groups and
 * directives. A directive's id is its index in gAirTask, where slot 0 is a placeholder, so 0 in a
 * group's airTask means that it has none. Validation clears links that point past the table, but a
 * directive without an HQ is merely logged.
 */
#include "game/air/aog/assignments.h"
#include "game/air/directive.h"
#include "game/air/directive_groups.h"
#include "game/data/air_group.h"
#include "game/log/game_log.h"
#include "game/log/messages.h"
#include "game/rules/hex/sides.h"
#include "game/state/run_flags.h"

namespace qv {

namespace {

// Stops an unattended test game, so that a developer sees the finding.
void AlertDeveloper(std::u16string_view finding) {
  if (!gDeveloperMode || !BothSidesAreComputer()) return;
  ShowMessageAndWait(u"%s~Check debug entries in the event log.~Press any key to continue.", finding);
}

bool LogDirectivesWithoutHq() {
  bool found = false;
  for (DirectiveId id : IdRange(1, gAirTask.size())) {
    if (gAirTask[id].airHq > 0) continue;
    AddGameEvent(LogCategory::Debug, u"Air directive ID %d air hq is set to null", id);
    found = true;
  }
  return found;
}

bool ClearLinksToMissingDirectives() {
  bool found = false;
  for (airGroup_s& group : gAirGroups) {
    // With five slots the ids 1 to 4 are kept, and 5 is cleared.
    if (group.airTask == 0 || group.airTask < gAirTask.size()) continue;
    AddGameEvent(LogCategory::Debug, u"Cleared bad air group %s assignment to air directive %d. (gAirTask.size() - %d)",
                 group.name.view(), group.airTask, gAirTask.size());
    group.airTask = 0;
    found = true;
  }
  return found;
}

}  // namespace

DirectiveId AddAirDirective() {
  // The placeholder goes in first, so that the first directive gets id 1 and not 0.
  if (gAirTask.empty()) gAirTask.emplace_back();
  const DirectiveId id = gAirTask.size();
  gAirTask.emplace_back().index = static_cast<std::int16_t>(id);
  FindAdAssignment(id);
  return id;
}

void ClearDirectiveGroupSlots(DirectiveId directive) {
  if (directive < 1 || directive >= gAirTask.size()) return;
  // The slots tell which groups to release, so the groups' own links are cleared before the list
  // is emptied.
  for (AirGroupId group : gAirTask[directive].groups) {
    if (AirGroupIds().contains(group)) gAirGroups[group].airTask = 0;
  }
  gAirTask[directive].groups.clear();
}

void ValidateAirDirectives() {
  if (LogDirectivesWithoutHq()) AlertDeveloper(u"Air directive air hq is set to null.");
  if (ClearLinksToMissingDirectives()) AlertDeveloper(u"Air group to air task assigned out of range.");
}

}  // namespace qv
