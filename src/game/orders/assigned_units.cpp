/*
 * Gathers what stands under a unit, inside it or within its reach, and totals the stocks of a
 * formation. CollectAssignments picks one way of gathering from the unit's kind, while the lists
 * of support units, of a fort's units and the stock percentages are separate queries. Not all of
 * this is read-only: the air supply search overwrites the shared record at kSupplyPseudoUnit, and
 * the stock sum writes zero over negative stocks.
 */
#include "game/orders/assigned_units.h"

#include <algorithm>
#include <utility>

#include "game/air/air_base.h"
#include "game/data/air_group.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/orders/unit_relations.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/path_search.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kAirSupplyPathBudget = 100;
constexpr int kProbeMorale = 99;
constexpr int kStockLevels = 3;

// Air bases under the HQ are passed over, so a count taken from the size of this list leaves them
// out too.
std::vector<UnitId> Subordinates(UnitId hq) {
  std::vector<UnitId> units;
  for (UnitId id : UnitsUnder(hq)) {
    const unit_s& unit = gUnits[id];
    if (id != hq && unit.type > 0 && unit.delay < 1 && unit.hq != kHqAirBase && IsUnitOnMap(id)) units.push_back(id);
  }
  return units;
}

// Stands in for the base's trucks in the path searches.
void PlaceProbe(const unit_s& base) {
  // The record is shared and keeps what was last put into it, so it must be set for a base before
  // any path search from that base.
  unit_s& probe = gUnits[kSupplyPseudoUnit];
  probe.x = base.x;
  probe.y = base.y;
  probe.player = base.player;
  probe.hq = kHqCorps;
  probe.morale = kProbeMorale;
  probe.motorized = kMotorizedPermanent;
}

// PlaceProbe must have run for this base. The cheap tests stand first, so that the path search
// runs only for units within the base's range.
bool IsReachedByAirSupply(UnitId baseId, UnitId id) {
  const unit_s& base = gUnits[baseId];
  const unit_s& unit = gUnits.get(id);
  return unit.x > 0 && (unit.inSupply == 0 || unit.inSupply == kSuppliedOffNetwork) &&
         DistanceUnitToUnit(baseId, id) <= base.airSupplyRg &&
         FindMovePath(kSupplyPseudoUnit, kAirSupplyPathBudget, base.hex(), unit.hex(), nullptr,
                      kMovePathOwnGroundQuick) >= 0;
}

std::vector<UnitId> AirSuppliedUnits(UnitId base) {
  PlaceProbe(gUnits[base]);
  std::vector<UnitId> units;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.type < 1 || unit.player != gUnits[base].player) continue;
    // A unit off the map has no hex to measure to, so for a support unit the holder in hhq is
    // tested in its place. Units on the map that are themselves HQs or air bases do not qualify.
    const bool reached = unit.x > 0 ? unit.hq <= kHqNone && IsUnitOnMap(id) && IsReachedByAirSupply(base, id)
                                    : IsSupportUnit(id) && IsReachedByAirSupply(base, unit.hhq);
    if (reached) units.push_back(id);
  }
  return units;
}

void CollectAirGroups(UnitId base, Assignments& assigned) {
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.delay > 0 || group.airType < 1 || group.player != gUnits[base].player) continue;
    // The destination is tested first, so a group both based here and bound for here is listed
    // once, as arriving.
    if (group.transferTo == base) {
      assigned.arrivingGroups.push_back(id);
    } else if (group.base == base) {
      assigned.groups.push_back(id);
    }
  }
}

bool HasListedType(UnitId id) { return ToeOf(id).type > kToeTypeNone && ToeOf(id).type < kToeTypeCount; }

struct StockSum {
  std::int64_t heldTons = 0;
  std::int64_t neededTons = 0;

  // Clamps the unit's own field through the reference. Each stock is cut to whole tons before it
  // is summed, so many holdings of less than a ton add up to nothing.
  void Add(std::int32_t& held, int needed) {
    held = std::max(held, 0);
    heldTons += held / kPoundsPerTon;
    neededTons += needed / kPoundsPerTon;
  }
  // Not capped at 100. With no need at all the divisor is 1, so 5 tons held against none needed
  // give 500.
  int Percent() const { return static_cast<int>(100 * heldTons / std::max<std::int64_t>(neededTons, 1)); }
};

// Each unit has one higher HQ, so a unit is met twice only along a loop of command back through the formation's
// own HQ; the walk never enters that HQ again.
void SumStocks(UnitId top, UnitId hq, int levels, StockSum& supplies, StockSum& fuel) {
  for (UnitId id : UnitsUnder(hq)) {
    if (id == top) continue;
    unit_s& unit = gUnits[id];
    if (unit.delay < 1 && !IsHqLevel(unit.hq)) {
      supplies.Add(unit.sup, unit.sNeed);
      supplies.Add(unit.ammo, unit.aNeed);
      fuel.Add(unit.fuel, unit.fNeed);
    }
    // Goes down whatever the test above said: an HQ or a delayed unit adds no stocks of its own,
    // but the units under it still count. From 3 the calls run with 3, 2 and 1 levels and end
    // there.
    if (levels > 1) SumStocks(top, id, levels - 1, supplies, fuel);
  }
}

}  // namespace

Assignments CollectAssignments(UnitId id) {
  const int kind = gUnits[id].hq;
  Assignments assigned;
  if (IsHqLevel(kind) || kind == kHqNavalTaskForce) {
    assigned.units = Subordinates(id);
  } else if (kind == kHqAirBase && AirBaseCanAirSupply(id)) {
    assigned.units = AirSuppliedUnits(id);
  } else if (kind == kHqAirBase) {
    CollectAirGroups(id, assigned);
  }
  // Arriving groups are not part of the count.
  assigned.count = CanHaveAttachedUnits(id) ? CountSupportUnitsOfHq(id, true)
                                            : static_cast<int>(assigned.units.size() + assigned.groups.size());
  return assigned;
}

std::vector<UnitId> AttachedSupportUnits(UnitId holder) {
  std::vector<UnitId> units;
  for (UnitId id : UnitsUnder(holder)) {
    const unit_s& unit = gUnits[id];
    if (unit.x < 1 && unit.atCity < 1 && unit.delay < 1 && HasListedType(id)) units.push_back(id);
  }
  std::ranges::stable_sort(units, {}, UnitObType);
  return units;
}

std::vector<UnitId> UnitsInFort(UnitId fort) {
  std::vector<UnitId> units;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].attachedToFort == fort && HasListedType(id) && IsUnitOnMap(id)) units.push_back(id);
  }
  // False sorts before true, so units whose hq is above kHqNone come first, and the type decides
  // only within each of the two parts.
  std::ranges::stable_sort(units, {}, [](UnitId id) { return std::pair(gUnits[id].hq <= kHqNone, UnitObType(id)); });
  return units;
}

FormationStocks FormationStockPercents(UnitId hq) {
  StockSum supplies;
  StockSum fuel;
  SumStocks(hq, hq, kStockLevels, supplies, fuel);
  return {supplies.Percent(), fuel.Percent()};
}

}  // namespace qv
