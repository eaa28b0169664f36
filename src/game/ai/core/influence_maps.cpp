#include "game/ai/core/influence_maps.h"

#include <algorithm>
#include <vector>

#include "game/ai/core/area_strength.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_zones.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/units/unit_queries.h"

namespace qv {
namespace {

constexpr int kLeastSpreadingStrength = 10;
constexpr int kLowestAllowance = 2;
constexpr int kHighestAllowance = 50;
constexpr int kOpenCells = 995;
constexpr int kEngineerFortifies = 100;
constexpr int kMotorizedRiverFactor = 3;

// The least remaining allowance at which a hex still gains influence, and what entering a hex held by a clearly
// stronger enemy costs.
struct Thresholds {
  int reach;
  int contact;
};

Thresholds ThresholdsOf(const unit_s& unit) { return unit.motorized > 0 ? Thresholds{3, 16} : Thresholds{2, 6}; }

struct OpenCell {
  Hex hex;
  int remaining;
};

// The open cells in rising order of remaining allowance; the largest is taken first.
class OpenList {
 public:
  OpenList() { cells_.reserve(kOpenCells); }
  bool empty() const { return cells_.empty(); }
  OpenCell TakeLargest() {
    const OpenCell cell = cells_.back();
    cells_.pop_back();
    return cell;
  }
  // False when the cell's place lies beyond the list's room.
  bool Insert(OpenCell cell) {
    const auto place =
        std::upper_bound(cells_.begin(), cells_.end(), cell.remaining,
                         [](int remaining, const OpenCell& other) { return remaining < other.remaining; });
    if (place - cells_.begin() >= kOpenCells) return false;
    cells_.insert(place, cell);
    return true;
  }

 private:
  std::vector<OpenCell> cells_;
};

MapGrid<bool> gSpreadVisited;
// The cells that the last spread wrote, so that the next one need clear only those.
std::vector<Hex> gSpreadTouched;

void ForgetLastSpread() {
  for (Hex hex : gSpreadTouched) {
    gAIPathGrid[hex] = {};
    gSpreadVisited[hex] = false;
  }
  gSpreadTouched.clear();
}

void ForgetAllSpreads() {
  gSpreadVisited.clear();
  gAIPathGrid.clear();
  gSpreadTouched.clear();
}

std::uint16_t& Layer(Hex hex, Side side) { return gAIInfluence[hex][side]; }

void AddToLayer(Hex hex, Side side, std::int64_t amount) {
  std::uint16_t& layer = Layer(hex, side);
  layer = static_cast<std::uint16_t>(layer + static_cast<std::uint16_t>(amount));
}

int TerrainClassOf(Hex hex) { return MapCodeToClass(HexTerrain(hex)); }

// The engineers that can dig in along the way, an HQ's or a big formation's with those of its units.
int EngineerValue(UnitId id) {
  int value = UnitEngineerValue(id);
  if (UnitSizeValue(id) >= 9) {
    for (UnitId under : UnitsUnder(id)) value += UnitEngineerValue(under);
  }
  return value;
}

// A unit spreading its influence: who it is, what it is worth, and how far it can go.
struct Spreader {
  UnitId id;
  const unit_s& unit;
  Side owner;
  Side enemy;
  Thresholds thresholds;
  int allowance;
  int factor;
  const ExertedZones* zones;
  int moveClass;
  std::int64_t source;
  int engineers;

  bool InEnemyZone(Hex hex) const { return (zones->At(hex) & ZocBit(enemy)) != 0; }

  int ValueOn(int terrainClass) const { return gAIUnitTable[id].byTerrainClass[terrainClass]; }

  // What holding the neighbour and its contact with the enemy add to the step.
  int ContactCost(Hex cell, Hex next) const {
    const int enemyThere = Layer(next, enemy);
    if (enemyThere == 0 || ListSideCombatUnitsInHex(next, enemy) == 0 || HexController(cell) == owner) {
      return InEnemyZone(cell) && InEnemyZone(next) ? 4 : 0;
    }
    const bool weaker = 6 * enemyThere < Layer(cell, owner) + ValueOn(TerrainClassOf(next));
    return weaker ? thresholds.reach : thresholds.contact;
  }

  int StepCost(Hex cell, Hex next, int between) const {
    int cost = WeatherMoveCost(moveClass, next) + TerrainMoveCostForUnit(HexTerrain(next), moveClass, id, next);
    if (gHexControl[next].owner != owner) cost += ZocMovePenalty(id);
    cost += between;
    if (InEnemyZone(next)) cost += 2;
    cost += gHexes[next].battleDelay * (unit.motorized > 0 ? kMotorizedRiverFactor : 1);
    return cost + ContactCost(cell, next);
  }

  // Influence reaching a neighbour with `remaining` allowance left, less across a river.
  std::int64_t AmountAt(Hex next, int remaining, int between) const {
    std::int64_t amount = std::int64_t{remaining} * factor * ValueOn(TerrainClassOf(next)) / allowance;
    if (between >= 1) amount = static_cast<std::int64_t>(amount * 0.75);
    if (between >= 7) amount = static_cast<std::int64_t>(amount * 0.75);
    return amount;
  }

