#include "game/ai/operations/front_advance.h"

#include <algorithm>

#include "game/ai/core/area_sweep.h"
#include "game/ai/core/cost_search.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/influence_maps.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/grids.h"
#include "game/ai/operations/attack_candidates.h"
#include "game/ai/operations/command_upkeep.h"
#include "game/ai/operations/front_attacks.h"
#include "game/ai/operations/hex_searches.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/neighbour_pincer.h"
#include "game/ai/operations/path_searches.h"
#include "game/ai/operations/unit_moves.h"
#include "game/ai/operations/weak_point_assaults.h"
#include "game/ai/unit_values.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {

Array<Hex, kFallbackTargetCount> gFallbackTargetSlots{};

namespace {

constexpr int kLongestAdvance = 2'000;  // hexes of the route, the target included
constexpr int kReadyExtraCost = 4;      // the move points beyond an attack that a unit must have to go on
constexpr int kTargetSweepRadius = 3;
constexpr int kConsolidationRadius = 6;
constexpr int kConsolidationStack = 2;    // fewer combat units than this call for one more
constexpr int kLineTargetFirstTurn = 10;  // before it, and before 1943, no line target is chosen
constexpr int kLineTargetFirstYear = 1943;
constexpr int kLineTargetFirstRow = 120;
constexpr int kEnemyGroundSearch = 8;

Hex Box(Hex centre, int dx, int dy) { return {centre.x + dx, centre.y + dy}; }

void RecordContact(Side side, int front, Hex hex) { gGame.frontContactHex[side][front] = hex; }

// Whether the front still has a combat unit with the move points to attack and go on.
bool FrontCanGoOn(UnitId hq) { return HasReadyUnitOfFront(hq, kReadyExtraCost); }

// Sets the globals under which the front advances: an attack mode that takes motorized units only later, the normal
// weight of enemy influence, and no front attack running.
void EnterAdvanceMode(int front) {
  gAIAttackMode = 8;
  gGame.mapMode = MapMode::Move;
  gSovietFrontAttackRunning = false;
  gAIMotorizedAllowance = -1;
  gAIInfluenceMode = 2;
  gAICurrentFront = front;
}

class FrontAdvance {
 public:
  FrontAdvance(Hex start, Hex target, int front)
      : side_(gGame.side),
        enemy_(OtherSide(side_)),
        front_(front),
        hq_(gFrontRecords.get(front).hq),
        start_(start),
        target_(target) {}

  void Run();

 private:
  enum class Outcome { Done, NewPass, StopAll };

  bool PrepareRoute();
  bool Pass();
  Outcome Advance();
  Outcome AdvanceOnEnemyHex(int j);
  Outcome AdvanceOnOwnHex(int j);
  void SweepAroundAndTarget(Hex around, int d);
  bool TakesEnemyHex(Hex hex) const { return HasAdjacentEnemyTracedUnitHex(hex, side_); }
  void FillOrBring(Hex hex);

