// The repair of rail lines.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/best_first_search.h"
#include "game/rules/supply/supply_network.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_chain.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/freight/location_list.h"
#include "game/turn/freight/repair/work_parties.h"
#include "game/turn/freight/repairs.h"

namespace qv {
namespace {

// Sends a side's construction units to damaged rail hexes and lowers the damage by the work they
// do. RailRepair lists the damaged hexes at the edge of the network once, then offers them to
// RepairRailHex in up to two rounds. Each RepairRailHex call builds a new RailGangs from the
// global unit table, so a unit that worked in an earlier call drops out because its moved count is
// above zero. UnitRingDistance stands apart from this flow and prices a repair by a unit in its
// own hex.
constexpr int kFreshlyRepaired = 1;
constexpr int kWreckedRail = 100;
constexpr int kSafeDistance = 4;
constexpr int kRailSourceSteps = 4;
constexpr int kPointsPerSavedMove = 500;
constexpr int kSlowestRepairCost = 4;

bool HasRailOf(Hex hex, Side side) { return gHexes.get(hex).rail.get(side) != 0; }
int RailDamage(Hex hex) { return gHexes.get(hex).railDamage; }

// A construction HQ repairs the lines around it by itself.
bool IsNearConstructionHq(Hex centre, Side side) {
  const auto holdsOne = [side](Hex hex) {
    return AnyUnitInHex(hex,
                        [side](UnitId id) { return gUnits[id].hq == kHqConstruction && gUnits[id].player == side; });
  };
  // Two steps out from the centre also lead back to it and to its neighbours, so the nested search
  // covers the hexes up to two away and the centre itself.
  return AnyHexside(centre, [&](const Hexside& near) {
    return AnyHexside(near.to, [&](const Hexside& far) { return holdsOne(far.to); });
  });
}

bool IsOpenForWork(Hex hex, Side side) {
  if (!IsHexOnMap(hex) || (HexController(hex) == kSideSoviet && IsExposedToInvasion(hex))) return false;
  return !HexInEnemyZoc(hex, side) && !IsNearConstructionHq(hex, side);
}

// The side's rail construction units that have not yet worked this turn.
class RailGangs {
 public:
  explicit RailGangs(Side side) : side_(side) {
    for (UnitId id : CountedUnitIds()) {
      const unit_s& unit = gUnits[id];
      if (unit.player != side || unit.type < 1 || unit.hq >= kHqHighCommand || unit.delay > 0 || unit.moved > 0)
        continue;
      // Units stationed in a city are taken only for a side that the computer runs; a player's
      // stay where they are.
      if ((unit.atCity < 1 || gGame.IsComputerRun(side)) && IsConstructionUnit(id)) idle_.push_back(id);
    }
  }

  bool AnyIdle() const { return !idle_.empty(); }

  // True when any went to work.
  bool Repair(Hex hex) {
    if (!AnyIdle() || !IsOpenForWork(hex, side_)) return false;
    const int damage = RailDamage(hex);
    // The count is tested before each unit is sent, so a limit of 2 lets a third unit join. With a
    // temporary port the limit is 0, and a unit goes only to a hex that holds none of the side's.
    const int mostUnits = gCities.get(HexCityId(hex)).temporaryPort != 0 ? 0 : kMostUnitsAtWorkSite;
    bool worked = false;
    int done = 0;
    while (done < damage && ListSideUnitsInHex(hex, side_) <= mostUnits) {
      const UnitId id = SendTo({hex, side_, damage >= kLargeJob});
      if (id == 0) break;
      worked = true;
      done += RailRepairValue(id) / WorkSlowdown(hex);
    }
    // Damage never falls below kFreshlyRepaired: 30 damage and 45 work leave 1, while 50 damage
    // and 20 work leave 30. Undamaged rail never gets here, since the loop above does not run for
    // it.
    if (worked) gHexes[hex].railDamage = static_cast<std::uint8_t>(std::max(damage - done, kFreshlyRepaired));
    return worked;
  }

 private:
  UnitId SendTo(const WorkSite& site) {
    std::vector<UnitId> free = idle_;
    // Units off the map can go to any site, but one already on the map can only work in the hex
    // where it stands.
    std::erase_if(free, [&](UnitId id) { return gUnits[id].x >= 1 && gUnits[id].hex() != site.hex; });
    const UnitId id = ChooseWorkParty(site, free);
    if (id == 0) return 0;
    unit_s& unit = gUnits[id];
    unit.atCity = 0;
    // The position has to be set before StartWork, which rebuilds the hex stacks and looks for a
    // depot for the unit.
    unit.x = site.hex.x;
    unit.y = site.hex.y;
    if (!StartWork(id)) return 0;
    ++unit.moved;
    // Without this the loop in Repair could pick the same unit again for the same hex.
    std::erase(idle_, id);
    return id;
  }

