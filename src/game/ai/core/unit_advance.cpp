// A computer-run unit's march toward a hex, step by step along its path.
#include <optional>

#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/placement.h"
#include "game/combat/entry_attrition.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/move_points.h"
#include "game/rules/move/path_search.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/interdiction_losses.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kPathBudget = 4000;
constexpr int kSeaEmbarkCost = 50;
// A hex counts as crowded when it holds more than this, so from the third unit on.
constexpr int kCrowdedStack = 2;
constexpr int kAsideRings = 6;

// The traffic that a hex's rail carries per strategic point, and in all, this turn.
struct RailCapacity {
  int perPoint;
  int total;
};

RailCapacity RailCapacityOf(Hex hex) {
  // With 12,000 already carried, entering costs 12,000 / 5000 + 1 = 3 strategic points on a usable
  // railway and 12,000 / 2000 + 1 = 7 on another.
  return HexRailUsable(hex) ? RailCapacity{5000, 60'000} : RailCapacity{2000, 24'000};
}

int SideUnitsIn(Hex hex, Side side) { return ListSideUnitsInHex(hex, side); }

// The way from the unit's hex to the target, the target last.
HexPath AdvancePath(UnitId id, Hex target) {
  const unit_s& unit = gUnits[id];
  HexPath path;
  // The second search, over own ground, runs only if the strategic one finds nothing and the side
  // to move holds the target.
  if (FindStrategicPath(target, unit.hex(), &path, kPathBudget, false) < 1 && HexController(target) == gGame.side) {
    FindMovePath(id, kPathBudget, target, unit.hex(), &path, kMovePathOwnGround);
  }
  // The target is added only to a path that was found, because the caller reads an empty path as
  // no way.
  if (!path.empty()) path.push_back(target);
  return path;
}

class Advance {
 public:
  Advance(UnitId id, Hex target, HexPath path)
      : id_(id), unit_(gUnits[id]), side_(unit_.player), target_(target), path_(std::move(path)) {}

  // Walks the path; true when the unit ran out of moves on the way.
  bool Walk() {
    // The index is a member because CrossFerry moves it forward.
    for (step_ = 0; step_ < static_cast<int>(path_.size()); ++step_) {
      const Hex hex = path_[step_];
      if (hex == unit_.hex()) continue;
      // A ferry hex is entered only if the hex after it on the path is the side's own, so a path
      // that ends on a ferry stops before it.
      if (!IsHexOnMap(hex) || (HexTerrain(hex) == kTerrainFerry && !NextIsOurs(1))) return false;
      if (!TakeStep(hex)) return false;
      ApplyInterdictionLosses(id_, unit_.loaded == kLoadedSea, false);
      SyncStrategicMove(id_);
      if (LandsStrandedHq()) return false;
      // One empty pool is enough to end the walk with true, on which the caller empties the other
      // as well. Every other ending returns false and leaves the moves alone.
      if (unit_.curStrat <= 0 || unit_.cur <= 0) return true;
    }
    return false;
  }

 private:
  std::optional<Hex> Ahead(int steps) const {
    const int at = step_ + steps;
    return at < static_cast<int>(path_.size()) ? std::optional<Hex>(path_[at]) : std::nullopt;
  }
  bool NextIsOurs(int steps) const {
    const std::optional<Hex> next = Ahead(steps);
    return next && HexController(*next) == side_;
  }
  bool InEnemyZone(Hex hex) const { return HexInEnemyZoc(hex, side_); }

  // One step of the walk, by whatever means fit; false ends the walk.
  bool TakeStep(Hex hex) {
    // A ferry that cannot be jumped is not the end: the step is then tried by sea, rail or road.
    if (HexTerrain(hex) == kTerrainFerry && CrossFerry()) return true;
    if ((HexIsWater(hex) || HexIsWater(unit_.hex())) && unit_.curStrat > 0 && !EnemyInterdictionDominates(hex, side_)) {
      return SailTo(hex);
    }
    if (CanGoByRail(hex)) return RideTo(hex);
    return MarchTo(hex);
  }

