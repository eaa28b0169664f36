/*
 * Books losses under the running phase and adds them up again for queries. CurrentStatSlot turns
 * the side and map mode in gGame into a slot, so both must already be set when AddStatCounter or
 * ClearTurnStatistics is called. SideTableOf picks the same per-side table for writing in
 * AddStatCounter and reading in GetStatCounter. Elements and aircraft are booked by id instead,
 * and GetLossTotal finds an element's side through its nation.
 */
#include "game/data/stat_counters.h"

#include "game/data/game_record.h"
#include "game/rules/hex/sides.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {

StatCounters gStatCounters;

namespace {

constexpr int kPhasesPerSide = 3;

// Null for a kind that is not kept by side.
StatCounters::SideTable* SideTableOf(StatKind kind) {
  // Each of these arrays starts at its own first kind, so contains() matches codes 1 to 3, 6 to 9
  // and 11 to 18 in turn. ElementsLost (4) and AircraftLost (10) match none and give null.
  const int code = static_cast<int>(kind);
  if (gStatCounters.men.contains(code)) return &gStatCounters.men[code];
  if (gStatCounters.aircraftLostByCause.contains(code)) return &gStatCounters.aircraftLostByCause[code];
  if (gStatCounters.trucks.contains(code)) return &gStatCounters.trucks[code];
  return kind == StatKind::PilotsKilled ? &gStatCounters.pilotsKilled : nullptr;
}

bool IsMenKind(StatKind kind) { return kind >= StatKind::MenKilled && kind <= StatKind::MenDisabled; }

// Relies on codes 11 to 14 being contiguous; TrucksCaptured (17) and TrucksDestroyed (18) stay
// out.
bool IsTruckLoss(StatKind kind) {
  return kind >= StatKind::TrucksLostInEnemyTurn && kind <= StatKind::TrucksLostInOwnTurn;
}

template <int Columns>
int SumColumn(const StatCounters::BySlot<Columns>& table, int column, int slot) {
  // AddStatCounter never writes row 0, which frees slot 0 to mean the sum of rows 1 to 6. Through
  // get(), a slot or column out of range counts as 0.
  if (slot > kAllStatSlots) return table.get(slot).get(column);
  int sum = 0;
  for (int phase = 1; phase < kStatSlots; ++phase) sum += table[phase].get(column);
  return sum;
}

bool CountsAs(LossTotalKind kind, ElementId element) {
  const int category = GroundElementCategory(element);
  if (kind == LossTotalKind::Guns) return category == kCategoryArtillery;
  return kind == LossTotalKind::Afv && (category == kCategorySpArtillery || category == kCategoryAfv);
}

}  // namespace

int CurrentStatSlot() {
  // In the Soviet turn the first slot is 1 + 3 = 4, so its air phase gives 5.
  const int first = gGame.side == kSideAxis ? 1 : 1 + kPhasesPerSide;
  switch (gGame.mapMode) {
    case MapMode::Logistics: return first;
    case MapMode::AirPlanning:
    case MapMode::AirExecution: return first + 1;
    default: return first + 2;
  }
}

void AddStatCounter(StatKind kind, int element, int amount, Side side) {
  const int slot = CurrentStatSlot();
  if (kind == StatKind::ElementsLost) {
    if (gGroundElements[element].type != kClassTruck) gStatCounters.elementsLost[slot][element] += amount;
  } else if (kind == StatKind::AircraftLost) {
    gStatCounters.aircraftLost[slot][element] += amount;
  } else if (StatCounters::SideTable* table = SideTableOf(kind)) {
    (*table)[slot][side] += amount;
  }

  if (IsMenKind(kind)) gStatCounters.menTotal[slot][side] += amount;
  if (IsTruckLoss(kind)) {
    ++gGame.elementLosses.turn[side][element];
    ++gGame.elementLosses.total[side][element];
  }
}

int GetStatCounter(StatKind kind, Side side, int slot) {
  const StatCounters::SideTable* table = SideTableOf(kind);
  return table ? SumColumn(*table, side, slot) : 0;
}

int GetLossTotal(LossTotalKind kind, Side side, int slot) {
  int total = 0;
  if (kind == LossTotalKind::Men) {
    for (const StatCounters::SideTable& table : gStatCounters.men) total += SumColumn(table, side, slot);
    return total;
  }
  for (ElementId element : ElementIds()) {
    const int lost = SumColumn(gStatCounters.elementsLost, element, slot);
    if (lost != 0 && NationSide(gGroundElements[element].nat) == side && CountsAs(kind, element)) total += lost;
  }
  return total;
}

void ClearTurnStatistics() {
  // Air planning and air execution share a slot, so a call during execution also wipes what
  // planning booked. The counts in gGame.elementLosses are left alone.
  const int slot = CurrentStatSlot();
  gStatCounters.menTotal[slot].clear();
  gStatCounters.elementsLost[slot].clear();
  gStatCounters.pilotsKilled[slot].clear();
  gStatCounters.aircraftLost[slot].clear();
  for (StatCounters::SideTable& table : gStatCounters.men) table[slot].clear();
  for (StatCounters::SideTable& table : gStatCounters.aircraftLostByCause) table[slot].clear();
  for (StatCounters::SideTable& table : gStatCounters.trucks) table[slot].clear();
}

}  // namespace qv
