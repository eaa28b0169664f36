/*
 * Divides the front-point list among the front records, totals each front's strength, and marks or
 * takes over ground on the map. AssignFrontStretches is the longest path: it reads the order and
 * anchors in gFrontOrder, writes first and end points into gFrontRecords, and stamps the points in
 * gFrontPoints with a front and its HQ. The remaining entry points work directly on the shared
 * grids and records. Hexes marked in gAINoGoCache drop out of the hex count in
 * RebuildFrontListIfSparse, so marks affect that check only when they are made before it.
 */
#include "game/ai/front/front_stretches.h"

#include <algorithm>

#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/front/front_line.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/front_sub_hqs.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/command_upkeep.h"
#include "game/ai/operations/hex_city_questions.h"
#include "game/ai/placement.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kLastOrderPosition = kFrontSlots;  // positions 1 to 30
constexpr CityId kKerchCity = 1678;
constexpr CityId kCaucasusKeyCity = 1657;

bool IsContactPoint(const FrontPoint& point, Side side) {
  return HexController(point.hex) == side && !HexIsWater(point.hex) &&
         (HexAdjacentToEnemyHex(point.hex, side) || BordersAIRestrictedHex(point.hex));
}

// The front at an order position, 0 for none (also outside positions 1 to 30).
int FrontAt(int position) {
  // Position 0 and positions past the end give 0, so callers can ask for the neighbours of the
  // first and last front without a check of their own.
  if (position < 1 || position > kLastOrderPosition) return 0;
  const int front = gFrontOrder.fronts[position];
  return front >= 1 && front < kFrontSlots ? front : 0;
}

// Returns a reference so that callers can also write the anchor. Outside positions 1 to 30 it
// hands out a dummy that is reset to 0 on each such call, so a write there is lost and a read
// gives 0.
int& AnchorAt(int position) {
  static int none = 0;
  if (position < 1 || position > kLastOrderPosition) return none = 0;
  return gFrontOrder.anchors[position];
}

// Cuts the tail of the list that no longer touches the enemy or restricted ground: with 200 points
// and the last contact at index 180, the count becomes 181. Points without contact before that one
// stay. The count never ends below 1.
void TrimToLastContactPoint(Side side) {
  int last = gFrontPointCount - 1;
  while (last >= 1 && !IsContactPoint(gFrontPoints[last], side)) --last;
  gFrontPointCount = std::max(last, 0) + 1;
}

// Puts the borders halfway between neighbouring anchors. With anchors 20, 60 and 100 the middle
// front gets points 40 to 80, the first starts at 1 and the last runs to the end of the list.
// Fronts that SizeStretches passes over keep these values, apart from a first point moved by the
// front before them.
void SetProvisionalStretches() {
  const int points = gFrontPointCount;
  for (int position = kLastOrderPosition; position >= 1; --position) {
    const int front = FrontAt(position);
    if (front == 0 || gFrontRecords[front].hq <= 0) continue;
    FrontRecord& record = gFrontRecords[front];
    const int previous = FrontAt(position - 1);
    const int next = FrontAt(position + 1);
    const int anchor = AnchorAt(position);
    if (previous == 0) {
      record.firstPoint = 1;
      record.endPoint = (AnchorAt(position + 1) + anchor) / 2;
    } else if (next == 0) {
      record.endPoint = points;
      record.firstPoint = (anchor + AnchorAt(position - 1)) / 2;
    } else {
      record.firstPoint = (AnchorAt(position - 1) + anchor) / 2;
      record.endPoint = (AnchorAt(position + 1) + anchor) / 2;
    }
  }
}

// Works from the last position down so that each anchor is limited by one already clamped. With
// 100 points, anchors 90, 120 and 130 become 90, 98 and 99: inside the list and still rising.
void ClampAnchors() {
  for (int position = kLastOrderPosition; position >= 1; --position) {
    if (FrontAt(position) == 0) continue;
    AnchorAt(position) = std::min(AnchorAt(position), gFrontPointCount - 1);
    if (position > 1) AnchorAt(position - 1) = std::min(AnchorAt(position - 1), AnchorAt(position) - 1);
  }
}

