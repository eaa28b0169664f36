// The army freight report.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/supply_records.h"
#include "game/data/terrain.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/log/game_log.h"
#include "game/rules/naval/ships.h"
#include "game/rules/supply/unit_stocks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/economy/production_totals.h"
#include "game/turn/freight/freight_report.h"
#include "game/turn/supply/cargo_ships.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/freight_ledger.h"

namespace qv {
namespace {

// Logs the moving side's freight accounts section by section and fills the turn summary along the
// way. WriteArmyFreightReport clears the summary, after which WriteArmies sets its supply figures
// and StoreUnitAlerts counts up its unit alerts. Text goes through Line to the freight log, and
// sums are kept in loads until they are printed. The report also changes the game: it raises
// priorities for a side run by the computer and stores the reported production.
constexpr std::u16string_view kArmyColumns = u"Sup Need     Sup Rec   Sup Lost   RepFr Rec  RepMn Rec  RepFr Lost";
constexpr std::u16string_view kDepotColumns = u" Freight     Received    Used      To Units    Truck Use";
constexpr std::u16string_view kConsumptionColumns = u"-----------------------Turn--------Game----- ";
// Indexed by usage number, so the order must match that of gGame.freightUsageTotals.
constexpr Array<std::u16string_view, kFreightUsageCount> kUsageNames = {
    {u"other depots", u"depot fuel", u"depot trucks", u"economy", u"repairs", u"misc"}};
// Indexed by sea zone, with kSeaZoneLadoga as the first; the labels must follow the order of the
// zones.
constexpr Array<std::u16string_view, 5, kSeaZoneLadoga> kSeaLabels = {
    {u"Ladoga:   ", u"Baltic:   ", u"Black:    ", u"Azov:     ", u"Caspian:  "}};

constexpr int kHighestAutomaticPriority = 3;

template <class... Args>
void Line(std::u16string_view format = u"", const Args&... args) {
  AddGameEvent(LogCategory::Freight, format, args...);
}

// Truncates, so a total can exceed the sum of the printed rows: at four loads to the ton, two rows
// of 3 loads print 0 each, but their total of 6 prints 1.
int Tons(int loads) { return loads / kLoadsPerTon; }

// Both arrays must have the same length N, or the call does not compile.
template <std::size_t N>
void AddUp(std::array<int, N>& totals, const std::array<int, N>& figures) {
  for (std::size_t i = 0; i < N; ++i) totals[i] += figures[i];
}

// The men are a head count and are printed as they are; the other figures are turned from loads
// into tons.
void WriteArmyLine(const HqFreightRow& row, std::u16string_view label) {
  using enum FreightStat;
  Line(u"%8d   %8d   %8d   %8d   %8d   %8d    %s ", Tons(row[SupplyNeed]), Tons(row[SupplyReceived]),
       Tons(row[SupplyLost]), Tons(row[ReplacementFreightReceived]), row[ReplacementMenReceived],
       Tons(row[ReplacementFreightLost]), label);
}

void StoreSupplySummary(const HqFreightRow& totals) {
  TurnSummary& summary = gGame.turnSummary;
  summary.supplyReceived = Tons(totals[FreightStat::SupplyReceived]);
  summary.supplyNeeded = Tons(totals[FreightStat::SupplyNeed]);
  summary.replacementFreight = Tons(totals[FreightStat::ReplacementFreightReceived]);
  summary.replacementMen = totals[FreightStat::ReplacementMenReceived];
}

void WriteArmies(Side side) {
  Line(u"ARMY FREIGHT DATA");
  Line(kArmyColumns);
  HqFreightRow ground;
  HqFreightRow air;
  // The table is read once per level, which lists the high commands first, then the army groups,
  // then the armies.
  for (int level : {kHqHighCommand, kHqArmyGroup, kHqArmy}) {
    for (const HqFreightRow& row : gHqFreightTable) {
      const unit_s& hq = gUnits.get(row.hq);
      if (row.hq < 1 || hq.hq != level || hq.player != side || !IsUnitOnMap(row.hq)) continue;
      // Air headquarters get no line of their own and show up just in the air total.
      const bool flies = UnitIsAirHq(row.hq);
      AddUp((flies ? air : ground).stats, row.stats);
      if (!flies) WriteArmyLine(row, Format(u"%s %s", hq.name, ToeOf(hq).suffix));
    }
  }
  Line(kArmyColumns);
  WriteArmyLine(ground, u" GROUND COMMAND TOTALS ");
  Line();
  Line(kArmyColumns);
  WriteArmyLine(air, u" AIR COMMAND TOTALS ");
  // From here on `ground` holds both commands together, for the summary. This must come after the
  // ground total has been written.
  AddUp(ground.stats, air.stats);
  StoreSupplySummary(ground);
}

bool IsOwnRow(const FreightLedgerRow& row, Side side) {
  // The test for a positive location comes first, so that a row without one is not used as an
  // index.
  return row.location > 0 && gCities[row.location].player == side;
}

bool HadTraffic(const FreightLedgerRow& row) {
  // Adds the trucks in use to all the columns of the row, not just the printed ones, so a line can
  // appear with zeros in every printed tonnage. The sum is 64 bits wide so that large columns do
  // not overflow it.
  std::int64_t sum = gCities[row.location].trucksUsed;
  for (int loads : row.columns) sum += loads;
  return sum != 0;
}

void WriteDepots(Side side) {
  using enum LedgerColumn;
  Line(u"DEPOT FREIGHT DATA");
  Line(kDepotColumns);
  FreightLedgerRow totals;
  int trucks = 0;
  // Depot kinds are walked downwards, from national sources to locations without a depot, and the
  // ledger is read once for each. The column header is repeated after every group, even an empty
  // one.
  for (int kind = kDepotNationalSource; kind >= kDepotNone; --kind) {
    for (const FreightLedgerRow& row : gTurnFreightLedger) {
      if (!IsOwnRow(row, side) || gCities[row.location].depot != kind || !HadTraffic(row)) continue;
      const city_s& city = gCities[row.location];
      Line(u"%8d   %8d   %8d   %8d   %8d      %-20s (%3d , %3d)", Tons(row[Freight]), Tons(row[Received]),
           Tons(row[Used]), Tons(row[ToUnits]), city.trucksUsed, city.name, city.x, city.y);
      AddUp(totals.columns, row.columns);
      trucks += city.trucksUsed;
    }
    Line(kDepotColumns);
  }
  Line(u"%8d    %8d   %8d   %8d    %8d            TOTALS", Tons(totals[Freight]), Tons(totals[Received]),
       Tons(totals[Used]), Tons(totals[ToUnits]), trucks);
}

// The computer makes a location that received nothing more urgent, by up to three steps.
void RaiseStarvedPriorities(Side side) {
  for (const FreightLedgerRow& row : gTurnFreightLedger) {
    if (!IsOwnRow(row, side) || row[LedgerColumn::Received] >= 1) continue;
    std::int8_t& priority = gCities[row.location].priority;
    if (priority < kHighestAutomaticPriority) {
      // Priority -1 becomes 2, while 0, 1 and 2 all become 3. Priorities of 3 and above do not get
      // here.
      priority = static_cast<std::int8_t>(std::min(priority + 3, kHighestAutomaticPriority));
    }
  }
}

// The game record counts captured trucks against the side that lost them.
int TrucksCapturedBy(Side side) { return gGame.trucksCaptured[OtherSide(side)]; }

void WriteTrucksAndLosses(Side side) {
  int lent = 0;
  int lost = 0;
  for (CityId id : CityIds()) {
    if (gCities[id].player != side) continue;
    lent += gCitySupply[id].unitTrucksLent;
    // The running sum that LoseFreight keeps at each location. It is printed in loads, unlike the
    // tonnages of the other sections.
    lost += gCities[id].freightLost;
  }
  Line(u"Unit Trucks Used          %d", lent);
  Line(u"Trucks Lost in Freight    %d", gGame.trucksLostInFreight[side]);
  Line(u"Total Freight Losses      %d", lost);
  Line();
  // Both sides' captures are logged, whichever side the report is for.
  Line(u"Axis Trucks Captured      %d", TrucksCapturedBy(kSideAxis));
  Line(u"Soviet Trucks Captured    %d", TrucksCapturedBy(kSideSoviet));
  Line();
  Line();
}

void WriteUsage() {
  Line(u"FREIGHT USAGE TYPES");
  Line();
  for (int usage : IdRange(0, kFreightUsageCount)) {
    Line(u"%8d   %s", Tons(gGame.freightUsageTotals[usage]), kUsageNames[usage]);
  }
}

void WriteShips(Side side) {
  // The end of the range is exclusive, hence the + 1. The Axis is shown the Baltic and the Black
  // Sea, the other side all five zones.
  const IdRange seas =
      side == kSideAxis ? IdRange(kSeaZoneBaltic, kSeaZoneBlackSea + 1) : IdRange(kSeaZoneLadoga, kSeaZoneCaspian + 1);
  for (int sea : seas) {
    Line(u"%sCargo Ships Unused     %d", kSeaLabels[sea], ShipsInPool(ShipKind::Cargo, side, sea));
    Line(u"%sCargo Ships Used       %d", kSeaLabels[sea], CargoShipsUsedInSeaArea(sea, side));
    Line();
  }
  // Troop ships are listed for the other side alone.
  if (side == kSideAxis) return;
  for (int sea : seas) {
    Line(u"%sTroop Ships Unused     %d", kSeaLabels[sea], ShipsInPool(ShipKind::Transport, side, sea));
    Line(u"%sTroop Ships Used       %d", kSeaLabels[sea], TroopShipsInUseForArea(sea, side));
    Line();
  }
}

// A unit adds to at most one supply counter and at most one strength counter, because each group
// is an else-if chain; the two groups are independent, so it can be both isolated and depleted.
void CountUnitAlerts(UnitId id, TurnSummary& summary) {
  ++summary.onMap;
  if (gUnits[id].inSupply == 0) {
    // Isolation hides any shortage, which is measured just for units in supply.
    ++summary.isolated;
  } else if (const float perMille = ScaleBySupplyShortage(id, 1000); perMille < 750) {
    // Scaling 1000 gives the supply level in thousandths: 400 counts as critical, 600 as low, and
    // 750 or more raises no alert.
    ++(perMille < 500 ? summary.criticalSupply : summary.lowSupply);
  }
  const int strength = UnitToePercent(id);
  if (strength <= 10) {
    ++summary.depleted;
  } else if (strength < 100 - gUnits[id].morale) {
    ++summary.unready;
  } else if (strength < 65) {
    ++summary.understrength;
  }
}

void StoreUnitAlerts(Side side) {
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].player == side && IsUnitOnMap(id) && IsCombatUnit(id) && !IsSupportUnit(id)) {
      CountUnitAlerts(id, gGame.turnSummary);
    }
  }
}

