/*
 * Looks along the side to move's front for two points with enemy ground between them and attacks
 * from both toward a meeting hex. Each pass refreshes the influence maps, scans the pairs and
 * keeps the one with the largest prize; an attack rebuilds the plan before the next pass, and
 * later passes ask for less value. Very cheap pairs are attacked during the first scan itself. The
 * attacks work through a shared mark grid and global attack mode, context and motorized allowance,
 * so the order in which these are set matters.
 */
#include "game/ai/operations/weak_point_assaults.h"

#include <algorithm>
#include <optional>

#include "game/ai/core/area_strength.h"
#include "game/ai/core/cost_search.h"
#include "game/ai/core/influence_maps.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/re_planning.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/grids.h"
#include "game/ai/operations/assault_fronts.h"
#include "game/ai/operations/front_attacks.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/unit_moves.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/terrain.h"
#include "game/frontend.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/path_search.h"
#include "game/rules/supply/supply_trace.h"

namespace qv {
namespace {

constexpr int kShortestLine = 30;
constexpr int kLastValidPoint = 19'999;
constexpr int kFirstPassBest = 89;
constexpr int kMostPasses = 3;
constexpr int kNearestPair = 11;
constexpr int kFarthestPair = 120;
constexpr int kWidestBulge = 16;
constexpr int kLongestArm = 15;
constexpr int kPincerMark = 78;
constexpr int kCostBarrier = 999'999;
constexpr int kPincerAttackMode = 8;

Hex Mid(Hex p, Hex q) { return {(p.x + q.x) / 2, (p.y + q.y) / 2}; }

Hex PointHex(int point) { return gFrontPoints[point].hex; }

// The meeting hex of a pair of points and the quarter hexes toward each.
struct Bulge {
  Hex middle;
  Hex towardFirst;
  Hex towardSecond;
};

Bulge PlainBulge(int first, int second) {
  const Hex middle = Mid(PointHex(first), PointHex(second));
  return {middle, Mid(middle, PointHex(first)), Mid(middle, PointHex(second))};
}

class Assault {
 public:
  Assault() : side_(gGame.side), enemy_(OtherSide(side_)) {}

  void Run() {
    if (gFrontPointCount < kShortestLine) return;
    int best = kFirstPassBest;
    // The prize to beat is 89 on the first pass and 0 afterwards, when the floor of 80 in
    // IsRecordable takes over. Without an attack there are four scans, passes 1 to 4; an attack on
    // pass 3 or 4 ends the run, so at most three chosen pairs are attacked.
    for (int pass = 1;; best = 0) {
      gAIAttackContext = AIAttackContext::Phases;
      RefreshAIStrengthAndInfluence(side_, 0, side_);
      pass_ = pass;
      const std::optional<std::pair<int, int>> pair = Scan(best);
      if (pair && MayAttack(*pair)) {
        Attack(*pair);
        gAIMarkGrid.clear();
        gAIAttackContext = AIAttackContext::Phases;
        if (++pass > kMostPasses) return;
        if (side_ == kSideAxis) {
          RefreshAIPlanA(0);
        } else {
          RefreshAIPlanB(0);
        }
        continue;
      }
      if (pass < kMostPasses + 1) {
        ++pass;
        continue;
      }
      gAIMarkGrid.clear();
      // A scan that found no pair worth a route leaves the view where it is, not at the map's corner.
      if (lastRoute_.x > 0) gFrontend->ShowHexOnMap(lastRoute_, true);
      return;
    }
  }

 private:
  bool EnemyHeld(Hex hex) const { return HexController(hex) == enemy_; }
  bool AllEnemyHeld(const Bulge& bulge) const {
    return EnemyHeld(bulge.middle) && EnemyHeld(bulge.towardFirst) && EnemyHeld(bulge.towardSecond);
  }
  bool TouchesSide(Hex hex) const { return HexAdjacentToEnemyHex(hex, enemy_); }
  bool IsMarsh(Hex hex) const { return IsSwampOrForestCluster(hex); }
  // With no enemy influence any positive own influence is enough; against 10 it takes 41.
  bool Dominates(Hex hex) const {
    const auto& influence = gAIInfluence.get(hex);
    return influence.get(side_) > 4 * influence.get(enemy_);
  }
  // The first pass skips the ground test here, but IsRecordable repeats it on every pass, so the
  // waiver helps only the quick pincers.
  bool GroundFitOrFirstPass(int point) const { return pass_ == 1 || IsFrontPointGroundFit(point); }