  // Jumps a ferry hex onto the bank beyond, or the one after, where there is room.
  bool CrossFerry() {
    // The pairs hold steps ahead and a number of moves the unit must exceed: the near bank asks
    // for at least 5 moves, the far one for at least 6.
    for (const auto& [steps, leastMoves] : {std::pair{1, 4}, {2, 5}}) {
      const std::optional<Hex> bank = Ahead(steps);
      if (!bank || HexController(*bank) != side_ || !IsHexOnMap(*bank) || SideUnitsIn(*bank, side_) >= 3 ||
          unit_.cur <= leastMoves) {
        continue;
      }
      AIRelocateUnit(id_, *bank, true);
      if (unit_.hex() == *bank) {
        // With the ferry at index 3 and the bank at 4 the index becomes 4, and the loop goes on
        // with 5.
        step_ += steps;
        return true;
      }
    }
    return false;
  }

  bool SailTo(Hex hex) {
    if (!AIPaySeaLiftForUnit(id_, hex)) {
      // A unit refused sea lift while on water stays marked as loaded for sea.
      if (HexIsWater(unit_.hex())) unit_.loaded = kLoadedSea;
      return false;
    }
    // Going aboard from land costs once; a unit that starts at sea has paid.
    if (!embarked_ && !HexIsWater(unit_.hex())) {
      // A unit with fewer points than the charge still embarks and drops to 0; `embarked_`
      // prevents a second charge in the same walk.
      unit_.curStrat = std::max(unit_.curStrat - kSeaEmbarkCost, 0);
      embarked_ = true;
    }
    if (HexIsWater(hex)) {
      unit_.curStrat = std::max(unit_.curStrat - 1, 0);
      MoveUnitToHex(id_, hex);
    } else {
      AIRelocateUnit(id_, hex, true);
    }
    return true;
  }

  bool CanGoByRail(Hex hex) const {
    const Hex from = unit_.hex();
    const RailCapacity capacity = RailCapacityOf(hex);
    // Only the hex being left must be free of an enemy zone; the one entered is not tested for it.
    // The points needed are the same that RideTo takes off.
    return HexController(hex) == side_ && HexHasRail(from) && HexHasRail(hex) &&
           (side_ == kSideSoviet || !IsHexSouthernLand(hex)) && !InEnemyZone(from) && gHexes[hex].railDamage == 0 &&
           unit_.cur > 5 && unit_.curStrat >= gRailUsage[hex] / capacity.perPoint + 1;
  }

  bool RideTo(Hex hex) {
    // A crowded station is passed through.
    if (SideUnitsIn(hex, side_) > kCrowdedStack) return true;
    const RailCapacity capacity = RailCapacityOf(hex);
    unit_.loaded = kLoadedRail;
    unit_.curStrat = std::max(unit_.curStrat - (gRailUsage[hex] / capacity.perPoint + 1), 0);
    MoveUnitToHex(id_, hex);
    const int half = UnitLoadCost(id_) / 2;
    // With a load cost of 8000 on a usable railway, half is 4000 and is added only below 56,000,
    // so the traffic stays under 60,000.
    if (gRailUsage[hex] < capacity.total - half) AddRailUsage(hex, half);
    return true;
  }

  bool MarchTo(Hex hex) {
    if (unit_.cur <= 0) return false;
    const Hex from = unit_.hex();
    const bool alongRail = HexHasRail(from) && HexHasRail(hex) && !InEnemyZone(from) && !InEnemyZone(hex);
    // A march along a railway outside enemy zones costs one move whatever the terrain; otherwise
    // the usual cost applies.
    const int cost = alongRail ? 1 : UnitMoveCostFrom(id_, hex, true, from);
    if (unit_.cur >= cost && ListSideCombatUnitsInHex(hex, OtherSide(side_)) == 0 &&
        ReserveActivationCheck(id_, cost, true)) {
      unit_.cur -= cost;
      unit_.loaded = kLoadedNone;
      // A unit of size 9 or more occupies the hex, a smaller combat unit only takes control of it,
      // and other units change nothing.
      if (UnitSizeValue(id_) >= 9) {
        OccupyHex(hex, side_, false);
      } else if (IsCombatUnit(id_)) {
        SetHexControl(hex, side_);
      }
      MoveUnitToHex(id_, hex);
      return true;
    }
    // A unit halted on a train gets off and keeps its moves if it could have paid for the step.
    // Otherwise, if it has already moved, it loses the rest.
    if (unit_.loaded == kLoadedRail && unit_.cur >= cost) {
      unit_.loaded = kLoadedNone;
    } else if (unit_.moved > 0) {
      unit_.cur = 0;
    }
    return false;
  }

