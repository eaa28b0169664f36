/*
 * Turns a score into a result on a scale where 4 is a draw and lower numbers favour the Axis.
 * CurrentVictoryLevel reckons a fresh score through CurrentScore, but leaves a campaign to
 * FinalVictoryLevel, which goes by how the game ended.
 */
#include "game/turn/victory/victory_level.h"

#include <algorithm>
#include <cstdint>

#include "game/data/game_codes.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/turn/victory/victory_points.h"
#include "game/turn/victory/victory_rules.h"

namespace qv {
namespace {

// 3 for a decisive lead, 2 for a major one, 1 for a minor one.
int DegreeOfLead(std::int64_t own, std::int64_t enemy) {
  if (own <= enemy) return 0;
  if (own >= 5 * enemy) return 3;
  if (own >= 2 * enemy) return 2;
  return own >= 1.1 * enemy ? 1 : 0;
}

}  // namespace

VictoryLevel VictoryLevelFromPoints(int axisPoints, int sovietPoints) {
  if (gGame.victoryConditionType != VictoryConditionType::ShortScenario) return FinalVictoryLevel();
  // At most one of the two degrees is above 0. With 300 Axis points against 140, 300 reaches 2 *
  // 140 but not 5 * 140, so the level is 4 - 2 = 2, a major Axis victory.
  return static_cast<VictoryLevel>(kDrawnGame - DegreeOfLead(axisPoints, sovietPoints) +
                                   DegreeOfLead(sovietPoints, axisPoints));
}

VpCalculator CurrentScore() {
  VpCalculator score{.gameOver = gGame.gameOver};
  score.ComputeVictoryPoints();
  for (int& points : score.victoryPoints) points = std::max(points, 0);
  return score;
}

VictoryLevel CurrentVictoryLevel() {
  if (gGame.IsCampaign()) return FinalVictoryLevel();
  const VpCalculator score = CurrentScore();
  return VictoryLevelFromPoints(score.victoryPoints[kSideAxis], score.victoryPoints[kSideSoviet]);
}

}  // namespace qv
