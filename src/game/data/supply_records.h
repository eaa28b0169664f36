#pragma once

#include <cstdint>

#include "game/data/city.h"
#include "game/data/table.h"
#include "game/data/unit.h"

namespace qv {

constexpr int kDepotSlots = 5;  // depots that a unit can draw from in one turn, and senders that a depot remembers

// What the logistics phase did for one unit. It is cleared at the start of each phase.
struct supply_s {
  int32_t turnConsumption;                // supplies used up; shared out when the unit splits
  Array<int32_t, kDepotSlots> depotCity;  // a city id, or above 8,192 the code of a theatre box
  Array<int32_t, kDepotSlots> depotMp;
  Array<int32_t, kDepotSlots> depotRange;
  int32_t traceAtShipment;
  uint8_t reserved68[4];
  Array<int32_t, kDepotSlots> depotFreightReceived;  // loads
  Array<int32_t, kDepotSlots> depotFreightLost;
  Array<int32_t, kDepotSlots> depotVehiclesReceived;
  int32_t vehiclesFromPool;
  int32_t suppliesReceived;  // pounds, like the next three
  int32_t ammoReceived;
  int32_t fuelReceived;
  int32_t suppliesConsumed;
  int32_t replacementFreight;
  int32_t replacementsReceived;  // men
  int32_t adminFailures;
  int32_t noFreightAt;  // the fill percentage at which this shortage, or each of the next four, first struck
  int32_t noTrucksAt;
  int32_t noFuelAt;
  int32_t noSupplyAt;
  int32_t noManpowerAt;
  int32_t supportInUnit;
  int32_t supportRequired;
  int32_t adminPenalty;
  int32_t vehicleAttrition;
  int32_t vehiclesUsed;
  uint8_t reserved204[16];
};
static_assert(sizeof(supply_s) == 220);

// Columns of the freight ledger.
constexpr int kLedgerFreight = 1;
constexpr int kLedgerReceived = 2;
constexpr int kLedgerUsed = 3;
constexpr int kLedgerToUnits = 4;
constexpr int kLedgerLost = 5;

// A location's freight account for the turn.
struct supplyCity_s {
  Array<int32_t, 5, 1> ledger;             // loads, by kLedger... column
  Array<int32_t, kDepotSlots> linkId;      // who handed freight in,
  Array<int32_t, kDepotSlots> linkAmount;  // how much,
  int32_t unitTrucksLent;
  Array<int32_t, kDepotSlots> linkBySea;  // and whether by sea
  int32_t network;                        // the source that its trace leads to: equal for all locations of one network
  int32_t depotDecided;                   // 1 once its depot was set or refused this turn
  uint8_t reserved92[4];
};
static_assert(sizeof(supplyCity_s) == 96);

extern Table<supply_s, kUnitSlots> gUnitSupply;
extern Table<supplyCity_s, kCitySlots> gCitySupply;

}  // namespace qv
