#pragma once

#include <array>

#include "game/data/ids.h"

// The turn's freight accounts: a row for each location that handled freight and each HQ that received it.

namespace qv {

enum class LedgerColumn {
  Freight = 1,   // put in from outside the network
  Received = 2,  // handed in by units and other locations
  Used = 3,
  ToUnits = 4,
  Lost = 5,
};
inline constexpr int kLedgerColumnCount = 5;

// What the freight in the "Used" column went on.
enum class FreightUsage { OtherDepots, DepotFuel, DepotTrucks, Economy, Repairs, Misc };
inline constexpr int kFreightUsageCount = 6;

enum class FreightStat {
  ReplacementNeed = 1,
  SupplyNeed = 2,
  SupplyReceived = 3,
  SupplyLost = 4,
  ReplacementFreightReceived = 5,
  ReplacementMenReceived = 6,  // a head count, not loads
  ReplacementFreightLost = 7,
};
inline constexpr int kFreightStatCount = 7;

struct FreightLedgerRow {
  CityId location = 0;  // 0 or less in a free row
  std::array<int, kLedgerColumnCount> columns{};
  std::array<int, kFreightUsageCount> usage{};

  int& operator[](LedgerColumn column) { return columns[static_cast<int>(column) - 1]; }
  int operator[](LedgerColumn column) const { return columns[static_cast<int>(column) - 1]; }
};

struct HqFreightRow {
  UnitId hq = 0;  // 0 or less in a free row
  std::array<int, kFreightStatCount> stats{};

  int& operator[](FreightStat stat) { return stats[static_cast<int>(stat) - 1]; }
  int operator[](FreightStat stat) const { return stats[static_cast<int>(stat) - 1]; }
};

inline constexpr int kFreightLedgerRows = 500;
inline constexpr int kHqFreightRows = 200;

extern std::array<FreightLedgerRow, kFreightLedgerRows> gTurnFreightLedger;
extern std::array<HqFreightRow, kHqFreightRows> gHqFreightTable;
// Whether the latest shipment between two locations went by sea.
extern bool gLastShipmentBySea;

// The location's row, which takes a free one if need be; null when the ledger is full.
FreightLedgerRow* FindOrClaimLedgerRow(CityId location);

// Adds loads to a column of the location's row and running totals. `usage` counts only for the "Used" column, and
// `sender`, which takes one of the location's five link slots, only for "Received".
void AddToLocationLedger(CityId location, int amount, LedgerColumn column,
                         FreightUsage usage = FreightUsage::OtherDepots, int sender = 0);
// Adds to a figure in the row of the army, front or high command above the unit.
void RecordFreightStat(UnitId unit, int amount, FreightStat stat);
// Frees every row of the location ledger and zeroes the usage totals.
void ClearFreightLedger();
// Frees every row of the HQ table.
void ClearHqFreightTable();
// Zeroes the freight of every location whose stock or opening total has run out of range. AddToLocationLedger
// does this only for the location that it books, so the logistics phase sweeps them all between its steps.
void ResetOverflowedFreight();
// Whether the moving side's HQs received at least what its depots sent to units.
bool HqSupplyCoversDeliveries();

}  // namespace qv
