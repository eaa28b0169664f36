/*
 * Tallies for each side how many of each element can fire, and remembers the ammunition that units
 * started the battle with. BuildBattleFireCounts refills the tally from the battle lists, and
 * losses are then taken off through Lower. The tally and the ammunition go by position in those
 * lists, so the lists must keep their order during a battle. RestoreBattleAmmo reads the starting
 * figures, so it must run before ClearBattleFireState wipes them. Without that wipe the next
 * battle would inherit them.
 */
#include "game/combat/fire/fire_counts.h"

#include <algorithm>

#include "engine/saturate.h"
#include "game/combat/fire/barrage.h"
#include "game/combat/fire/battlefield.h"
#include "game/combat/fire/fire_rounds.h"
#include "game/data/city.h"
#include "game/data/unit.h"
#include "game/turn/supply/supply_draws.h"

namespace qv {

constinit FireCounts gBattleFireCounts{};

namespace {

// By position in a battle list.
using AmmoByPosition = Array<int, hexUnitList_s::kCapacity>;

struct {
  AmmoByPosition attackers;
  AmmoByPosition defenders;
} gBattleStartAmmo;

// A unit keeps at least one part in this many of the ammunition that it started with.
constexpr int kAmmoFloorDivisor = 5;

void CountUnit(UnitId id, Side side, int position, int& startAmmo, bool barrage) {
  const unit_s& unit = gUnits[id];
  // Only the first count with ammunition in hand sets the figure, and it does so before the
  // barrage is paid for. Later rounds leave it alone.
  if (startAmmo < 1) startAmmo = unit.ammo;
  for (const elementSlot_s& slot : unit.sqd) {
    if (slot.u <= 0) continue;
    int count = kFireCountPerElement * slot.num;
    if (barrage && count > 0) count = SpendBarrageAmmo(id, slot.u, count);
    // A slot with only damaged elements still gets its row, with a count of 0. Six ready ones
    // count 12, or less if the unit cannot pay for the barrage.
    if (count + slot.dam > 0) gBattleFireCounts.Add(side, slot.u, position, count);
  }
}

// The fullest of the side's depots from which the listed units last drew; null when there is none.
city_s* FullestDepot(const hexUnitList_s& list, Side owner) {
  city_s* fullest = nullptr;
  for (UnitId id : list.Ids()) {
    const CityId depot = gUnits.get(id).supplyDumpCity;
    if (!CityIds().contains(depot) || gCities[depot].player != owner) continue;
    // On equal freight the depot found first is kept.
    if (fullest == nullptr || gCities[depot].freight > fullest->freight) fullest = &gCities[depot];
  }
  return fullest;
}

void RestoreAmmo(const hexUnitList_s& list, const AmmoByPosition& startAmmo, Side side) {
  std::int64_t restored = 0;
  for (int position : IdRange(0, list.Size())) {
    if (!UnitIds().contains(list.ids[position])) continue;
    unit_s& unit = gUnits[list.ids[position]];
    // A unit that began with 1000 and has 120 left is raised to 200, a fifth of its start.
    const int shortfall = std::max(0, startAmmo[position] / kAmmoFloorDivisor - unit.ammo);
    unit.ammo += shortfall;
    restored += shortfall;
  }
  if (city_s* depot = FullestDepot(list, side)) {
    // The ammunition is given back even if no depot is found or its freight runs out. Part of a
    // ton is not charged.
    depot->freight = std::max(0, depot->freight - Saturate<int>(restored / kPoundsPerTon));
  }
}

}  // namespace

void FireCounts::Add(Side side, ElementId element, int position, int count) {
  if (!IsPlayingSide(side)) return;
  Vector<Row>& rows = rows_[side];
  // Rows stay sorted by element, which this search depends on. A new row shifts those after it, so
  // no reference to a row should be held across a call.
  auto row = std::lower_bound(rows.begin(), rows.end(), element,
                              [](const Row& each, ElementId sought) { return each.element < sought; });
  if (row == rows.end() || row->element != element) row = rows.insert(row, {.element = element});
  row->total += count;
  // The share by position is held to 16 bits while the total is not, so at the limit the two can
  // part.
  if (position >= 0) row->byPosition[position] = Saturate<std::int16_t>(row->byPosition[position] + count);
}

void FireCounts::Lower(UnitId unit, ElementId element, int count) {
  const Side side = gUnits[unit].player;
  Add(side, element, BattleListOf(side).IndexOf(unit), -count);
}

void FireCounts::Clear() {
  for (Vector<Row>& rows : rows_) rows.clear();
}

void BuildBattleFireCounts(bool barrage) {
  gBattleFireCounts.Clear();

  const hexUnitList_s& attackers = gGame.battleAttackers;
  for (int position : IdRange(0, attackers.Size())) {
    const UnitId id = attackers.ids[position];
    // Attackers count only if flagged in the list, whereas defenders all take part.
    if (!UnitIds().contains(id) || !attackers.flags[position]) continue;
    CountUnit(id, gGame.attackSide, position, gBattleStartAmmo.attackers[position], barrage);
  }

  const hexUnitList_s& defenders = gGame.battleDefenders;
  for (int position : IdRange(0, defenders.Size())) {
    const UnitId id = defenders.ids[position];
    if (!UnitIds().contains(id)) continue;
    // The draw comes before the count, so that its ammunition can pay for the barrage and belongs
    // to the starting figure.
    if (barrage && gUnits[id].ammo < gUnits[id].aNeed) DrawSupplyForUnit(id);
    CountUnit(id, gGame.defendSide, position, gBattleStartAmmo.defenders[position], barrage);
  }
}

void ClearBattleFireState() {
  gBattleFireCounts.Clear();
  gBattleStartAmmo = {};
}

void RestoreBattleAmmo() {
  RestoreAmmo(gGame.battleAttackers, gBattleStartAmmo.attackers, gGame.side);
  RestoreAmmo(gGame.battleDefenders, gBattleStartAmmo.defenders, OtherSide(gGame.side));
}

}  // namespace qv