// Stamps both ends of the stretch, so where two stretches share a point the later call wins. The
// span is the difference of the ends: points 40 to 80 are 41 points with a span of 40.
void GiveStretch(int front, UnitId hq) {
  FrontRecord& record = gFrontRecords[front];
  for (int point = std::max(record.firstPoint, 0); point <= record.endPoint && point < kMaxFrontPoints; ++point) {
    gFrontPoints[point].hqs[0] = hq;
    gFrontPoints[point].front = front;
  }
  record.span = record.endPoint - record.firstPoint;
}

void MoveHqToStretch(const FrontRecord& record, Side side) {
  const int middle = (record.firstPoint + record.endPoint) / 2;
  // The middle may come from a stretch that reaches past the list, so the index is clamped to the
  // array before the point is read.
  const Hex place = FindPlacementHexNear(gFrontPoints[std::clamp(middle, 0, kMaxFrontPoints - 1)].hex, side, 3, 5, 0);
  if (place.x > 0 && gGame.turn > 1) AIRelocateUnit(record.hq, place, false);
}

// Walks the line from its start, sizing the front at position + 1 with a view of both neighbours.
// Each front sets the first point of the next one, so the upward order matters.
void SizeStretches(Side side) {
  const int points = gFrontPointCount;
  const int subHqs = std::max(1, CountAllFrontSubHqs(side));
  for (int position = 1; position <= kLastOrderPosition - 2; ++position) {
    const int front = FrontAt(position + 1);
    const int previous = FrontAt(position);
    const int next = FrontAt(position + 2);
    int anchor = AnchorAt(position + 1);
    const int nextAnchor = next > 0 ? AnchorAt(position + 2) : points;
    if (next == 0) gFrontRecords[0].firstPoint = points;
    if (front == 0) continue;
    FrontRecord& record = gFrontRecords[front];
    // Without an active objective row or an HQ the front is not resized and its points are not
    // stamped here; for the Axis, ShortenAlliedStretches still stamps it if it has an HQ.
    if (record.objectiveRow <= 0 || !IsObjectiveRowActive(record.objectiveRow) || record.hq <= 0) continue;
    // Half of the front's proportional share, laid out past its anchor. With 200 points, 20
    // sub-HQs in all and 4 under this front: 4 * (1000 + 1) / 200 = 20 points, where the full
    // share would be 40.
    int share = CountFrontSubHqs(record.hq) * (points * 100 / subHqs + 1) / 200;
    if (anchor == nextAnchor) --anchor;
    // The stretch reaches at least the next anchor, however few sub-HQs the front has, so no gap
    // opens between the two.
    share = std::max(share, nextAnchor - anchor);
    record.endPoint = anchor + share;
    // With no next front this lands in record 0, which FrontAt never returns as a front.
    gFrontRecords[next].firstPoint = anchor + share + 1;
    if (next == 0) {
      record.endPoint = points;
    } else if (previous == 0) {
      record.firstPoint = 1;
    }
    record.firstPoint = std::max(record.firstPoint, 0);
    // The last front was given the point count as its end, one past the last index; this brings it
    // back into the list.
    record.endPoint = std::min(record.endPoint, points - 1);
    GiveStretch(front, record.hq);
    MoveHqToStretch(record, side);
  }
}

bool IsGermanHq(int front) { return front > 0 && gUnits[gFrontRecords[front].hq].nat == kNationGermany; }