  // A pair refused here counts as no pair found, so the passes run on; one point on a front with a
  // mode above 1 is enough.
  bool MayAttack(std::pair<int, int> pair) const {
    const auto attacking = [](int point) {
      const int front = gFrontPoints[point].front;
      return front >= 0 && front<kFrontSlots&& static_cast<int>(gFrontRecords[front].mode)> 1;
    };
    return !DateIsBefore(1941, 8, 1) && (attacking(pair.first) || attacking(pair.second));
  }

  // The hex where the arms meet: the middle when the bulge is all enemy and small or cut off, else a flank hex.
  Hex MeetingHex(int first, int second, const Bulge& bulge) const {
    const bool middleCutOff = !TouchesSide(bulge.middle) || MapHexSteps(PointHex(first), PointHex(second)) <= 3;
    if (AllEnemyHeld(bulge) && middleCutOff) return bulge.middle;
    const Hex flank = PickFlankHex(PointHex(first), PointHex(second), 0);
    return flank.x > 0 ? flank : bulge.middle;
  }

  void Attack(std::pair<int, int> pair) {
    const auto [first, second] = pair;
    const Hex meeting = MeetingHex(first, second, PlainBulge(first, second));
    const Hex quarterFirst = Mid(PointHex(first), meeting);
    const Hex quarterSecond = Mid(meeting, PointHex(second));
    ClearAIUnitCommitFlags();
    gAIMarkGrid.clear();
    gAIAttackContext = AIAttackContext::Pincer;
    const UnitId firstHq = gFrontPoints[first].hqs[0];
    const UnitId secondHq = gFrontPoints[second].hqs[0];
    const auto anyEnemyHeld = [&] { return EnemyHeld(quarterFirst) || EnemyHeld(quarterSecond) || EnemyHeld(meeting); };
    AIRunPincerAttack(PointHex(first), meeting, firstHq, secondHq, PointHex(second));
    // Control is read afresh after each try: a second run follows only if one of the three hexes
    // is still the enemy's, and the third passes 0 instead of the points' HQs.
    if (!anyEnemyHeld()) return;
    AIRunPincerAttack(PointHex(first), meeting, firstHq, secondHq, PointHex(second));
    if (anyEnemyHeld()) AIRunPincerAttack(PointHex(first), meeting, 0, 0, PointHex(second));
  }

  bool IsLandStart(int point) const {
    const FrontPoint& entry = gFrontPoints[point];
    const Hex hex = entry.hex;
    return hex.y > 79 && entry.influenceBalance > 9 && entry.hqs[0] > 0 && entry.hqs[1] > 0 &&
           GroundFitOrFirstPass(point) && !HexIsWater(hex) && !IsMarsh(hex) &&
           CountAdjacentEnemyUnitHexes(hex, side_) < 3;
  }

  // A water hex beside land may start an arm without the HQ, influence or ground tests, but
  // IsCandidatePair lets no water hex be the second point.
  bool IsStart(int point) const {
    const Hex hex = PointHex(point);
    return IsLandStart(point) || (HexIsWater(hex) && HasAdjacentLandHex(hex));
  }

  // The bulge, moved to the flank hexes when the plain one is not all enemy; water quarter hexes count as enemy.
  Bulge CandidateBulge(int first, int second) {
    Bulge bulge = PlainBulge(first, second);
    if (!AllEnemyHeld(bulge)) {
      const Hex flank = PickFlankHex(PointHex(first), PointHex(second), 0);
      if (flank.x > 0) {
        bulge = {flank, PickFlankHex(PointHex(first), PointHex(second), 1),
                 PickFlankHex(PointHex(first), PointHex(second), 2)};
      }
    }
    for (Hex quarter : {bulge.towardFirst, bulge.towardSecond}) {
      // This writes the map's own control record, not a copy, so later tests of these hexes see
      // the enemy as controller too.
      if (HexIsWater(quarter)) gHexControl[quarter].controller = static_cast<std::int8_t>(enemy_);
    }
    return bulge;
  }

