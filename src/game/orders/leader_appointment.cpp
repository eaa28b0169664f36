/*
 * Prices, lists and carries out a change of commander. An HQ names its leader and the leader names
 * his HQ, so an appointment has to write both records, and those of the relieved man and of the
 * command left behind. The list and the payment both use CostOfAppointing.
 */
#include "game/orders/leader_appointment.h"

#include <algorithm>
#include <functional>

#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/log/messages.h"
#include "game/orders/hq_assignment.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/command/leader_events.h"
#include "game/rules/command/leader_selection.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

// Just the last digit of pol counts: 7 costs 3 points, 9 costs 1, and 10 costs 10 again.
int BaseCost(LeaderId leader) { return 10 - gLeaders[leader].pol % 10; }

void FindSuccessor(UnitId hq) {
  const LeaderId id = ChooseLeaderForHq(hq);
  gUnits[hq].leader = id;
  // With no leader to be found the HQ stays vacant, and no message appears.
  if (id < 1) return;
  leader_s& successor = gLeaders[id];
  successor.unit = hq;
  ShowTimedMessage(u"%s %s ~ takes command of ~ %s %s !!!", successor.fname, successor.name, gUnits[hq].name,
                   ToeOf(hq).suffix);
}

}  // namespace

AppointmentCost CostOfAppointing(LeaderId leader, UnitId hq) {
  return {LeaderRankCommandPenalty(leader, hq), BaseCost(leader), LeaderReliefCost(gUnits[hq].leader)};
}

void RelinkLeadersToHqs() {
  for (UnitId id : UnitIds()) {
    const unit_s& hq = gUnits[id];
    if (IsHqLevel(hq.hq) && hq.delay < 1 && hq.leader > 0 && IsUnitOnMap(id)) gLeaders[hq.leader].unit = id;
  }
}

std::vector<LeaderId> ListLeaderChoices(UnitId hq) {
  if (!IsPlayingSide(gUnits[hq].player)) return {};
  std::vector<int> scores(kLeaderSlots);
  std::vector<LeaderId> choices;
  for (LeaderId id : LeaderIds()) {
    if (gLeaders[id].delay != 0 || gGame.adminPoints[gUnits[hq].player] <= BaseCost(id)) continue;
    scores[id] = LeaderSuitabilityScore(id, hq);
    if (scores[id] < 1 || id == gUnits[hq].leader) continue;
    if (CostOfAppointing(id, hq).Total() <= gGame.adminPoints[gGame.side]) choices.push_back(id);
  }
  std::ranges::stable_sort(choices, std::greater{}, [&scores](LeaderId id) { return scores[id]; });
  return choices;
}

void AppointLeader(LeaderId id, UnitId hq) {
  leader_s& leader = gLeaders[id];
  const LeaderId relieved = gUnits[hq].leader;
  // The price is taken before the links change, because LeaderReliefCost reads the relieved
  // leader's present command.
  const AppointmentCost cost = CostOfAppointing(id, hq);
  if (id != relieved && !gEditorActive) AdjustAdminPoints(gGame.side, -cost.Total(), /*refresh=*/true);

  gUnits[hq].leader = id;
  // If the leader already holds this HQ, this clears his own link; that skips the search for a
  // successor, and the assignment below restores it.
  if (relieved > 0) gLeaders[relieved].unit = 0;
  if (leader.unit > 0 && leader.unit != hq) FindSuccessor(leader.unit);
  leader.unit = hq;

  if (cost.promotion < 1) return;
  // The rank rises just for commands from army level down, but the ratings are reduced either way.
  if (gUnits[hq].hq >= kHqArmy) ++leader.rank;
  LeaderRatingReductions(id);
}

}  // namespace qv
