/*
 * Prices the relief of a leader from the level of his command, his political rating and that of
 * his superior's leader.
 */
#include <algorithm>

#include "game/data/leader.h"
#include "game/data/unit.h"
#include "game/orders/hq_assignment.h"
#include "game/state/selection.h"

namespace qv {

int LeaderReliefCost(LeaderId id) {
  constexpr Array<int, 4, kHqHighCommand> kAxisBase = {{30, 30, 20, 10}};
  constexpr Array<int, 4, kHqHighCommand> kSovietBase = {{30, 20, 15, 10}};
  if (!LeaderIds().contains(id)) return 0;
  leader_s& leader = gLeaders[id];
  // A leader without a command is linked to the selected unit if it names him, so asking the price
  // can change his record.
  if (leader.unit < 1 && gUnits.get(gSelectedUnit).leader == id) leader.unit = static_cast<std::int16_t>(gSelectedUnit);
  const unit_s& command = gUnits.get(leader.unit);
  if (!IsHqLevel(command.hq)) return 0;

  // A non-German Axis leader with base 20 and pol 5 costs (20 + 5) * 2 = 50; a superior with pol 6
  // brings that to 44.
  int cost = kSovietBase[command.hq];
  if (command.player == kSideAxis)
    cost = (kAxisBase[command.hq] + leader.pol) * (command.nat == kNationGermany ? 1 : 2);
  const leader_s& superior = gLeaders.get(gUnits.get(command.hhq).leader);
  return std::max(cost - superior.pol, 1);
}

}  // namespace qv
