/*
 * Settles how boldly the computer plays a side's turn and keeps the per-turn state that goes with
 * it. SetAIPosture first asks the calendar; only if that gives no answer does it value all units,
 * add manpower and a draw to the balance of strength, and turn the score into a posture. The
 * remaining functions count men, clear flags and statuses, and report progress.
 */
#include "game/ai/core/turn_state.h"

#include <algorithm>
#include <optional>

#include "engine/random.h"
#include "game/ai/unit_values.h"
#include "game/data/dates.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"
#include "game/window_keys.h"

namespace qv {

int gAIPosture = 0;
int gAIPostureFloor = 0;
int gAIAttackMode = 0;
int gAIMotorizedAllowance = 1;
AIAttackContext gAIAttackContext = AIAttackContext::NeverRun;
bool gAIFrontAttackRunning = false;
Table<bool, kUnitSlots> gAIUnitCommitted;
int gAIPathEnemyHexCount = 0;
Table<bool, kUnitSlots> gAIReachMark;
Table<AIDefencePair, kUnitSlots> gAIDefenceScratch;

namespace {

constexpr int kMostOffensive = 8;
constexpr int kMenPerPoint = 100'000;

// The whole of the Soviet counter-offensive of the first winter, December 1941 to March 1942.
bool IsFirstWinter() { return (gGame.year == 1941 && gGame.month == 12) || (gGame.year == 1942 && gGame.month <= 3); }

// The posture that the calendar alone decides, if it does.
std::optional<int> PostureByDate(Side side) {
  if (gGame.scenarioAiId == 106) return side == kSideAxis ? 1 : kMostOffensive;
  // The tests run in order, so the last week of November 1941 gives the Axis 1 here and not the 6
  // of the later test.
  if (gGame.year == 1941 && gGame.month == 11 && gGame.day > 23) return 1;
  if ((gGame.year == 1941 || gGame.year == 1942) && (gGame.month == 4 || gGame.month == 5)) return 1;
  if (side == kSideAxis && DateIsBefore(1941, 12, 1)) return 6;
  if (side == kSideAxis && !DateIsBefore(1942, 11, 16)) return 0;
  return std::nullopt;
}

// The balance of strength in the side's favour, in percent above par, with the seasons' handicaps applied to the
// totals (which are stored back for the phases that read them).
int StrengthBalance(Side side) {
  // The handicaps below change the stored totals, so these are worked out afresh first; otherwise
  // a second call would divide them again.
  ComputeAIUnitStrengths();
  AIUnitValues& totals = gAIUnitTable[0];
  if (IsFirstWinter()) {
    totals.attack /= 4;
  } else if (DateIsBefore(1941, 11, 22)) {
    totals.defence /= 8;
  } else if (DateIsBefore(1942, 11, 1)) {
    totals.defence /= 4;
  }
  const std::int64_t axis = totals.attack;
  const std::int64_t others = totals.defence;
  // With totals of 300 and 200 the Axis gets 150 - 20 = 130 and the other side 66 - 40 = 26. The
  // 64-bit totals keep the multiplication by 100 from overflowing.
  if (side == kSideAxis) return (others <= 0 ? 0 : static_cast<int>(axis * 100 / others)) - 20;
  return (axis <= 0 ? 0 : static_cast<int>(others * 100 / axis)) - 40;
}

int PostureFromScore(int score) {
  // A score of 74 gives 0, 199 gives 1, 200 gives 2 and 350 gives 3.
  if (score < 75) return 0;
  return score < 200 ? 1 : score / 100;
}

}  // namespace

void SetAIPosture(Side side) {
  if (const std::optional<int> byDate = PostureByDate(side)) {
    // A posture set by date ignores gAIPostureFloor and leaves the units unvalued.
    gAIPosture = *byDate;
    return;
  }
  // Whole points only: 2,550,000 men give 25, so 5 for the Axis and -15 for the other side.
  const int manpower = CountSideMenOnMap(side, true) / kMenPerPoint - (side == kSideAxis ? 20 : 40);
  int score = StrengthBalance(side) + manpower;
  // A score of 130 with a draw of 80 becomes 210, which lifts the posture from 1 to 2.
  score += RandomBelow(score);
  int posture = PostureFromScore(score);
  if (side == kSideAxis) {
    if (gGame.year >= 1943) {
      if (posture > 0) --posture;
    } else if (!IsFirstWinter() && DateIsBefore(1942, 11, 1) && posture > 0) {
      // Only a posture above 0 is raised, so 1 becomes 5 while a defensive result stays defensive.
      posture += 4;
    }
  } else {
    if (DateIsBefore(1941, 10, 1) && !IsFirstWinter()) {
      gAIPosture = std::max(gAIPostureFloor, 0);
      return;
    }
    // This bonus is added even to posture 0.
    if (!DateIsBefore(1942, 11, 15)) posture += gGame.turn < 5 && gGame.year == 1942 ? 6 : 4;
  }
  // The floor is applied after the cap, so it has the last word.
  gAIPosture = std::max(std::min(posture, kMostOffensive), gAIPostureFloor);
}

void ClearAIUnitCommitFlags() {
  gAIUnitCommitted.clear();
  gAIPathEnemyHexCount = 0;
}

int CountSideMenOnMap(Side side, bool withRefitBox) {
  int men = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || unit.delay >= 1) continue;
    if (IsUnitOnMap(id) || (withRefitBox && IsUnitInReserveBox(id))) men += CountUnitMen(id, false, true);
  }
  return men;
}

void ClearAIOrderStates(Side side) {
  for (UnitId id : UnitIds()) {
    const UnitStatus status = AIUnitStatus(id);
    // Other statuses, such as AiTasked and AiLocked, are kept.
    if (gUnits[id].player == side && (status == UnitStatus::AiFirstMark || status == UnitStatus::AiSecondMark)) {
      SetAIUnitStatus(id, UnitStatus::None);
    }
  }
}

void SetAIProgressStep(int step) {
  gGame.aiProgressStep = step % 100;
  gFrontend->InvalidateWindow(kWindowMap, false);
  gFrontend->InvalidateWindow(kWindowTopBar, false);
  gFrontend->KeepAlive();
}

void ResetAITurnState() {
  // gAIPosture and gAIAttackMode are not reset here.
  gAIPostureFloor = 0;
  gAIMotorizedAllowance = 1;
  ClearAIUnitCommitFlags();
  gAIReachMark.clear();
}

}  // namespace qv