// Of the task forces of both sides.
int CountTaskForceShips(ShipKind kind, std::int16_t elementSlot_s::*state) {
  int ships = 0;
  for (UnitId id : CountedUnitIds()) {
    // The member pointer chooses which count of the element slot is added up, so one walk serves
    // both the damaged ships and those in use.
    if (gUnits[id].hq == kHqNavalTaskForce && IsUnitOnMap(id)) ships += ShipsOf(id, kind).*state;
  }
  return ships;
}

void WriteAmphibiousShips(Side side) {
  using enum ShipKind;
  // These are the totals in brackets. The figure before them adds the damaged ships recorded in
  // gGame to the damaged ones still in task forces on the map.
  const auto& lostInGame = gGame.elementLosses.total[side];
  Line(u"Amphib Troop Ships Lost  %d (total %d)",
       gGame.damagedTransportShips[side] + CountTaskForceShips(Transport, &elementSlot_s::dam),
       lostInGame[ShipElement(Transport)]);
  Line(u"Amphib Cargo Ships Lost  %d (total %d)",
       gGame.damagedCargoShips[side] + CountTaskForceShips(Cargo, &elementSlot_s::dam), lostInGame[ShipElement(Cargo)]);
  Line();
  Line(u"Amphib Troop Ships in use  %d", CountTaskForceShips(Transport, &elementSlot_s::num));
  Line(u"Amphib Cargo Ships in use  %d", CountTaskForceShips(Cargo, &elementSlot_s::num));
  Line();
}

