/*
 * Hands out the list of front points, from its first point onward, to the fronts in their order
 * along the line. Objectives are set and the fronts ordered first, then each active front gets a
 * length from its share of sub-HQs, and its record's bounds must be set before the stretch is
 * split among its HQs.
 */
#include "game/ai/front/front_segments.h"

#include <algorithm>

#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/front_sub_hqs.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/command_upkeep.h"
#include "game/ai/operations/hex_city_questions.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"

namespace qv {
namespace {

bool TakesPartInLine(const FrontRecord& record, Side side) {
  if (record.objectiveRow <= 0 || !IsObjectiveRowActive(record.objectiveRow) || record.hq <= 0 ||
      record.strengthTotal <= 0) {
    return false;
  }
  // The allied armies of the Axis hold no stretch of their own on the defensive until 1944.
  return side != kSideAxis || gUnits[record.hq].nat == kNationGermany || gAIPosture >= 1 || gGame.year >= 1944;
}

int StretchLength(const FrontRecord& record, int front, Side side, int points, int subHqs) {
  // With 200 points and 3 of 20 sub-HQs the share is 30: a German front gets 31, another Axis one
  // 16, Soviet fronts 1 to 4 get 30 and later ones 32.
  const int share = points * CountFrontSubHqs(record.hq) / subHqs;
  if (side == kSideAxis) return gUnits[record.hq].nat == kNationGermany ? share + 1 : (share + 1) / 2 + 1;
  return front <= 4 ? share : share + 2;
}

bool HoldsContact(const FrontPoint& point, Side side) {
  return HexAdjacentToEnemyHex(point.hex, side) || BordersAIRestrictedHex(point.hex);
}

}  // namespace

void AssignFrontLineSegments(Side side) {
  for (int front = 1; front < kFrontSlots; ++front) SetFrontObjectiveTarget(front);
  OrderFrontsAlongLine();
  const int points = gFrontPointCount;
  const int subHqs = std::max(1, CountAllFrontSubHqs(side));
  int next = 1;
  for (int position = 1; position < kFrontSlots; ++position) {
    const int front = gFrontOrder.fronts[position];
    if (front < 1 || front >= kFrontSlots) continue;
    FrontRecord& record = gFrontRecords[front];
    if (!TakesPartInLine(record, side)) continue;
    int length = StretchLength(record, front, side, points, subHqs);
    // Later fronts overwrite their own part of the rest of the list.
    for (int point = next; point < points; ++point) {
      gFrontPoints[point].hqs[0] = record.hq;
      gFrontPoints[point].front = front;
    }
    record.firstPoint = next;
    record.endPoint = next + length;
    const int untrimmedEnd = next + length;
    // Every point without contact shortens the stretch by one, wherever it lies. From point 1 with
    // length 10, failures at 11 and 5 bring endPoint from 11 to 9 and the length to 8, so the
    // anchor is 5.
    for (int point = untrimmedEnd; point >= next; --point) {
      if (point >= points || !HoldsContact(gFrontPoints[point], side)) {
        --record.endPoint;
        --length;
      }
    }
    record.anchorPoint = record.endPoint - length / 2;
    SplitFrontSegmentAmongHqs(front);
    // The next front starts at the untrimmed end, so trimming does not shift it.
    next = untrimmedEnd;
  }
}

}  // namespace qv