  bool IsCandidatePair(int first, int second, const Bulge& bulge) const {
    const FrontPoint& entry = gFrontPoints[second];
    const Hex hex = entry.hex;
    if (!AllEnemyHeld(bulge) || !IsHexTraced(bulge.middle)) return false;
    if (entry.hqs[0] <= 0 || entry.hqs[1] <= 0 || hex.y <= 79 || entry.influenceBalance <= 9) return false;
    for (Hex each : {bulge.middle, bulge.towardFirst, bulge.towardSecond}) {
      if (!Dominates(each) || IsMarsh(each) || HexIsWater(each)) return false;
    }
    return !HexIsWater(hex) && GroundFitOrFirstPass(second) && MapHexSteps(PointHex(first), hex) < kWidestBulge &&
           !IsMarsh(hex) && CountAdjacentEnemyUnitHexes(hex, side_) < 3;
  }

  struct Route {
    Hex meeting;
    int distance;
    HexPath firstArm;
    HexPath secondArm;
  };

  std::optional<Route> PlanRoute(int first, int second, const Bulge& bulge) {
    // The distance is kept at 1 or more because ScorePair divides by it.
    Route route{bulge.middle, std::max(1, MapHexSteps(PointHex(first), PointHex(second))), {}, {}};
    const bool cutOff = !TouchesSide(bulge.middle) || route.distance <= 3;
    if (!(AllEnemyHeld(bulge) && cutOff)) {
      const Hex flank = PickFlankHex(PointHex(first), PointHex(second), 0);
      if (flank.x > 0) {
        route.meeting = flank;
        route.distance = MapHexSteps(PointHex(second), flank) + MapHexSteps(PointHex(first), flank);
      }
    }
    lastRoute_ = route.meeting;
    if (route.distance >= kWidestBulge) return std::nullopt;
    int firstLength = 0;
    int secondLength = 0;
    // The test compares hexes, so a flank hex that is already the bulge's middle also gets one arm
    // from point to point; otherwise each point gets its own arm to the meeting hex.
    if (route.meeting == bulge.middle) {
      firstLength = AIPathCostSearch(PointHex(first), PointHex(second), &route.firstArm, kAIRouteMarkingLoose, 0);
    } else {
      firstLength = AIPathCostSearch(PointHex(first), route.meeting, &route.firstArm, kAIRouteMarkingLoose, 0);
      secondLength =
          std::max(0, AIPathCostSearch(PointHex(second), route.meeting, &route.secondArm, kAIRouteMarkingLoose, 0));
    }
    firstLength = std::max(0, firstLength);
    // The second point is never water by now, so this holds a start from water to an arm of 8
    // hexes.
    if (firstLength > 8 && (HexIsWater(PointHex(first)) || HexIsWater(PointHex(second)))) return std::nullopt;
    // Both arms together must stay below 15: 8 and 6 pass, 8 and 7 do not. A failed second search
    // counts as 0 and leaves that arm empty, but a failed first one ends the route.
    if (firstLength <= 0 || firstLength >= kLongestArm || firstLength + secondLength >= kLongestArm)
      return std::nullopt;
    route.firstArm.resize(std::min<std::size_t>(route.firstArm.size(), firstLength));
    route.secondArm.resize(std::min<std::size_t>(route.secondArm.size(), secondLength));
    return route;
  }

  struct Ground {
    int contact = 1;
    int marks = 0;
    int rough = 0;
  };