void WriteConsumption() {
  // Each line pairs this turn's draw with the total for the game, both turned from loads into
  // tons.
  const auto write = [](std::u16string_view format, const TurnAndTotal& drawn) {
    Line(format, Tons(drawn.turn), Tons(drawn.total));
  };
  Line(u"CIVILIAN CONSUMPTION");
  Line(kConsumptionColumns);
  write(u"Axis Supply Tons     %8d     %8d        ", gGame.factorySupplyDrawn[kSideAxis]);
  write(u"Soviet Supply Tons   %8d     %8d        ", gGame.factorySupplyDrawn[kSideSoviet]);
  Line(kConsumptionColumns);
  write(u"Axis Fuel Tons       %8d     %8d        ", gGame.factoryFuelDrawn[kSideAxis]);
  write(u"Soviet Fuel Tons     %8d     %8d        ", gGame.factoryFuelDrawn[kSideSoviet]);
  Line(u"------------------------------------------ ");
  Line();
}

}  // namespace

void WriteArmyFreightReport() {
  const Side side = gGame.side;
  // Must come first: CountUnitAlerts only increments, so without this the counts of an earlier
  // report would carry over.
  gGame.turnSummary = {};
  WriteArmies(side);
  WriteDepots(side);
  // Works on the Received column of this turn's ledger, so the ledger must be complete by now.
  if (gGame.IsComputerRun(side)) RaiseStarvedPriorities(side);
  WriteTrucksAndLosses(side);
  WriteUsage();
  WriteShips(side);
  StoreUnitAlerts(side);
  if (side == kSideSoviet) WriteAmphibiousShips(side);
  gGame.reportedProduction = ProductionCategoryTotal(kCategoryInfantry, side);
  WriteConsumption();
}

}  // namespace qv
