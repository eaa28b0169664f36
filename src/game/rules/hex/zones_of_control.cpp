#include <algorithm>
#include <cstddef>

#include "game/data/hex_unit_list.h"
#include "game/data/sides.h"
#include "game/rules/hex/enemy_zones.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/lifecycle/eviction.h"
#include "game/rules/move/path_search.h"
#include "game/rules/supply/flood_rules.h"
#include "game/rules/unit/hex_chain.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

// `isManned` tells whether a hex holds a combat unit of the side.
template <class Test>
bool IsInZoneOf(Side side, Hex hex, Test isManned) {
  return isManned(hex) || AnyHexside(hex, [&](const Hexside& edge) {
           return HexController(edge.to) == side && isManned(edge.to) && !HexIsWater(edge.to) && IsHexOnMap(edge.to) &&
                  IsCrossable(edge);
         });
}

// Deep snow carries a zone of control even over an impassable river.
bool LetsZocAcross(const Hexside& edge) {
  return IsCrossable(edge) || GetHexGroundCondition(edge.from) >= kGroundSnow ||
         GetHexGroundCondition(edge.to) >= kGroundSnow;
}

// True when there were units to send away.
bool EvictUnprotectedUnits(Hex hex, Side side) {
  if (ListSideUnitsInHex(hex, side) == 0 || HexHasSideCombatUnit(hex, side)) return false;
  hexUnitList_s units;
  ListSideUnitsInHex(hex, side, &units);
  for (UnitId unit : units.Ids()) EvictUnitFromHex(unit);
  return true;
}

}  // namespace

bool HexInEnemyZoc(Hex hex, Side side) {
  const Side enemy = OtherSide(side);
  return IsInZoneOf(enemy, hex,
                    [enemy](Hex post) { return HexFirstUnit(post) > 0 && HexHasSideCombatUnit(post, enemy); });
}

EnemyZones::EnemyZones(Side side) : enemy_(OtherSide(side)) {
  MapGrid<Cell>& cells = *cells_;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!IsPlayableCell(unit.hex()) || unit.player != enemy_) continue;
    cells[unit.hex()].covered = Answer::Unknown;
    cells[unit.hex()].manned = Answer::Unknown;
    for (const Hexside& edge : Hexsides(unit.hex())) {
      if (cells.contains(edge.to)) cells[edge.to].covered = Answer::Unknown;
    }
  }
}

bool EnemyZones::LookInto(Hex hex) {
  const bool covered = IsInZoneOf(enemy_, hex, [this](Hex post) { return IsManned(post); });
  (*cells_)[hex].covered = covered ? Answer::Yes : Answer::No;
  return covered;
}

bool EnemyZones::IsManned(Hex hex) {
  if (cells_->get(hex).manned == Answer::Unknown) {
    (*cells_)[hex].manned = HexHasSideCombatUnit(hex, enemy_) ? Answer::Yes : Answer::No;
  }
  return cells_->get(hex).manned == Answer::Yes;
}

void RememberedZones::StartAgain(Side side) {
  side_ = side;
  if (cells_.empty()) cells_.resize(MapGrid<int>::size());
  if (++generation_ != 0) return;
  // The counter has come round, so old answers could pass for new ones.
  std::ranges::fill(cells_, Cell{});
  generation_ = 1;
}

bool RememberedZones::Cover(Hex hex) {
  if (!MapGrid<int>::contains(hex)) return HexInEnemyZoc(hex, side_);
  Cell& cell = cells_[static_cast<std::size_t>(hex.x * kMapRows + hex.y)];
  if (cell.generation != generation_) cell = {generation_, HexInEnemyZoc(hex, side_)};
  return cell.covered;
}

ExertedZones::ExertedZones() {
  const IdRange units = CountedUnitIds();
  for (UnitId id : units) {
    FetchAhead(units, id);
    const unit_s& unit = gUnits[id];
    if (IsPlayableCell(unit.hex()) && IsPlayingSide(unit.player)) SpreadFrom(unit.hex(), unit.player);
  }
}

// The stacks lie scattered over the map, and each one's unit and hex records are read from memory. Waiting for them
// one stack after another takes most of the build, so the records of the units a few places ahead, and of the hexes
// they stand on, are asked for early. It only fetches: nothing read or written changes.
void ExertedZones::FetchAhead(const IdRange& units, UnitId id) const {
  // Twice as far ahead only the unit's place and side, so that its place is at hand when it comes near enough for the
  // records around its hex to be fetched.
  if (const UnitId further = id + 2 * kFetchDistance; units.contains(further)) {
    __builtin_prefetch(&gUnits[further].x);
    __builtin_prefetch(&gUnits[further].player);
  }
  const UnitId next = id + kFetchDistance;
  if (!units.contains(next)) return;
  const unit_s& unit = gUnits[next];
  const Hex hex = unit.hex();
  if (!IsInnerHex(hex)) return;
  PrefetchCellsAround(gHexes, hex);
  __builtin_prefetch(&gHexControl[hex]);
  for (std::size_t offset = 0; offset < sizeof(unit.sqd); offset += 64) {
    __builtin_prefetch(reinterpret_cast<const char*>(&unit.sqd) + offset);
  }
  __builtin_prefetch(&unit.loaded);
}

// IsInZoneOf turned round: the hex that the side mans covers itself, and each neighbour that it can reach.
void ExertedZones::SpreadFrom(Hex post, Side side) {
  MapGrid<std::uint8_t>& cells = *cells_;
  const int bit = ZocBit(side);
  if ((cells[post] >> kLookedAtShift & bit) != 0) return;
  cells[post] |= static_cast<std::uint8_t>(bit << kLookedAtShift);
  if (!HexHasSideCombatUnit(post, side)) return;

  cells[post] |= static_cast<std::uint8_t>(bit);
  if (HexController(post) != side || HexIsWater(post) || !IsHexOnMap(post)) return;
  for (const Hexside& edge : Hexsides(post)) {
    if (cells.contains(edge.to) && IsCrossable(edge.Reversed())) cells[edge.to] |= static_cast<std::uint8_t>(bit);
  }
}

bool UpdateHexZoc(Hex hex) {
  if (!HexGridContains(gMapGrid, hex) || HexTerrain(hex) == kTerrainWater) return false;
  hexControl_s& control = gHexControl[hex];
  control.zocBits = 0;
  bool coveredByController = false;
  std::optional<Side> intruder;
  for (const Hexside& edge : Hexsides(hex)) {
    const UnitId unit = FirstCombatUnitInHex(edge.to);
    if (unit == 0 || !LetsZocAcross(edge)) continue;
    const Side side = gUnits[unit].player;
    control.zocBits |= ZocBit(side);
    if (side == control.controller) {
      coveredByController = true;
    } else {
      intruder = side;
    }
  }
  if (coveredByController || intruder) ClearPathCaches();
  return coveredByController && intruder && EvictUnprotectedUnits(hex, *intruder);
}

}  // namespace qv
