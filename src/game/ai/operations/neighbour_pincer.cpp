#include "game/ai/operations/neighbour_pincer.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/operations/command_names.h"
#include "game/ai/operations/front_attacks.h"
#include "game/ai/operations/path_push.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/rules/hex/hex_queries.h"

namespace qv {
namespace {

constexpr int kArmouredReach = 21;
constexpr int kReach = 11;
constexpr int kReadyExtraCost = 4;

// The attack routines and the battle aftermath treat the battles of a pincer as such while it runs.
class PincerContext {
 public:
  PincerContext() : saved_(gAIAttackContext) { gAIAttackContext = AIAttackContext::Pincer; }
  ~PincerContext() { gAIAttackContext = saved_; }
  PincerContext(const PincerContext&) = delete;
  PincerContext& operator=(const PincerContext&) = delete;

 private:
  AIAttackContext saved_;
};

// The position of the front in the order of the fronts along the line; 0 when it is not in it.
int LinePosition(int front) {
  for (int position = 1; position < kFrontSlots; ++position) {
    if (gFrontOrder.fronts[position] == front) return position;
  }
  return 0;
}

// The ground between the two hexes is the enemy's when the hex midway is.
bool AcrossEnemyGround(Hex from, Hex to, Side side) {
  const Hex midway{(from.x + to.x) / 2, (from.y + to.y) / 2};
  return IsHexOnMap(midway) && HexController(midway) == OtherSide(side);
}

}  // namespace

bool AITryPincerWithNeighbourFront(int front) {
  const Side side = gGame.side;
  const int position = LinePosition(front);
  if (position == 0 || !IsPlayingSide(side)) return false;
  const UnitId hq = gFrontRecords[front].hq;
  const Hex contact = gGame.frontContactHex[side][front];
  if (hq <= 0 || contact.x < 1) return false;
  const int reach = IsArmoredCommandName(hq) ? kArmouredReach : kReach;

  for (const int next : {position - 1, position + 1}) {
    const int neighbour = gFrontOrder.fronts.get(next);
    if (neighbour <= 0 || neighbour == front) continue;
    const FrontRecord& other = gFrontRecords.get(neighbour);
    if (other.hq <= 0 || other.targetPoint <= 0 || other.targetPoint >= gFrontPointCount) continue;
    const Hex meeting = gFrontPoints[other.targetPoint].hex;
    if (MapHexSteps(contact, meeting) > reach || !AcrossEnemyGround(contact, meeting, side)) continue;
    if (!HasReadyUnitOfFront(other.hq, kReadyExtraCost)) continue;

    const PincerContext pincer;
    gAIMarkGrid.clear();
    AIPushToTargetAlongPath(contact, meeting, hq, {});
    gAIMarkGrid.clear();
    AIPushToTargetAlongPath(meeting, contact, other.hq, {});
    return true;
  }
  return false;
}

}  // namespace qv