  Side side_;
  Side enemy_;
  int front_;
  UnitId hq_;
  Hex start_;
  Hex target_;
  int rings_ = 3;
  int lastSearched_ = 0;  // the route entries before the target
  HexPath route_;         // from the start toward the target, the target last
  int skip_ = 0;
};

void FrontAdvance::Run() {
  if (side_ == kSideAxis) ApplyHistoricalAxisCommand();
  ClearAIUnitCommitFlags();
  EnterAdvanceMode(front_);
  if (!FrontCanGoOn(hq_)) return;

  rings_ = IsHexGroundFitForAI(start_) ? 2 : 3;
  if (const Hex fallback = NearestFallbackTargetHex(target_); fallback.x > 0) target_ = fallback;

  if (HexAdjacentToEnemyHex(target_, enemy_)) {
    RecordContact(side_, front_, target_);
    AIFillLineAroundHex(target_, hq_, 2, 0);
    if (HexController(target_) == side_) return;
  }
  if (!PrepareRoute()) return;

  // A second round goes after the first with the motorized units as well, while the front can still go on.
  for (int round = 0; round < 2; ++round) {
    if (round == 1) {
      gAIAttackMode = 6;
      gAIMotorizedAllowance = 4;
      if (!FrontCanGoOn(hq_)) return;
    }
    // A hex that becomes the side's home ground starts the pass anew; each does so once at most.
    Outcome outcome = Outcome::NewPass;
    for (int passes = 0; outcome == Outcome::NewPass && passes <= static_cast<int>(route_.size()); ++passes) {
      if (!Pass()) return;
      outcome = Advance();
    }
    if (outcome == Outcome::StopAll) return;
  }
}

bool FrontAdvance::PrepareRoute() {
  ComputeAIUnitStrengths();
  BuildInfluenceMaps(side_, 0, side_);
  const int n = AIPathCostSearch(target_, start_, &route_, kAIRouteToFront, front_);
  if (n <= 0) return false;
  if (static_cast<int>(route_.size()) >= kLongestAdvance) route_.resize(kLongestAdvance - 1);
  lastSearched_ = static_cast<int>(route_.size());
  route_.push_back(target_);
  if (gAIMotorizedAllowance < 0) gFrontend->ShowHexOnMap(target_);
  return true;
}

// Walks the route up to the first hex in the enemy's zone of control: each front point of the front's own HQ met on
// the way becomes its target and contact point, and may start a pincer with the neighbouring front. The advance
// starts a third of the way to that hex. False when the front can go on no more.
bool FrontAdvance::Pass() {
  ApplyHistoricalAxisCommand();
  skip_ = 0;
  for (int i = 0; i < static_cast<int>(route_.size()); ++i) {
    const Hex hex = route_[i];
    if (const int point = gAITargetGrid[hex]; point > 0 && gFrontPoints.get(point).hqs[0] == hq_) {
      gFrontRecords[front_].targetPoint = point;
      RecordContact(side_, front_, hex);
      gGame.frontContactPoint[side_][front_] = point;
      if (AITryPincerWithNeighbourFront(front_) && !FrontCanGoOn(hq_)) return false;
      gAIMarkGrid.clear();
      start_ = hex;
    }
    MarkEnemyHexAndNeighbours(hex);
    if (HexInEnemyZoc(hex, side_)) {
      skip_ = i / 3;
      break;
    }
  }
  for (Hex hex : route_) MarkEnemyHexAndNeighbours(hex);
  return true;
}

FrontAdvance::Outcome FrontAdvance::Advance() {
  for (int j = skip_; j < static_cast<int>(route_.size()); ++j) {
    const Hex hex = route_[j];
    if (HexController(hex) == enemy_) {
      if (const Outcome outcome = AdvanceOnEnemyHex(j); outcome != Outcome::Done) return outcome;
      if (AIConsolidateAroundHex(hex, target_, hq_)) return Outcome::Done;
      if (HexOwner(hex) == side_) return Outcome::NewPass;
    } else if (HexController(hex) == side_ && HasEnemyNeighbourHex(hex, side_)) {
      if (const Outcome outcome = AdvanceOnOwnHex(j); outcome != Outcome::Done) return outcome;
      if (AIConsolidateAroundHex(hex, target_, hq_)) return Outcome::Done;
    }
  }
  return Outcome::Done;
}

// Where the route crosses enemy ground: at the line the front may stop to gather; otherwise the hex is filled or a
// unit brought onto it. A Soviet front next to enemy units sweeps the ground instead and ends its advance. Done to go
// on along the route.
FrontAdvance::Outcome FrontAdvance::AdvanceOnEnemyHex(int j) {
  const Hex hex = route_[j];
  if (HexAdjacentToEnemyHex(hex, enemy_)) {
    gGame.frontStopHex[side_][front_] = hex;
    if (ConcentrateFrontOnStopHex(front_)) {
      gGame.frontStopHex[side_][front_] = start_;
      return Outcome::StopAll;
    }
  }
  if (side_ == kSideSoviet && j < lastSearched_ && TakesEnemyHex(hex)) {
    SweepAroundAndTarget(hex, MapHexSteps(target_, hex));
    return Outcome::StopAll;
  }
  FillOrBring(hex);
  return Outcome::Done;
}

// Where the route runs along the side's own line at the enemy: the hex is the front's contact hex and its new start.
FrontAdvance::Outcome FrontAdvance::AdvanceOnOwnHex(int j) {
  const Hex hex = route_[j];
  RecordContact(side_, front_, hex);
  if (side_ == kSideSoviet && j < lastSearched_ && TakesEnemyHex(hex)) {
    SweepAroundAndTarget(route_[j + 1], MapHexSteps(target_, hex));
    return Outcome::StopAll;
  }
  if (TakesEnemyHex(hex)) AIFillLineAroundHex(hex, hq_, rings_, 0);
  start_ = hex;
  return Outcome::Done;
}

// Sweeps the marked hexes within d of `around`, then the ground around the target.
void FrontAdvance::SweepAroundAndTarget(Hex around, int d) {
  AIAreaOperation(Box(around, -d, -d), Box(around, d, d), false, hq_, kAIRouteMark);
  AIAreaOperation(Box(target_, -kTargetSweepRadius, -kTargetSweepRadius),
                  Box(target_, kTargetSweepRadius, kTargetSweepRadius), false, hq_, 0);
}

void FrontAdvance::FillOrBring(Hex hex) {
  if (TakesEnemyHex(hex)) {
    AIFillLineAroundHex(hex, hq_, rings_, 0);
  } else {
    AIBringUnitToHex(hq_, hex, true);
  }
}

// The hex that the HQ's line should advance to from `from`: the front's target city while the side bears on it or it
// is nearer than a kept line target that the side does not reach; otherwise that line target.
Hex LineTargetOfFront(Hex from, int front, Side side) {
  const Hex fallback = NearestFallbackTargetHex(from);
  if (front < 1) return fallback;
  const CityId city = gFrontRecords.get(front).targetCity;
  if (city <= 0) return fallback;
  const Hex cityHex = gCities[city].hex();
  if (gAIInfluence[cityHex][side] != 0) return cityHex;
  if (gAIInfluence[fallback][side] == 0 && MapHexSteps(cityHex, from) < MapHexSteps(fallback, from)) return cityHex;
  return fallback;
}

// The first enemy hex of the box around `from`, by columns, outside the enemy's zones and within the side's reach;
// x 0 when none.
Hex NearbyEnemyGround(Hex from, Side side) {
  for (int dx = -kEnemyGroundSearch; dx <= kEnemyGroundSearch; ++dx) {
    for (int dy = -kEnemyGroundSearch; dy <= kEnemyGroundSearch; ++dy) {
      const Hex hex = Box(from, dx, dy);
      if (!IsHexOnMap(hex) || HexController(hex) != OtherSide(side)) continue;
      if (!HexInEnemyZoc(hex, side) && gAIInfluence[hex][side] != 0) return hex;
    }
  }
  return {};
}

bool MayPickLineTarget(Hex hex, UnitId hq, Side side) {
  if (gGame.turn < kLineTargetFirstTurn && gGame.year < kLineTargetFirstYear) return false;
  if (hq < 0 || hq >= kUnitSlots || hex.y < kLineTargetFirstRow || IsBalticRegionHex(hex)) return false;
  if (hex.x >= gGame.mapLimits.east || hex.y >= gGame.mapLimits.south) return false;
  if (gGame.year == 1941 && gGame.month >= 11 && side == kSideAxis) return false;
  return !HexInEnemyZoc(hex, side);
}

}  // namespace

