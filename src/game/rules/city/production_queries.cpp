/*
 * Answers the production screens' questions about aircraft, ground elements and factories by
 * reading the global game tables, none of which it changes. The aircraft counts turn a table row
 * into one pool or a sum of pools, depending on the side to move. The in-production tests combine
 * a model's date window with a check on its upgrade. The factory totals walk gFactories and differ
 * in which factories they admit and which figure they add.
 */
#include "game/rules/city/production_queries.h"

#include <algorithm>

#include "game/data/aircraft.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/sides.h"
#include "game/factory/factory.h"
#include "game/rules/date_windows.h"
#include "game/rules/supply/unit_stocks.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

constexpr PoolId kLastAxisHomePool = kNationBulgaria;
constexpr PoolId kFirstOtherAreaPool = kNationBelgium;

// A factory this badly damaged is not kept up.
constexpr int kRuinousDamage = 50;
constexpr int kUpkeepPerSize = 30;

int PoolCount(PoolId pool, AircraftId aircraft, PoolView view) {
  const int active = view == PoolView::TransitOnly ? 0 : gAircraftPools[pool][aircraft];
  const int inTransit = view == PoolView::ActiveOnly ? 0 : gAircraftReturns[pool][aircraft];
  return active + inTransit;
}

template <class Model>
bool HasEnteredService(const Model& model) {
  return !DateIsBefore(model.year, model.month, 1);
}

template <class Models>
bool IsSuperseded(const Models& models, int id) {
  const int upgrade = models[id].upgrade;
  // A model with no upgrade, or with itself as its upgrade, is never superseded; any other gives
  // way from the first day of the upgrade's month.
  return upgrade > 0 && upgrade != id && HasEnteredService(models[upgrade]);
}

bool IsWorking(const factory_s& factory, Side side) {
  return factory.ownerSide == side && factory.product != 0 && factory.size > 0 && factory.delay <= 0 &&
         factory.CanProduce();
}

}  // namespace

int AircraftBuiltCountByRow(int row, AircraftId aircraft) {
  if (row != kAllAreasRow && row != kOtherAreasRow) return gAircraftBuilt[row][aircraft];
  // Outside the Axis both summary rows show the Soviet count alone.
  if (gGame.side != kSideAxis) return gAircraftBuilt[kNationSovietUnion][aircraft];
  const bool allAreas = row == kAllAreasRow;
  int built = 0;
  for (PoolId pool : IdRange(allAreas ? kNationGermany : kFirstOtherAreaPool, kPoolCount)) {
    // The other areas start at Belgium and leave out Poland; the row for all areas takes Poland
    // in.
    if (allAreas || pool != kNationPoland) built += gAircraftBuilt[pool][aircraft];
  }
  return built;
}

int AircraftPoolCountByRow(int row, AircraftId aircraft, PoolView view) {
  if (row != kAllAreasRow) return PoolCount(row, aircraft, view);
  if (gGame.side != kSideAxis) return PoolCount(kNationSovietUnion, aircraft, view);
  int count = 0;
  for (PoolId pool = kNationGermany; pool <= kLastAxisHomePool; ++pool) count += PoolCount(pool, aircraft, view);
  return count;
}

bool IsAircraftInProduction(AircraftId id) {
  const aircraft_s& model = gAircraft[id];
  return IsInDateWindow(model.year, model.month, model.lastYear, model.lastMonth) && !IsSuperseded(gAircraft, id);
}

bool IsGroundElementInProduction(ElementId id) {
  const ground_s& element = gGroundElements[id];
  return IsInDateWindow(element.year, element.month, element.last, element.lastMonth) &&
         (gEditorActive || !IsSuperseded(gGroundElements, id));
}

int SideFactoryCapacity(Side side, StockKind kind, bool stored) {
  if (kind != StockKind::Supply && kind != StockKind::Fuel) return 0;
  int total = 0;
  for (const factory_s& factory : gFactories) {
    if (factory.ownerSide != side || factory.damage >= kRuinousDamage || !factory.CanProduce()) continue;
    if (stored) {
      total += kind == StockKind::Supply ? factory.supplyReceived : factory.fuelReceived;
    } else {
      // Usage is a percentage: size 10 at usage 50 needs 10 * 30 * 50 / 100 = 150. The division
      // can round a small factory down to 0, which is raised to 1.
      total += std::max(1, factory.size * kUpkeepPerSize * gGame.productionUsage[side] / 100);
    }
  }
  return total;
}

int SideCommodityOutput(Side side, int elementClass) {
  int total = 0;
  for (const factory_s& factory : gFactories) {
    if (factory.product <= 0 || gGroundElements.get(factory.product).type != elementClass) continue;
    if (IsWorking(factory, side)) total += factory.produced;
  }
  return total;
}

int SideFactoryOutputOfKind(Side side, int factoryKind) {
  int total = 0;
  for (const factory_s& factory : gFactories) {
    if (factory.kind == factoryKind && IsWorking(factory, side)) total += factory.used;
  }
  return total;
}

}  // namespace qv