  Ground WeighGround(const Route& route) const {
    Ground ground;
    for (const HexPath* arm : {&route.firstArm, &route.secondArm}) {
      for (Hex hex : *arm) {
        ground.contact += CountAdjacentEnemyUnitHexes(hex, side_);
        ground.marks += gAITargetGrid.get(hex) > 0 ? 2 : HasMarkedLandNeighbour(hex) ? 1 : 0;
        const bool boggyRow = hex.y == 165 && hex.x >= 181 && hex.x <= 219;
        // ScorePair refuses a sum of 5 or more: one marsh hex and one lone swamp hex make 4 and
        // pass, two marsh hexes make 6 and do not. A hex on both arms counts twice.
        ground.rough += boggyRow ? 4 : IsMarsh(hex) ? 3 : HexTerrain(hex) == kTerrainSwamp ? 1 : 0;
      }
    }
    return ground;
  }

  // The 1 added to a single arm lifts a rating of 999,999 above the barrier, which makes the prize
  // 0. With two arms rated 6 and 5 the cost is (6 + 1 + 5) / 4 = 3.
  int RouteCost(int first, int second, const Route& route) const {
    if (route.secondArm.empty()) return RateAttackRoute(PointHex(first), PointHex(second), false, true) + 1;
    int cost = RateAttackRoute(PointHex(first), route.meeting, false, true) + 1;
    if (cost < kCostBarrier) cost += RateAttackRoute(PointHex(second), route.meeting, false, true);
    return cost / 4;
  }

  bool QuickPincer(int first, int second, int cost, int distance, const Bulge& bulge) {
    // The cost includes a contact of at least 1. Two arms rated 1 and 1 give 3 / 4, rounded down
    // to 0, plus 1 and pass; a single arm rated 0 gives 1 + 1 = 2 and does not. The stretch of
    // line must also exceed 1.5 times the distance: for 8 hexes, 13 points or more.
    if (!(cost < 2 && distance < 9 && pass_ == 1 && (second - first) > 1.5 * distance)) return false;
    ClearAIUnitCommitFlags();
    gFrontend->ShowHexOnMap(bulge.middle);
    gAIAttackMode = kPincerAttackMode;
    gAIMotorizedAllowance = -1;
    AttackAlongPathMarks(PointHex(first), PointHex(second), gFrontPoints[first].hqs[0]);
    AttackAlongPathMarks(PointHex(first), PointHex(second), gFrontPoints[second].hqs[0]);
    gAIMotorizedAllowance = 1;
    return true;
  }

  bool IsRecordable(int first, int second, int marks, int value, int prize, int best, const Bulge& bulge,
                    Hex meeting) const {
    const auto holding = [](int point) {
      const int front = gFrontPoints[point].front;
      return front >= 0 && front < kFrontSlots && gFrontRecords[front].mode == FrontMode::Hold;
    };
    const Hex a = PointHex(first);
    const Hex b = PointHex(second);
    // The value must beat 80, 40, 26 and 20 on passes 1 to 4. Where y is below 121 the first point
    // needs x 190 or more and the second 201, so (195, 100) serves only as the first.
    return !holding(first) && !holding(second) && first <= kLastValidPoint && (a.x >= 190 || a.y >= 121) &&
           second <= kLastValidPoint && (b.x >= 201 || b.y >= 121) && marks < 20 && value > 80 / pass_ && prize > 79 &&
           prize > best && EnemyHeld(bulge.towardFirst) && EnemyHeld(bulge.towardSecond) && EnemyHeld(meeting) &&
           IsFrontPointGroundFit(first) && IsFrontPointGroundFit(second);
  }

