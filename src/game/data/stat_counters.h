#pragma once

#include <cstddef>
#include <cstdint>

#include "game/data/aircraft.h"
#include "game/data/ground_element.h"
#include "game/data/ids.h"
#include "game/data/sides.h"
#include "game/data/table.h"

// The losses of the latest turn, split by the phase in which they happened. Slots 1 to 3 are the logistics, air and
// action phases of the Axis turn, 4 to 6 those of the Soviet turn; each is cleared when its phase comes round again.

namespace qv {

constexpr int kStatSlots = 7;
// In a query: the sum over all phases.
constexpr int kAllStatSlots = 0;

enum class StatKind : int {
  MenKilled = 1,
  MenCaptured = 2,
  MenDisabled = 3,
  ElementsLost = 4,  // by element, not by side
  PilotsKilled = 5,
  AircraftLostInCombat = 6,
  AircraftLostToFlak = 7,
  AircraftLostOnGround = 8,
  AircraftLostOperationally = 9,
  AircraftLost = 10,  // by model, not by side
  TrucksLostInEnemyTurn = 11,
  TrucksLostToCapture = 12,
  TrucksLostInLogistics = 13,
  TrucksLostInOwnTurn = 14,
  Spare15 = 15,
  Spare16 = 16,
  TrucksCaptured = 17,
  TrucksDestroyed = 18,
};

enum class LossTotalKind : int { Men = 1, Guns = 2, Afv = 3 };

struct StatCounters {
  template <int Columns>
  using BySlot = Array<Array<int32_t, Columns>, kStatSlots>;
  using SideTable = BySlot<kSideSlots>;

  SideTable menTotal;
  Array<SideTable, 3, static_cast<int>(StatKind::MenKilled)> men;  // by kind
  BySlot<kGroundElementSlots> elementsLost;
  Array<SideTable, 4, static_cast<int>(StatKind::AircraftLostInCombat)> aircraftLostByCause;  // by kind
  SideTable pilotsKilled;
  BySlot<kAircraftSlots> aircraftLost;
  Array<SideTable, 8, static_cast<int>(StatKind::TrucksLostInEnemyTurn)> trucks;  // by kind
  uint8_t reserved[128];
};
static_assert(sizeof(StatCounters) == 145'392);
static_assert(offsetof(StatCounters, elementsLost) == 448);
static_assert(offsetof(StatCounters, aircraftLostByCause) == 115'136);
static_assert(offsetof(StatCounters, pilotsKilled) == 115'584);
static_assert(offsetof(StatCounters, aircraftLost) == 115'696);
static_assert(offsetof(StatCounters, trucks) == 144'368);

extern StatCounters gStatCounters;

// The slot of the phase that is running, 1 to 6.
int CurrentStatSlot();

// Counts `amount` in the running phase. `element` is the element or aircraft id, for the kinds that have one. A lost
// truck also counts once in the turn's and the game's element losses.
void AddStatCounter(StatKind kind, int element, int amount, Side side);

// A side's count in one slot or in all; 0 for the two kinds that are not kept by side.
int GetStatCounter(StatKind kind, Side side, int slot = kAllStatSlots);

// The men, guns or armoured vehicles that a side has lost in one slot or in all.
int GetLossTotal(LossTotalKind kind, Side side, int slot = kAllStatSlots);

// Clears the slot of the running phase.
void ClearTurnStatistics();

}  // namespace qv