// An allied Axis army holding more than three quarters of a German neighbour's stretch gives the part beyond its
// anchor back.
void ShortenAlliedStretches() {
  // Example: an allied stretch 40 to 90 with its anchor at 70 has span 50. If the German front
  // before it has span 60, 50 exceeds 45, so the ally now starts at 70 and the German front ends
  // at 69. The ally's span is then 20, and that reduced value is what the test against the next
  // front uses.
  for (int position = kLastOrderPosition; position >= 1; --position) {
    const int front = FrontAt(position);
    if (front == 0 || gFrontRecords[front].hq <= 0 || IsGermanHq(front)) continue;
    FrontRecord& record = gFrontRecords[front];
    const int anchor = AnchorAt(position);
    const int previous = FrontAt(position - 1);
    const int next = FrontAt(position + 1);
    if (IsGermanHq(previous) && record.span > 0.75 * gFrontRecords[previous].span) {
      record.firstPoint = anchor;
      gFrontRecords[previous].endPoint = anchor - 1;
      record.span = record.endPoint - record.firstPoint;
      gFrontRecords[previous].span = gFrontRecords[previous].endPoint - gFrontRecords[previous].firstPoint;
    }
    if (IsGermanHq(next) && record.span > 0.75 * gFrontRecords[next].span) {
      record.endPoint = anchor;
      gFrontRecords[next].firstPoint = anchor + 1;
      record.span = record.endPoint - record.firstPoint;
      gFrontRecords[next].span = gFrontRecords[next].endPoint - gFrontRecords[next].firstPoint;
    }
  }
  // The borders have moved, so the points are stamped again from the records; otherwise ground
  // handed back would still carry the ally's HQ.
  for (int front = 1; front < kFrontSlots; ++front) {
    if (gFrontRecords[front].hq > 0) GiveStretch(front, gFrontRecords[front].hq);
  }
}

// While the Crimea is fought over, the army there holds all of it and nothing else.
void GiveCrimeaToItsArmy() {
  if (gCities[kKerchCity].player == kSideSoviet || !IsCrimeaContested()) return;
  const UnitId army = FindUnitOfNationByName(kNationGermany, "11th Army", false);
  if (army <= 0) return;
  const int front = gUnits[army].front;
  if (front < 1 || front >= kFrontSlots) return;
  const UnitId neighbour = gFrontRecords[front - 1].hq;
  // Changes the stamps on the points alone. The first and end points in the records stay as they
  // were, so the stamps and the records can differ after this step.
  for (int point = 1; point < gFrontPointCount; ++point) {
    FrontPoint& entry = gFrontPoints[point];
    const bool crimean = IsCrimeaHex(entry.hex, false);
    if (!crimean && entry.hqs[0] == army) {
      entry.hqs[0] = neighbour;
      entry.front = front - 1;
    } else if (crimean && entry.hqs[0] != army) {
      entry.hqs[0] = army;
      entry.front = front;
    }
  }
}

// Adds one unit to the strength and stamps it with the front. An HQ counts a flat 60 or 30. A
// combat unit counts its size, halved for an allied nation and halved again under an allied front
// HQ: size 40 gives 10 when both apply and 20 for a German unit under an allied HQ.
void AddToFront(int front, UnitId id, int& strength, bool alliedAxisHq) {
  unit_s& unit = gUnits[id];
  if (unit.player != gGame.side || unit.x <= 0) return;
  const bool alliedAxis = unit.nat > 1 && gGame.side == kSideAxis;
  if (unit.hq > 0) {
    strength += alliedAxis ? 30 : 60;
    unit.front = static_cast<std::int16_t>(front);
    return;
  }
  if (!IsCombatUnit(id)) return;
  int size = UnitSizeValue(id);
  if (alliedAxis) size /= 2;
  if (alliedAxisHq) size /= 2;
  strength += size;
  unit.front = static_cast<std::int16_t>(front);
  // The unit's direct HQ is stamped too, so an HQ follows the combat units it commands.
  if (const UnitId hq = unit.hhq; UnitIds().contains(hq)) gUnits[hq].front = static_cast<std::int16_t>(front);
}

// Units in play count, and a unit of a theatre box or tied to a fort does not stand in the Baltic line.
bool IsLineUnit(const unit_s& unit) {
  return unit.move > 0 && unit.inSupply != 0 && unit.theaterBox < 1 && unit.attachedToFort < 1;
}