  // The score of the pair, or none when it is passed over; `first` moves on past a quick pincer.
  std::optional<int> ScorePair(int& first, int second, int& best, std::optional<std::pair<int, int>>& chosen) {
    Bulge bulge = CandidateBulge(first, second);
    if (!IsCandidatePair(first, second, bulge)) return std::nullopt;
    const std::optional<Route> route = PlanRoute(first, second, bulge);
    if (!route) return std::nullopt;
    const Ground ground = WeighGround(*route);
    if (ground.marks >= 20 || ground.rough >= 5 || ground.contact >= 41) return std::nullopt;
    int prize = SumEnemySizeToPoints(first, second);
    int value = 0;
    int cost = RouteCost(first, second, *route);
    if (cost <= kCostBarrier) {
      cost += ground.contact;
      const int weighted = ground.marks < 7 ? 3 * prize : prize;
      value = ground.contact >= 11 ? weighted : 2 * weighted;
      if (prize > 99 && value > 100 / pass_ && !DateIsBefore(1941, 7, 15)) {
        // For a prize of 120, 3 marks, contact 5, cost 100 and distance 6: 3 * 120 doubled is 720,
        // times 2000 is 1,440,000, and the three divisions, each rounded down, give 14,400, 2,400
        // and 480.
        value = value * 2000 / cost / route->distance / ground.contact;
      }
      if (QuickPincer(first, second, cost, route->distance, bulge)) {
        // Scan sees that `first` has changed, leaves the inner loop and goes on with the point
        // after `second`, so the stretch just attacked starts no further pair.
        first = second;
        return 0;
      }
      // Flank hexes may have served to plan the route, but for a prize of 100 or more the quarter
      // hexes of the plain bulge must be enemy-held too.
      if (prize > 99) bulge = PlainBulge(first, second);
    } else {
      prize = 0;
    }
    if (IsRecordable(first, second, ground.marks, value, prize, best, bulge, route->meeting)) {
      // The largest prize wins, and an equal one leaves the earlier pair in place; the value only
      // has to pass its threshold.
      chosen = std::pair{first, second};
      best = prize;
    }
    return value;
  }

  std::optional<std::pair<int, int>> Scan(int& best) {
    std::optional<std::pair<int, int>> chosen;
    for (int first = 1; first < gFrontPointCount - 20; ++first) {
      if (!IsStart(first)) continue;
      for (int second = first + kNearestPair; second < first + kFarthestPair && second < gFrontPointCount; ++second) {
        const int before = first;
        ScorePair(first, second, best, chosen);
        if (first != before) break;
      }
    }
    return chosen;
  }

  Side side_;
  Side enemy_;
  int pass_ = 1;
  Hex lastRoute_{0, 0};
};

// Marks every hex of the arm and its enemy neighbours, and answers the arm's first (or last) enemy-held hex.
std::optional<Hex> MarkArm(const HexPath& arm, bool last) {
  const Side enemy = OtherSide(gGame.side);
  std::optional<Hex> target;
  for (Hex hex : arm) {
    MarkEnemyHexAndNeighbours(hex);
    if (HexController(hex) == enemy && (last || !target)) target = hex;
  }
  return target;
}

}  // namespace

int AssaultEnemyWeakPoints() {
  Assault().Run();
  return 0;
}

void AIRunPincerAttack(Hex first, Hex meeting, UnitId firstHq, UnitId secondHq, Hex second) {
  gGame.mapMode = MapMode::Move;
  gAIAttackMode = kPincerAttackMode;
  gAIMotorizedAllowance = -1;
  gAIMarkGrid.clear();
  HexPath arm;
  const int length = AIPathCostSearch(first, meeting, &arm, kAIRouteMarked, 0);
  if (length <= 0) return;
  if (const std::optional<Hex> target = MarkArm(arm, false)) AIFillLineAroundHex(*target, firstHq, length, kPincerMark);
  // The second arm is searched after the first has been filled, so it works on the map as that
  // left it; if the first has no route, the second is not tried.
  const int secondLength = AIPathCostSearch(second, meeting, &arm, kAIRouteMarked, 0);
  if (secondLength <= 0) return;
  if (const std::optional<Hex> target = MarkArm(arm, true)) {
    AIFillLineAroundHex(*target, secondHq, secondLength, kPincerMark);
  }
}

bool IsFrontPointGroundFit(int point) {
  return point >= 0 && point <= kLastValidPoint && IsHexGroundFitForAI(gFrontPoints[point].hex);
}

// Heavy mud rules a hex out for either side, heavy snow only for the Axis.
bool IsHexGroundFitForAI(Hex hex) {
  const int ground = GetHexGroundCondition(hex);
  return ground != kGroundHeavyMud && (gGame.side != kSideAxis || ground != kGroundHeavySnow);
}

}  // namespace qv
