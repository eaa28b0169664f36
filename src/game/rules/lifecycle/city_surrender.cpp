// The fate of the units that were assigned to a city when it fell.

#include "engine/random.h"
#include "game/combat/record/losses.h"
#include "game/data/city.h"
#include "game/data/toe.h"
#include "game/log/messages.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/lifecycle/eviction.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/supply_network.h"
#include "game/rules/supply/supply_trace.h"
#include "game/turn/freight/depot_network.h"

namespace qv {
namespace {

// Trace values, in thousandths of a move point.
constexpr int kLastTraceOnRail = 999;
constexpr int kLastTraceNearRail = 9999;

// oblist_s::mtzType
constexpr int kMobilityLow = 1;
constexpr int kMobilityFull = 4;

// A hex that the trace has not reached fails, whatever value is stored for it.
bool IsTracedWithin(Hex hex, int limit) { return IsHexTraced(hex) && gSupplyTrace[hex] <= limit; }

bool Chance(int percent) { return RandomBelow(100) < percent; }

// Engineers, construction units and units of full mobility get away without a roll when the city
// or a neighbour is traced on rail. Others, and quick units that miss that test, need the city
// itself traced to at most 9999 and a mobility of 1 to 3. With the city at 5000 and no rail beside
// it, mobility 4 fails, mobility 2 has a 66 percent chance and mobility 1 has 15.
bool GetsAway(const unit_s& unit, Hex city) {
  const oblist_s& toe = ToeOf(unit);
  const bool quick = toe.type == kToeTypeEngineer || toe.type == kToeTypeConstruction || toe.mtzType == kMobilityFull;
  if (quick && IsHexOrNeighbourTraced(city, unit.player)) return true;
  if (toe.mtzType < kMobilityLow || toe.mtzType >= kMobilityFull || !IsTracedWithin(city, kLastTraceNearRail))
    return false;
  return Chance(toe.mtzType == kMobilityLow ? 15 : 66);
}

// The two chances are separate draws, so where both conditions hold the men slip away in 75 + 25 *
// 25 / 100, or about 81 percent of cases.
bool MenSlipAway(Side side, Hex city) {
  return (IsHexOrNeighbourTraced(city, side) && Chance(75)) || (IsTracedWithin(city, kLastTraceNearRail) && Chance(25));
}

// The men go back to the pool without their equipment.
void AbandonEquipment(UnitId id) {
  const unit_s& unit = gUnits[id];
  for (int line = 0; line < kElementSlots; ++line) {
    const elementSlot_s& slot = unit.sqd[line];
    // One draw decides for the whole line, so its undamaged elements are abandoned together or not
    // at all.
    if (slot.num < 1 || !Chance(90)) continue;
    for (int i = 0; i < slot.num; ++i)
      RecordElementLoss(id, line, slot.u, unit.player, Casualty::Killed, /*countMen=*/false);
  }
}

void Surrender(UnitId id, Hex city) {
  unit_s& unit = gUnits[id];
  // This has to precede EliminateUnit, which empties the element lines that are read here.
  if (MenSlipAway(unit.player, city)) AbandonEquipment(id);
  ShowTimedMessage(u"%s %s surrenders !!!", unit.name, ToeOf(unit).suffix);
  SetUnitHq(id, 0);
  unit.atCity = 0;
  EliminateUnit(id, /*rebuild=*/true);
}

}  // namespace

// The hex itself needs only the trace, but a neighbour must also be land held by the side. The map
// check comes first, so an edge that leads off the map is not looked up any further.
bool IsHexOrNeighbourTraced(Hex hex, Side side) {
  return IsTracedWithin(hex, kLastTraceOnRail) || AnyHexside(hex, [side](const Hexside& edge) {
           return IsHexOnMap(edge.to) && HexController(edge.to) == side && !HexIsWater(edge.to) &&
                  IsTracedWithin(edge.to, kLastTraceOnRail);
         });
}

void SurrenderUnitsAtCity(CityId city) {
  // Units assigned to no city would otherwise match a city of 0.
  if (city < 1) return;
  // The tests below read the supply trace, so pending floods have to finish first.
  WaitForPendingFloods();
  const CityId depot = FindSupplyDepotForUnit(city, 0, 0);
  const Hex hex = CityHex(city);
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.atCity != city || unit.type < 1 || unit.delay > 0 || unit.hq == kHqAirBase) continue;
    // Units on the map and HQs are reassigned to the depot without a roll; only off-map combat
    // units can be caught in the city.
    if (unit.x > 0 || unit.hq > kHqNone || GetsAway(unit, hex)) {
      unit.atCity = depot;
    } else {
      Surrender(id, hex);
    }
  }
}

}  // namespace qv
