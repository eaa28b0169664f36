/*
 * Books freight in two tables, by location and by HQ, and keeps running totals for each location
 * beside them. A booking finds or claims a row, limits a withdrawal to what the row holds, and
 * then passes the amount to the running total, whose answer feeds the usage and sender figures.
 * Rows are claimed from the front and freed together, which the searches depend on.
 */
#include "game/turn/supply/freight_ledger.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "game/data/game_record.h"
#include "game/data/supply_records.h"
#include "game/rules/unit/unit_position.h"

namespace qv {

std::array<FreightLedgerRow, kFreightLedgerRows> gTurnFreightLedger;
std::array<HqFreightRow, kHqFreightRows> gHqFreightTable;
bool gLastShipmentBySea = false;

namespace {

constexpr int kMaxSaneFreight = 99'999'999;
constexpr int kHqRowsCheckedForDeliveries = 100;

// By location, the row in which it was last found. It is only tried first, so it may be stale.
Table<std::int16_t, kCitySlots> gLikelyLedgerRow;

bool HasOverflowed(int freight) { return freight < 0 || freight > kMaxSaneFreight; }

// Stock and opening total are zeroed together even if just one is out of range. The stock is
// judged only for a city with a positive x.
void ResetOverflowedFreightAt(CityId location) {
  city_s& city = gCities[location];
  std::int32_t& opening = gCitySupply[location].ledger[kLedgerFreight];
  if ((city.x > 0 && HasOverflowed(city.freight)) || HasOverflowed(opening)) city.freight = opening = 0;
}

// Answers what was added.
int AddToRunningTotal(CityId location, LedgerColumn column, int amount) {
  std::int32_t& total = gCitySupply[location].ledger[column];
  // With a total of 40, taking 60 from Freight leaves 0, while Used and ToUnits stay at 40. In
  // these three cases the answer is 0, so the caller's usage figures do not move.
  if (amount < 0 && -amount > total) {
    if (column == LedgerColumn::Freight) total = 0;
    if (column == LedgerColumn::Freight || column == LedgerColumn::Used || column == LedgerColumn::ToUnits) return 0;
  }
  total += amount;
  ResetOverflowedFreightAt(location);
  return amount;
}

void CreditSender(supplyCity_s& account, int sender, int amount) {
  for (int slot : IdRange(0, kDepotSlots)) {
    // Takes the first slot that is the sender's own or free. When other senders hold all the
    // slots, the amount still counts as received but is credited to nobody.
    if (account.linkId[slot] != sender && account.linkId[slot] > 0) continue;
    account.linkId[slot] = sender;
    account.linkAmount[slot] += amount;
    account.linkBySea[slot] = gLastShipmentBySea;
    return;
  }
}

// The HQ in whose row the unit's freight is counted, or 0. Corps have no row of their own.
UnitId ReportingHq(UnitId unit) {
  UnitId hq = gUnits[unit].hhq;
  if (gUnits.get(hq).hq > kHqArmy) hq = gUnits[hq].hhq;
  const unit_s& record = gUnits.get(hq);
  const bool hasRow = record.hq >= kHqHighCommand && record.hq <= kHqArmy && record.player != OtherSide(gGame.side);
  return hasRow ? hq : 0;
}

}  // namespace

FreightLedgerRow* FindOrClaimLedgerRow(CityId location) {
  if (!CityIds().contains(location)) return nullptr;
  std::int16_t& likely = gLikelyLedgerRow[location];
  if (gTurnFreightLedger[likely].location == location) return &gTurnFreightLedger[likely];

  // Meeting a free row proves that the location has none further back, because rows fill from the
  // front. Freeing single rows in the middle would lead to duplicates.
  const auto row = std::ranges::find_if(gTurnFreightLedger, [&](const FreightLedgerRow& each) {
    return each.location == location || each.location <= 0;
  });
  if (row == gTurnFreightLedger.end()) return nullptr;
  row->location = location;
  likely = static_cast<std::int16_t>(row - gTurnFreightLedger.begin());
  return &*row;
}

void AddToLocationLedger(CityId location, int amount, LedgerColumn column, FreightUsage usage, int sender) {
  if (!CityIds().contains(location)) return;
  ResetOverflowedFreightAt(location);
  FreightLedgerRow* row = FindOrClaimLedgerRow(location);
  if (row == nullptr) return;

  // A row that holds 30 gives up 30 when asked for 50, so the cut must come before the running
  // total sees the amount.
  if (amount < 0) amount = std::max(amount, -(*row)[column]);
  (*row)[column] += amount;
  amount = AddToRunningTotal(location, column, amount);

  if (column == LedgerColumn::Used) {
    gGame.freightUsageTotals[usage] += amount;
    row->usage[static_cast<int>(usage)] += amount;
  } else if (column == LedgerColumn::Received && sender > 0) {
    CreditSender(gCitySupply[location], sender, amount);
  }
}

void RecordFreightStat(UnitId unit, int amount, FreightStat stat) {
  const UnitId hq = ReportingHq(unit);
  if (hq == 0) return;
  const auto row =
      std::ranges::find_if(gHqFreightTable, [&](const HqFreightRow& each) { return each.hq == hq || each.hq <= 0; });
  if (row == gHqFreightTable.end()) return;
  row->hq = hq;
  (*row)[stat] += amount;
}

void ClearFreightLedger() {
  gTurnFreightLedger.fill({});
  gGame.freightUsageTotals.clear();
}

void ClearHqFreightTable() { gHqFreightTable.fill({}); }

void ResetOverflowedFreight() {
  for (CityId location : CityIds()) ResetOverflowedFreightAt(location);
}

bool HqSupplyCoversDeliveries() {
  std::int64_t received = 0;
  // Reads the first 100 of the 200 rows, which belong to the HQs that were booked earliest since
  // the table was cleared. The sums are 64-bit because 500 location rows of large figures can
  // exceed an int.
  for (const HqFreightRow& row : std::span(gHqFreightTable).first(kHqRowsCheckedForDeliveries)) {
    if (row.hq > 0 && gUnits[row.hq].player == gGame.side && IsUnitOnMap(row.hq)) {
      received += row[FreightStat::SupplyReceived];
    }
  }
  std::int64_t sent = 0;
  for (const FreightLedgerRow& row : gTurnFreightLedger) {
    if (row.location > 0 && gCities[row.location].player == gGame.side) sent += row[LedgerColumn::ToUnits];
  }
  return received >= sent;
}

}  // namespace qv
