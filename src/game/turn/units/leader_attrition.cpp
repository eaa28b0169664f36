#include "game/turn/units/leader_attrition.h"

#include "engine/random.h"
#include "game/ai/enemy_distance.h"
#include "game/data/leader.h"
#include "game/data/unit.h"
#include "game/log/game_log.h"
#include "game/log/messages.h"
#include "game/rules/command/leader_events.h"
#include "game/rules/command/leader_ranks.h"
#include "game/rules/command/leader_selection.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// Beyond this many hexes from the enemy an HQ is in the rear.
constexpr int kFrontDepth = 10;

// One in so many of the close calls is fatal.
int SafetyOf(UnitId hq) {
  const int distance = UnitNearestEnemyUnitDistance(hq);
  return distance * (gUnits[hq].hq == kHqHighCommand ? 10 : distance > kFrontDepth ? 3 : 1) + 1;
}

bool IsHit(UnitId hq) { return RandomFromOne(600) < 4 && RandomBelow(SafetyOf(hq)) == 0; }

// A leader whom nobody can replace survives.
void KillInAction(LeaderId id, UnitId hq) {
  const LeaderId successor = AppointSuccessor(hq);
  if (successor < 1) return;
  gLeaders[id].delay = kLeaderKilled;
  AnnounceLeaderKilled(id, hq);
  const std::u16string takesCommand = TakesCommandText(successor, LeaderRankNameIndex(successor), hq);
  ShowTimedMessage(takesCommand);
  AddGameEvent(LogCategory::Leader, takesCommand);
}

}  // namespace

void LeaderAttrition(Side side) {
  for (LeaderId id : LeaderIds()) {
    const UnitId hq = LeaderCommand(id);
    if (hq > 0 && gUnits[hq].player == side && IsUnitOnMap(hq) && IsHit(hq)) KillInAction(id, hq);
  }
}

}  // namespace qv
