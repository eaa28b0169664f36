/*
 * Walks a rectangle hex by hex and, at each qualifying enemy hex, attacks the defenders or brings
 * in a free unit, then consolidates the surroundings. AIAreaOperation fills a Sweep with the
 * front, the rally hex and the meaning of the marks, SweepArea picks the order from how the
 * corners lie, and Sweep::Visit does the work. The rounds differ through gAIMotorizedAllowance, a
 * global that the unit search reads, so it must be set before each one.
 */
#include "game/ai/core/area_sweep.h"

#include "game/ai/core/cost_search.h"
#include "game/ai/core/hex_holding.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/operations/front_advance.h"
#include "game/ai/operations/hex_attack.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kMarkedRouteHexes = 10;
constexpr int kLeastSweepSize = 3;

// Which way the sweep runs, and what more a hex must show to be swept.
enum class ExtraTest { None, EnemyUnitsAround, EnemyHexesAround };

struct Sweep {
  Side enemy;
  UnitId hq;
  int front;
  Hex rally;
  int keepMarks;
  int attackFactor = 1;

  bool Qualifies(Hex hex, ExtraTest extra) const {
    // The contact tests take `enemy` as the side asking, so they look for the sweeping side beside
    // the hex; the extra tests want at least two such neighbours.
    if (HexController(hex) != enemy || !HexAdjacentToEnemyHex(hex, enemy)) return false;
    if (extra == ExtraTest::EnemyUnitsAround && CountAdjacentEnemyUnitHexes(hex, enemy) <= 1) return false;
    if (extra == ExtraTest::EnemyHexesAround && CountAdjacentEnemyHexes(hex, enemy) <= 1) return false;
    return keepMarks != kSweepMarkedOnly || gAIMarkGrid.get(hex) == kAIRouteMark;
  }

  // Attacks a held hex, or sends the nearest free unit into an empty one, and secures the ground around it.
  void Take(Hex hex) const {
    if (ListSideCombatUnitsInHex(hex, enemy) > 0) {
      AIAttackHexIfAble(hex, attackFactor, front, false);
    } else if (const UnitId unit = FindNearestFreeUnitForHex(hex, hq, kLeastSweepSize, false, 0); unit > 0) {
      AIMoveUnitInto(unit, hex);
    }
  }

  void Visit(Hex hex, ExtraTest extra, bool strikeFirst, bool consolidateAll) const {
    // Read once before any fighting, because an attack can change the controller and the ground
    // should still be consolidated.
    const bool qualifies = Qualifies(hex, extra);
    if (qualifies) {
      // Take looks at the hex afresh, so one emptied by this strike can be entered in the same
      // visit.
      if (strikeFirst) AIAttackHexIfAble(hex, attackFactor, front, false);
      Take(hex);
    }
    if (qualifies || consolidateAll) AIConsolidateAroundHex(hex, rally, hq);
  }
};

// Visits every hex from `first` toward `last` (inclusive when `inclusive`), rising or falling as the ends lie.
template <class Visit>
void Span(int first, int last, bool inclusive, Visit visit) {
  // Span(5, 8, false) visits 5, 6, 7 and Span(8, 5, false) visits 8, 7, 6. With equal ends only an
  // inclusive span visits anything.
  if (first < last) {
    for (int i = first; i < (inclusive ? last + 1 : last); ++i) visit(i);
  } else {
    for (int i = first; i >= (inclusive ? last : last + 1); --i) visit(i);
  }
}

void SweepArea(const Sweep& sweep, Hex a, Hex b, bool byColumns) {
  // Here x is the outer loop and both axes must run the same way; corners that rise on one axis
  // and fall on the other sweep nothing.
  if (!byColumns) {
    if (a.x < b.x) {
      if (a.y >= b.y) return;
      Span(a.x, b.x, false, [&](int x) {
        Span(a.y, b.y, false, [&](int y) { sweep.Visit({x, y}, ExtraTest::None, false, false); });
      });
    } else if (a.y >= b.y) {
      Span(a.x, b.x, true, [&](int x) {
        Span(a.y, b.y, true, [&](int y) { sweep.Visit({x, y}, ExtraTest::EnemyUnitsAround, false, false); });
      });
    }
    return;
  }
  if (a.y < b.y) {
    Span(a.y, b.y, false, [&](int y) {
      if (a.x == b.x) return;
      Span(a.x, b.x, false, [&](int x) { sweep.Visit({x, y}, ExtraTest::EnemyHexesAround, false, false); });
    });
  } else if (a.x < b.x) {
    Span(a.y, b.y, true, [&](int y) {
      Span(a.x, b.x, false, [&](int x) { sweep.Visit({x, y}, ExtraTest::EnemyHexesAround, false, true); });
    });
  } else {
    Span(a.y, b.y, true, [&](int y) {
      Span(a.x, b.x, true, [&](int x) { sweep.Visit({x, y}, ExtraTest::EnemyHexesAround, true, false); });
    });
  }
}

// Marks the ground around the first hexes of the front's way from its target city to its target point.
void MarkFrontRoute(const FrontRecord& record, int front) {
  if (record.targetCity <= 0 || record.targetPoint <= 0) return;
  const Hex city = gCities.get(record.targetCity).hex();
  HexPath route;
  if (AIPathCostSearch(city, gFrontPoints.get(record.targetPoint).hex, &route, kAIRouteToFront, front) <= 0) return;
  route.push_back(city);
  gAIMarkGrid.clear();
  // The route is listed from the target point back and ends with the city, so a long route is
  // marked only at the point's end.
  for (std::size_t i = 0; i < route.size() && i < kMarkedRouteHexes; ++i) MarkAreaAroundHexForSide(route[i]);
}

}  // namespace

void AIAreaOperation(Hex corner1, Hex corner2, bool byColumns, UnitId unit, int keepMarks) {
  const Side side = gGame.side;
  if (keepMarks <= 0) gAIMarkGrid.clear();
  const Hex centre{(corner1.x + corner2.x) / 2, (corner1.y + corner2.y) / 2};
  Sweep sweep{.enemy = OtherSide(side), .hq = unit, .front = 0, .rally = centre, .keepMarks = keepMarks};
  if (const FrontRecord* record = unit > 0 ? FrontOfUnit(unit) : nullptr) {
    sweep.front = gUnits[unit].front;
    sweep.hq = record->hq;
    if (record->targetCity > 0) sweep.rally = gCities.get(record->targetCity).hex();
    MarkFrontRoute(*record, sweep.front);
  }
  gAIInfluenceMode = 2;
  gGame.groundSupport[side] = true;
  // The first round leaves the motorized units for the second.
  gAIMotorizedAllowance = -1;
  // Integer division: a posture of 3 gives factor 1, a posture of 8 gives 3.
  sweep.attackFactor = gAIPosture / 4 + 1;
  while (true) {
    SweepArea(sweep, corner1, corner2, byColumns);
    AIConsolidateAroundHex(centre, sweep.rally, sweep.hq);
    if (gAIMotorizedAllowance >= 0) return;
    // Above 0, the allowance lets FindNearestFreeUnitForHex take motorized and cavalry units and
    // use its quick choice. It also ends the loop, since the test above returns after a round that
    // leaves it at 0 or more.
    gAIMotorizedAllowance = 4;
    sweep.attackFactor = 1;
  }
}

}  // namespace qv
