#include "game/ai/front/sector_balancing.h"

#include "game/ai/front/front_records.h"
#include "game/ai/front/front_targets.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kBalancingRounds = 2;
constexpr int kFirstBalancedFront = 2;

// Adds the front's stretch to its counts: each point with the side's combat units adds them, each other point is empty.
void CountSector(FrontRecord& record, Side side) {
  for (int point = 0; point < gFrontPointCount; ++point) {
    if (gFrontPoints[point].hqs[0] != record.hq) continue;
    const int units = ListSideCombatUnitsInHex(gFrontPoints[point].hex, side);
    if (units > 0) {
      record.sectorUnits += units;
    } else {
      ++record.emptyPoints;
    }
  }
}

// The point takes the HQs of its neighbour along the line, and the front of the first of them.
void HandOverPoint(int point, int neighbour) {
  if (point < 0 || point >= gFrontPointCount || neighbour < 0 || neighbour >= gFrontPointCount) return;
  FrontPoint& entry = gFrontPoints[point];
  entry.hqs = gFrontPoints[neighbour].hqs;
  const UnitId hq = entry.hqs[0];
  entry.front = hq > 0 && hq < kUnitSlots ? gUnits[hq].front : 0;
}

void GiveToNextFront(int front) {
  FrontRecord& giver = gFrontRecords[front];
  FrontRecord& taker = gFrontRecords[front + 1];
  while (giver.emptyPoints > taker.emptyPoints) {
    const int point = FrontRunEnd(front);
    --giver.endPoint;
    --giver.emptyPoints;
    --taker.firstPoint;
    ++taker.emptyPoints;
    HandOverPoint(point, point + 1);
  }
}

void GiveToPreviousFront(int front) {
  FrontRecord& giver = gFrontRecords[front];
  FrontRecord& taker = gFrontRecords[front - 1];
  while (giver.emptyPoints > taker.emptyPoints) {
    const int point = FrontRunStart(front);
    ++giver.firstPoint;
    --giver.emptyPoints;
    ++taker.endPoint;
    ++taker.emptyPoints;
    HandOverPoint(point, point - 1);
  }
}

}  // namespace

void MoveReserves(Side side) {
  int active = 0;
  for (FrontRecord& record : gFrontRecords) {
    if (record.active <= 0) continue;
    ++active;
    CountSector(record, side);
  }
  for (int round = 0; round < kBalancingRounds; ++round) {
    for (int front = kFirstBalancedFront; front < active; ++front) {
      if (front < active - 1) GiveToNextFront(front);
      if (front > kFirstBalancedFront) GiveToPreviousFront(front);
    }
  }
}

}  // namespace qv