  // Visits one neighbour of an open cell; false when the open list has run out of room.
  bool Reach(const OpenCell& cell, Hex next, OpenList& open) const {
    const int between = MoveCostBetweenHexes(id, cell.hex, next);
    const int remaining = cell.remaining - StepCost(cell.hex, next, between);
    if (remaining < 0 || remaining <= gAIPathGrid[next].budget) return true;
    gAIPathGrid[next].budget = remaining;
    gSpreadTouched.push_back(next);
    if (!open.Insert({next, remaining})) return false;
    const int fortLevel = gHexControl[next].fortPoints / kFortPointsPerLevel;
    if (fortLevel >= 1 && engineers >= kEngineerFortifies && gHexControl[cell.hex].owner == owner) {
      AddToLayer(cell.hex, owner, source * fortLevel);
    }
    const std::int64_t amount = AmountAt(next, remaining, between);
    if (!gSpreadVisited[next] &&
        std::int64_t{Layer(next, enemy)} * gAIInfluenceMode < Layer(cell.hex, owner) + amount) {
      if (remaining >= thresholds.reach) AddToLayer(next, owner, amount * NationInfluenceWeight(next));
      gSpreadVisited[next] = true;
    }
    return true;
  }

  // Nations whose ground weighs more in the computer's eyes; the database keeps no such weight, so each counts once.
  static int NationInfluenceWeight(Hex) { return 1; }

  void Spread() const {
    OpenList open;
    gAIPathGrid[unit.hex()].budget = allowance;
    gSpreadTouched.push_back(unit.hex());
    open.Insert({unit.hex(), allowance});
    while (!open.empty()) {
      const OpenCell cell = open.TakeLargest();
      for (const Hexside& edge : Hexsides(cell.hex)) {
        if (gAIPathGrid.contains(edge.to) && !Reach(cell, edge.to, open)) return;
      }
    }
  }
};

bool Spreads(const unit_s& unit, UnitId id) {
  return unit.hq < 1 && unit.x >= 1 && gAIUnitTable[id].attack >= kLeastSpreadingStrength;
}

// The own units spread with the allowance they have left, the enemy's with their whole allowance, and weaker
// allowances first, since each spread is held back by the influence already there.
std::vector<UnitId> SpreadingOrder(Side side, int front, Side which) {
  const Side enemy = OtherSide(side);
  const UnitId frontHq = front > 0 ? gFrontRecords[front].hq : 0;
  std::vector<std::pair<int, UnitId>> spreaders;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!Spreads(unit, id)) continue;
    int allowance = 0;
    if (unit.player == enemy && (which == kBothSides || which == enemy)) {
      allowance = unit.move;
    } else if (unit.player == side && (which == kBothSides || which == side) &&
               (front == 0 || ArmyHQOfUnit(id) == frontHq)) {
      allowance = unit.cur;
    }
    if (allowance >= kLowestAllowance && allowance <= kHighestAllowance) spreaders.emplace_back(allowance, id);
  }
  std::stable_sort(spreaders.begin(), spreaders.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<UnitId> order;
  order.reserve(spreaders.size());
  for (const auto& [allowance, id] : spreaders) order.push_back(id);
  return order;
}

// Where only one side has spread, the other is shown by what actually stands there.
void FillOppositeLayerWithStrength(Side which) {
  const Side other = OtherSide(which);
  const MapLimits& limits = gGame.mapLimits;
  for (int x = limits.west; x < std::min<int>(limits.east, kMapColumns); ++x) {
    for (int y = limits.north; y < std::min<int>(limits.south, kMapRows); ++y) {
      const Hex hex{x, y};
      if (Layer(hex, which) != 0) Layer(hex, other) = static_cast<std::uint16_t>(HexAreaStrength(hex) * 100);
    }
  }
}

// Adds one unit's influence to its owner's layer; `factor` multiplies the amounts. The grids must hold nothing but
// what the last spread wrote, and `zones` must be those of the units where they stand.
void SpreadUnitInfluence(UnitId id, int factor, const ExertedZones& zones) {
  ForgetLastSpread();
  const unit_s& unit = gUnits[id];
  const Thresholds thresholds = ThresholdsOf(unit);
  const bool toMove = unit.player == gGame.side;
  const int allowance = toMove ? unit.cur : unit.move;
  if (allowance < thresholds.reach || !gAIPathGrid.contains(unit.hex())) return;

  const int terrainClass = toMove ? 0 : TerrainClassOf(unit.hex());
  const std::int64_t value = gAIUnitTable[id].byTerrainClass[terrainClass];
  const Spreader spreader{.id = id,
                          .unit = unit,
                          .owner = unit.player,
                          .enemy = OtherSide(unit.player),
                          .thresholds = thresholds,
                          .allowance = allowance,
                          .factor = factor,
                          .zones = &zones,
                          .moveClass = UnitMoveClass(id),
                          .source = unit.cur >= thresholds.reach ? value * factor : 0,
                          .engineers = EngineerValue(id)};
  AddToLayer(unit.hex(), unit.player, spreader.source);
  spreader.Spread();
}

}  // namespace

void BuildInfluenceMaps(Side side, int front, Side which) {
  gAIInfluence.clear();
  const int factor = gAIInfluenceMode > 9 ? 1 : std::min(gAIPosture / 3 + 1, 4);
  ForgetAllSpreads();
  // No unit moves while the maps are built, so the zones of control are worked out once.
  const ExertedZones zones;
  for (UnitId id : SpreadingOrder(side, front, which)) SpreadUnitInfluence(id, factor, zones);
  if (which == kSideAxis || which == kSideSoviet) FillOppositeLayerWithStrength(which);
}

void RefreshAIStrengthAndInfluence(Side side, int front, Side which) {
  ComputeAIUnitStrengths();
  BuildInfluenceMaps(side, front, which);
}

}  // namespace qv
