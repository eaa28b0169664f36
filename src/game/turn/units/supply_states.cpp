/*
 * Sets the units' inSupply from the supply trace, where 0 means none and larger values a longer
 * way. Both refresh functions wait for pending floods, then use the trace of the unit's hex or,
 * for mountain infantry in mountains, compare truck and mule. Without a retrace, units on the
 * plain trace are only marked as having lost or found a path.
 */
#include "game/turn/units/supply_states.h"

#include <optional>

#include "engine/saturate.h"
#include "engine/scoped_value.h"
#include "game/data/toe.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/path_search.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kMuleTrackBudget = 300;

// Mountain troops are supplied on foot from their HQ, where the trucks of the trace make slow going.
bool UsesMuleTrack(const unit_s& unit) {
  return unit.x > 0 && ToeOf(unit).type == kToeTypeMountainInfantry && HexTerrain(unit.hex()) == kTerrainMountain &&
         gSupplyTrace.get(unit.hex()) >= kTracePerMovePoint && unit.inSupply != kSuppliedOffNetwork;
}

// In move points; below 1 when there is no way.
int MuleTrackCost(Hex from, const unit_s& unit) {
  if (from.x < 1) return kNoPath;
  unit_s& probe = gUnits[kSupplyPseudoUnit];
  // The pseudo unit borrows the real one's place for the search, and ScopedValue puts its own back
  // on return. The other fields are set on each call.
  const ScopedValue column(probe.x, unit.x);
  const ScopedValue row(probe.y, unit.y);
  probe.hq = kHqCorps;
  probe.morale = 99;
  probe.motorized = kMotorizedNone;
  probe.player = unit.player;
  return FindMovePath(kSupplyPseudoUnit, kMuleTrackBudget, from, unit.hex(), nullptr, kMovePathCostOnly);
}

// Nothing when neither mules nor trucks get through.
std::optional<std::uint8_t> MountainSupplyState(const unit_s& unit) {
  const Hex hqHex = gUnits.get(unit.hhq).hex();
  const int trackCost = MuleTrackCost(hqHex, unit);
  const int byTruck = gSupplyTrace[unit.hex()] / kTracePerMovePoint;
  // A track of 6 from an HQ that lies 4 from its source makes 10, which beats 15 by truck and
  // gives state 11.
  const int byMule = trackCost + gSupplyTrace.get(hqHex) / kTracePerMovePoint;
  if (trackCost > 0 && byMule < byTruck) return Saturate<std::uint8_t>(byMule + 1);
  if (byTruck < kLongestNetworkSupply) return byTruck + 1;
  // The trucks have too far to go and the mules no shorter way, yet there is one, so the state
  // stops at the longest network value.
  if (trackCost > 0) return kLongestNetworkSupply;
  return std::nullopt;
}

void TakeStateFromTrace(unit_s& unit, Hex hex, bool isPriced) {
  const int trace = gSupplyTrace.get(hex);
  if (trace < 1) {
    if (unit.inSupply != kSuppliedOffNetwork) unit.inSupply = 0;
  } else if (isPriced) {
    unit.inSupply = SupplyStateOfTrace(trace);
  } else if (unit.inSupply == 0) {
    unit.inSupply = kSuppliedOffNetwork;
  }
}

}  // namespace

void RefreshUnitHexStates(Side side, bool retrace) {
  WaitForPendingFloods();
  if (retrace) TraceSupplyNetwork();
  for (UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != side || !IsHexOnMap(GetUnitHex(id))) continue;
    if (UsesMuleTrack(unit)) {
      unit.inSupply = MountainSupplyState(unit).value_or(0);
    } else {
      TakeStateFromTrace(unit, GetUnitHex(id), retrace);
    }
  }
}

void RefreshMovedUnitSupplyStates(Side side) {
  WaitForPendingFloods();
  for (UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != side || unit.x < 1) continue;
    if (UsesMuleTrack(unit)) {
      // With no way through, the old state stays, where RefreshUnitHexStates would set 0.
      unit.inSupply = MountainSupplyState(unit).value_or(unit.inSupply);
    } else {
      TakeStateFromTrace(unit, unit.hex(), /*isPriced=*/true);
    }
  }
}

// The added 1 keeps a traced hex apart from 0: a trace shorter than one move point still gives 1.
std::uint8_t SupplyStateOfTrace(int trace) { return Saturate<std::uint8_t>(trace / kTracePerMovePoint + 1); }

}  // namespace qv
