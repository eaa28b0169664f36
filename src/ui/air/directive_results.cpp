/*
 * Gathers the turn's figures for the air directives of the side in play: one function lists the
 * directive numbers, another sums a directive's daily arrays into one result, and += adds such
 * results into a grand total.
 */
#include "ui/air/directive_results.h"

#include <numeric>

#include "game/data/game_record.h"
#include "game/data/unit.h"

namespace qv {
namespace {

int TurnTotal(const Array<std::int32_t, kAirDaysPerTurn>& days) { return std::accumulate(days.begin(), days.end(), 0); }

}  // namespace

DirectiveResults& DirectiveResults::operator+=(const DirectiveResults& other) {
  battles += other.battles;
  sorties += other.sorties;
  losses += other.losses;
  enemyLosses += other.enemyLosses;
  return *this;
}

std::vector<DirectiveId> SideInPlayDirectives() {
  std::vector<DirectiveId> listed;
  // Number 0 is skipped, and slots of type kDirectiveNone are ruled out before their HQ is looked
  // up.
  for (DirectiveId id = 1; id < gAirTask.size(); ++id) {
    const airTask_s& directive = gAirTask[id];
    if (directive.type != kDirectiveNone && gUnits.get(directive.airHq).player == gGame.side) listed.push_back(id);
  }
  return listed;
}

DirectiveResults TurnResults(DirectiveId id) {
  const airTask_s& directive = gAirTask[id];
  return {.battles = CountDirectiveBattles(id),
          .sorties = TurnTotal(directive.sorties),
          .losses = TurnTotal(directive.losses),
          .enemyLosses = TurnTotal(directive.enemyLosses)};
}

}  // namespace qv
