/*
 * Adds up losses from gStatCounters over the phases that PhasesOf gives for a slot. Aircraft and
 * most elements come from tables by phase and item, through SumLosses; trucks have counters of
 * their own for each side and cause.
 */
#include "game/rules/city/loss_totals.h"

#include <algorithm>

#include "game/data/stat_counters.h"
#include "game/rules/hex/sides.h"

namespace qv {
namespace {

constexpr StatKind kTruckLosses[] = {StatKind::TrucksLostInEnemyTurn, StatKind::TrucksLostToCapture,
                                     StatKind::TrucksLostInLogistics, StatKind::TrucksLostInOwnTurn};

// A slot out of range gives an empty range, so its losses come to 0 and no table is read.
IdRange PhasesOf(int slot) {
  constexpr IdRange kAllPhases(1, kStatSlots);
  if (slot == kAllStatSlots) return kAllPhases;
  return kAllPhases.contains(slot) ? IdRange(slot, slot + 1) : IdRange(0, 0);
}

template <int Columns>
int SumLosses(const StatCounters::BySlot<Columns>& table, int item, int slot) {
  int lost = 0;
  // A negative counter counts as 0 and cannot reduce the other phases.
  for (int phase : PhasesOf(slot)) lost += std::max(table[phase].get(item), 0);
  return lost;
}

}  // namespace

int AircraftLosses(AircraftId aircraft, int slot) { return SumLosses(gStatCounters.aircraftLost, aircraft, slot); }

int AircraftTypeLosses(int aircraftType, Side side, int slot) {
  int lost = 0;
  for (AircraftId id : AircraftIds()) {
    if (gAircraft[id].type == aircraftType && NationSide(gAircraft[id].nat) == side) lost += AircraftLosses(id, slot);
  }
  return lost;
}

int GroundElementLosses(ElementId element, Side side, int slot) {
  // This table has no split by side, so `side` is ignored except for trucks, whose four causes are
  // summed below.
  if (gGroundElements.get(element).type != kClassTruck) return SumLosses(gStatCounters.elementsLost, element, slot);
  int lost = 0;
  for (int phase : PhasesOf(slot)) {
    for (StatKind kind : kTruckLosses) lost += GetStatCounter(kind, side, phase);
  }
  return lost;
}

}  // namespace qv