// Visits the map column by column; the east and south limits are themselves left out.
template <class Each>
void ForMapHexes(Each each) {
  const MapLimits& limits = gGame.mapLimits;
  for (int x = limits.west; x < limits.east; ++x) {
    for (int y = limits.north; y < limits.south; ++y) each(Hex{x, y});
  }
}

bool IsAxisLand(Hex hex) { return HexController(hex) == kSideAxis && !HexIsWater(hex) && IsHexOnMap(hex); }

void MarkNoGo(Hex hex) { gAINoGoCache[hex] = true; }

}  // namespace

// The order of steps matters: trimming fixes the point count that the later steps divide, sizing
// needs the clamped anchors, and shortening compares the spans that sizing stored.
void AssignFrontStretches(Side side) {
  TrimToLastContactPoint(side);
  for (int front = 1; front < kFrontSlots; ++front) SetFrontObjectiveTarget(front);
  OrderFrontsAlongLine();
  SetProvisionalStretches();
  ClampAnchors();
  SizeStretches(side);
  if (side == kSideAxis) {
    ShortenAlliedStretches();
    GiveCrimeaToItsArmy();
  }
  // Sharing among the sub-HQs comes last, once the borders and stamps no longer move.
  for (int front = 1; front < kFrontSlots; ++front) SplitFrontSegmentAmongHqs(front);
}

void TallyFrontStrengths() {
  gFrontStrengthTotal = 0;
  for (int front = 0; front < kFrontSlots; ++front) {
    FrontRecord& record = gFrontRecords[front];
    const UnitId hq = record.hq;
    if (hq <= 0) {
      record.strengthTotal = 0;
      continue;
    }
    const bool alliedAxisHq = gUnits[hq].nat > 1 && gGame.side == kSideAxis;
    int strength = alliedAxisHq ? 30 : 60;
    for (UnitId direct : UnitsUnder(hq)) {
      AddToFront(front, direct, strength, alliedAxisHq);
      // Goes two levels below the front HQ and no deeper. The lower level is visited even when the
      // unit above it was itself not counted, for example because it is off the map.
      for (UnitId below : UnitsUnder(direct)) AddToFront(front, below, strength, alliedAxisHq);
    }
    record.strengthTotal = strength;
    gFrontStrengthTotal += strength;
  }
}

void AbsorbEmptyEnemyPockets(Side side) {
  const Side enemy = OtherSide(side);
  ForMapHexes([&](Hex hex) {
    if (HexIsWater(hex) || HexController(hex) != enemy || !HasAdjacentEnemyTracedUnitHex(hex, enemy)) return;
    if (ListSideUnitsInHex(hex, enemy) > 0) return;
    int surrounding = 0;
    for (int direction = 0; direction < kHexDirections; ++direction) {
      const Hex next = HexNeighbor(hex, direction);
      if (IsHexOnMap(next) && !HexIsWater(next) && HexController(next) == side && IsHexTraced(next)) ++surrounding;
    }
    // Four or more traced neighbours are needed. Control changes during the scan, so a hex taken
    // here can help to surround one visited later, provided that it is traced.
    if (surrounding > 3) SetHexControl(hex, side);
  });
}

bool RebuildFrontListIfSparse() {
  const Side side = gGame.side;
  int points = 0;
  for (int point = 0; point < gFrontPointCount; ++point) {
    const Hex hex = gFrontPoints[point].hex;
    if (HexController(hex) == side && gAITargetGrid.get(hex) > 0 &&
        (HexAdjacentToEnemyHex(hex, side) || BordersAIRestrictedHex(hex))) {
      ++points;
    }
  }
  int hexes = 0;
  ForMapHexes([&](Hex hex) {
    if (HexIsWater(hex) || gAINoGoCache.get(hex) || HexController(hex) != side || !IsHexTraced(hex)) return;
    if (HasEnemyNeighbourHex(hex, side) || BordersAIRestrictedHex(hex)) ++hexes;
  });
  // Stored before the decision, so after a rebuild it still describes the old list.
  gFrontContact = {points, hexes};
  // With 200 contact hexes, 140 valid points keep the list and 120 rebuild it. With no contact
  // hexes and no points the list is rebuilt as well.
  if (points > 0.66 * hexes) return false;
  BuildFrontPointList();
  return true;
}