void AIAdvanceFrontAlongPath(Hex start, Hex target, int front) { FrontAdvance(start, target, front).Run(); }

bool AIFillLineAlongSafePath(Hex hex, Hex target, int front) {
  const UnitId hq = gFrontRecords.get(front).hq;
  if (hq >= kUnitSlots) return false;
  const int allowance = gAIMotorizedAllowance;
  gGame.mapMode = MapMode::Move;
  gAIAttackMode = 8;
  gAIMotorizedAllowance = -1;
  HexPath route;
  const int rings = FindSafeLandPath(target, hex, &route);
  if (rings <= 0) {
    gAIMotorizedAllowance = allowance;
    return false;
  }
  AIFillLineAroundHex(hex, hq, rings, kAIRouteMark);
  return true;
}

bool AIConsolidateAroundHex(Hex hex, Hex centre, UnitId hq) {
  const Side side = gGame.side;
  if (HexController(hex) != side || HexInEnemyZoc(hex, side) || !AIPickLineTargetForHQ(hex, hq)) return false;
  FloodFromSafestSourceCity(side);
  gAIMotorizedAllowance = 1;
  // The boxes grow outward and overlap, so a thin hex near the centre may be given a second unit.
  for (int r = 1; r <= kConsolidationRadius; ++r) {
    for (int x = centre.x - r; x <= centre.x + r; ++x) {
      for (int y = centre.y - r; y <= centre.y + r; ++y) {
        const Hex ground{x, y};
        if (!IsHexOnMap(ground) || HexController(ground) != side || HexOwner(ground) == side) continue;
        if (HexInEnemyZoc(ground, side) || !HasEnemyNeighbourHex(ground, side)) continue;
        if (ListSideCombatUnitsInHex(ground, side) < kConsolidationStack) AIBringUnitToHex(hq, ground, true);
      }
    }
  }
  return true;
}

bool AIPickLineTargetForHQ(Hex hex, UnitId hq) {
  const Side side = gGame.side;
  if (!MayPickLineTarget(hex, hq, side)) return false;
  const int front = gUnits.get(hq).front;
  ComputeAIUnitStrengths();
  BuildInfluenceMaps(side, front, side);

  Hex target = LineTargetOfFront(hex, front, side);
  bool enemyGround = false;
  if (target.x < 1 && DistanceToNearestEnemy(hex, side, 2) >= 2) {
    target = NearbyEnemyGround(hex, side);
    if (target.x < 1) return false;
    enemyGround = true;
  }
  HexPath route;
  if (FindSafeLandPath(hex, target, &route) <= 0) return false;
  if (enemyGround) {
    for (Hex& slot : gFallbackTargetSlots) {
      if (slot.x < 1) slot = target;
    }
  }
  return AIFillLineAlongSafePath(hex, target, hq > 0 ? gUnits[hq].front : 0);
}

}  // namespace qv