  Side side_;
  std::vector<UnitId> idle_;
};

// The side's damaged rail next to its network, column by column.
std::vector<Hex> ListRailheads(Side side) {
  std::vector<Hex> railheads;
  for (int x : IdRange(1, kMapColumns)) {
    for (int y : IdRange(0, kMapRows)) {
      const Hex hex{x, y};
      if (RailDamage(hex) < kRailOutOfUse || !HasRailOf(hex, side) || HexController(hex) != side) continue;
      if (IsHexTraced(hex) && IsNextToTracedFriendlyHex(hex, side)) railheads.push_back(hex);
    }
  }
  return railheads;
}

bool IsSafeEndOfLine(Hex hex, Side side) {
  if (HexInEnemyZoc(hex, side) || DistanceToNearestEnemy(hex, side, kSafeDistance) < kSafeDistance) return false;
  const Hex working = FindNearestNetworkRailHex(side, hex, kRailSourceSteps);
  // A negative x means that no network rail was found. Otherwise the working rail must be in this
  // hex or next to it.
  return working.x >= 0 && MapHexSteps(hex, working) <= 1;
}

void RepairEasiestFirst(std::vector<Hex> hexes, Side side) {
  // The hexes come by value, so the caller's list keeps its column order. Equal damage also keeps
  // that order.
  std::ranges::stable_sort(hexes, {}, RailDamage);
  for (Hex hex : hexes) {
    if (RailDamage(hex) <= kWreckedRail && IsSafeEndOfLine(hex, side)) RepairRailHex(hex, side);
  }
}

bool CanBringUpRails(Hex hex, Side side) {
  const city_s& city = gCities.get(HexCityId(hex));
  const bool byShip = HexCityId(hex) > 0 && (city.depot >= kDepotImportPort || city.portValue > 0);
  // A port only helps while the supply trace to the hex is below kTracePerMovePoint; failing that,
  // a neighbour with working rail of the side is needed.
  if (byShip && gSupplyTrace.get(hex) < kTracePerMovePoint) return true;
  return AnyHexside(
      hex, [side](const Hexside& edge) { return HasRailOf(edge.to, side) && RailDamage(edge.to) < kRailOutOfUse; });
}

}  // namespace

bool IsExposedToInvasion(Hex hex) {
  // The danger zone shrinks by one hex each turn. On turn 3 it is 13, so an enemy 12 hexes away
  // exposes the hex and one 13 away does not.
  const int safeDistance = 16 - gGame.turn;
  return DateIsBefore(1941, 10, 1) && DistanceToNearestEnemy(hex, kSideSoviet, safeDistance) < safeDistance;
}

bool IsNextToTracedFriendlyHex(Hex hex, Side side) {
  return AnyHexside(hex, [side](const Hexside& edge) {
    return IsOnRailNetwork(edge.to) && HexController(edge.to) == side && IsHexOnMap(edge.to) && !HexIsWater(edge.to) &&
           HexTerrain(edge.to) != kTerrainImpassable && IsCrossable(edge);
  });
}

bool RepairRailHex(Hex hex, Side side) { return RailGangs(side).Repair(hex); }

void RailRepair(Side side) {
  if (!RailGangs(side).AnyIdle()) return;
  const LocationList locations;
  // The list is made once, so hexes that border the network only because of repairs made in this
  // call are not added.
  const std::vector<Hex> railheads = ListRailheads(side);
  const bool firstSummer = DateIsBefore(1941, 12, 1);
  for (bool doubleTrackOnly : {true, false}) {
    std::vector<Hex> hexes = railheads;
    // The first round keeps only hexes that pass HexRailUsable. The second takes the rest too, and
    // drops those that the first round brought below kRailOutOfUse.
    std::erase_if(hexes,
                  [=](Hex hex) { return RailDamage(hex) < kRailOutOfUse || (doubleTrackOnly && !HexRailUsable(hex)); });
    if (side != kSideAxis || !firstSummer) RepairEasiestFirst(hexes, side);
    // This returns during the first round, so before December 1941 the Soviet side gets only the
    // easiest-first pass, over hexes that pass HexRailUsable.
    if (side == kSideSoviet && firstSummer) return;
    for (Hex hex : hexes) {
      // The easiest-first pass may already have repaired this hex, so its damage is read again.
      if (RailDamage(hex) >= kRailOutOfUse) RepairRailHex(hex, side);
    }
  }
}

int UnitRingDistance(UnitId unit) {
  const Hex hex = GetUnitHex(unit);
  if (!HasRailOf(hex, gGame.side) || RailDamage(hex) < kRailOutOfUse) return kCannotRepairRail;
  const int strength = HqRailRepairPoints(unit) / kPointsPerSavedMove;
  if (strength < 1 || !CanBringUpRails(hex, gGame.side)) return kCannotRepairRail;
  // Each full 500 points saves a move point: 1200 points give strength 2 and a cost of 3. Strength
  // 4 or more costs 1, and fewer than 500 points cannot repair at all.
  return std::max(kSlowestRepairCost + 1 - strength, 1);
}

}  // namespace qv