bool MarkBalticWithdrawalNoGo() {
  if (gAIPosture >= 1 || gGame.side != kSideAxis || !IsKeyCityListContested()) return false;
  int end = 122;
  int counted = 0;
  for (UnitId id : IdRange(1, gUnitCount)) {
    const unit_s& unit = gUnits[id];
    if (unit.player != kSideAxis || !IsLineUnit(unit) || unit.x <= 0 || unit.y >= end) continue;
    if (!IsBalticRegionHex(unit.hex()) || !IsHexTraced(unit.hex()) || !IsCombatUnit(id)) continue;
    // Rows grow southwards, so this ends as the northernmost row with a fitting unit. The row test
    // above skips units that are not further north than the last one found, so the counter tells
    // whether there was one, not how many there are.
    end = unit.y;
    ++counted;
  }
  if (counted == 0) return false;
  ForMapHexes([end](Hex hex) {
    if (hex.y >= 122 || !IsAxisLand(hex) || !IsBalticRegionHex(hex)) return;
    // Land north of that unit is given up outright. Further south the enemy must be near, and
    // nearer with each two rows: with the unit on row 100, a hex on row 106 is marked when the
    // enemy is closer than 11 - 3 = 8 steps.
    if (hex.y < end || DistanceToNearestEnemy(hex, kSideAxis, 11) < 11 - (hex.y - end) / 2) MarkNoGo(hex);
  });
  return true;
}

bool MarkCaucasusNoGo() {
  const bool keyCityLost = gCities[kCaucasusKeyCity].player != kSideAxis;
  // This pass comes before the tests of side and posture, so its marks are made for either side to
  // move. They apply once the Axis does not hold the key city.
  ForMapHexes([keyCityLost](Hex hex) {
    if (!keyCityLost || hex.x <= 267 || !IsAxisLand(hex) || !IsCaucasusRegionHex(hex)) return;
    if (hex.y > 203 || (hex.y >= 200 && gSupplyTrace.get(hex) > 15'999)) MarkNoGo(hex);
  });
  if (gGame.side != kSideAxis || gAIPosture >= 1) return false;
  int east = 0;
  int south = 0;
  bool found = false;
  for (UnitId id : IdRange(1, gUnitCount)) {
    const unit_s& unit = gUnits[id];
    if (unit.player != kSideAxis || !IsLineUnit(unit) || unit.x <= 0 || !IsCaucasusRegionHex(unit.hex())) continue;
    const int trace = gSupplyTrace.get(unit.hex());
    if (trace < 1 || trace > 23'999 || !IsCombatUnit(id)) continue;
    found = true;
    // East and south stay 0 when no unit stands beyond these limits.
    if (unit.x > 270) east = std::max<int>(east, unit.x);
    if (unit.y > 182) south = std::max<int>(south, unit.y);
  }
  if (!found) return false;
  const bool lineHeld = south > 189;
  ForMapHexes([&](Hex hex) {
    if (hex.y <= 182 || !IsAxisLand(hex) || !IsCaucasusRegionHex(hex)) return;
    // Without a held line all Axis land of the region below row 182 is marked. With south at 200,
    // rows from 197 on are marked, and row 195 where the enemy is closer than 4 steps. With east
    // at 280, columns from 278 on go; if east stayed 0, those from 270 on do.
    const bool beyond =
        !lineHeld || (hex.x > 269 && hex.x > east - 3) || hex.y > south - 4 ||
        (hex.y > south - 8 && DistanceToNearestEnemy(hex, kSideAxis, 9) < std::max(0, hex.y - south + 9)) ||
        (hex.x > 269 && hex.y > 190 && DistanceToNearestEnemy(hex, kSideAxis, 3) < 3);
    if (beyond) MarkNoGo(hex);
  });
  // False here does not mean that nothing was marked: a line too far north has just had its ground
  // marked.
  return lineHeld;
}

}  // namespace qv