  // An HQ left at sea without moves is put ashore at the target, or near it when the target is full.
  bool LandsStrandedHq() {
    if (unit_.hq <= kHqNone || !HexIsWater(unit_.hex()) || HexIsWater(target_) ||
        (unit_.curStrat > 0 && unit_.cur > 0)) {
      return false;
    }
    if (SideUnitsIn(target_, side_) > kCrowdedStack) {
      const Hex near = FindPlacementHexNear(target_, side_, 3, 1, 0);
      // Hex {0, 0} means that no place was found. The HQ then stays at sea but is marked as tasked
      // all the same.
      if (near != Hex{0, 0}) AIRelocateUnit(id_, near, true);
    } else {
      AIRelocateUnit(id_, target_, true);
    }
    SetAIUnitStatus(id_, UnitStatus::AiTasked);
    return true;
  }

  UnitId id_;
  // A reference into gUnits, so losses and moves made by the functions called here show at once.
  unit_s& unit_;
  Side side_;
  Hex target_;
  HexPath path_;
  int step_ = 0;
  bool embarked_ = false;
};

bool IsQuietAside(Hex hex, Side side) {
  return IsHexOnMap(hex) && !HexIsWater(hex) && HexController(hex) == side && !HexAdjacentToEnemyHex(hex, side) &&
         !HexHasRail(hex) && gSupplyTrace.get(hex) >= 1 && SideUnitsIn(hex, side) <= 1;
}

// A unit that found no way leaves a crowded rail hex for quiet ground nearby.
void StepAsideFromCrowdedStation(UnitId id) {
  const unit_s& unit = gUnits[id];
  const Hex from = unit.hex();
  if (SideUnitsIn(from, unit.player) <= kCrowdedStack || !HexHasRail(from)) return;
  // Rings are searched from the inside out, so the first quiet hex found lies on the smallest ring
  // that has one.
  for (int ring = 1; ring <= kAsideRings; ++ring) {
    for (int x = from.x - ring; x <= from.x + ring; ++x) {
      for (int y = from.y - ring; y <= from.y + ring; ++y) {
        // The loops cover the full square, and this keeps its border alone: offset (1, 1) belongs
        // to ring 1 and is passed over in ring 2.
        const bool onRing = std::max(std::abs(x - from.x), std::abs(y - from.y)) == ring;
        if (onRing && IsQuietAside({x, y}, unit.player)) {
          MoveUnitToHex(id, {x, y});
          return;
        }
      }
    }
  }
}

}  // namespace

void AIAdvanceUnitTo(UnitId id, Hex target) {
  const unit_s& unit = gUnits[id];
  if (target.x < 1 || target.y < 1 || !CanUnitEnterHex(id, target) || AIUnitStatus(id) == UnitStatus::AiLocked) {
    return;
  }
  // City forts and forts never march, whatever path there may be.
  if (ToeOf(unit).obClass == kToeClassCityFort || ToeOf(unit).type == kToeTypeFort) return;
  HexPath path = AdvancePath(id, target);
  if (path.empty()) {
    StepAsideFromCrowdedStation(id);
    return;
  }
  if (!Advance(id, target, std::move(path)).Walk()) return;
  unit_s& walker = gUnits[id];
  if (HexIsWater(walker.hex())) {
    // A unit that ran out of moves on water is kept loaded for sea and marked, so that the
    // computer leaves it alone for the rest of the turn.
    walker.loaded = kLoadedSea;
    SetAIUnitStatus(id, UnitStatus::AiTasked);
  }
  // Both pools are emptied, so points left in one cannot carry the unit further.
  walker.cur = walker.curStrat = 0;
}

}  // namespace qv
