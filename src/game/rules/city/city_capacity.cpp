/*
 * Recomputes what a side's cities offer in port points, rail points and factory value, starting
 * from the levels and damage of their factory slots. RunCityPortsAndRailYards first rates the
 * ports of the whole side, then runs industry in the cities that the supply trace reaches. A rail
 * yard short of resources pulls them from other cities along the way, so stocks elsewhere change
 * during the loop and the order of cities matters. The two capacity queries read the same slots
 * and change nothing.
 */
#include "game/rules/city/city_capacity.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "engine/random.h"
#include "engine/saturate.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/supply_records.h"
#include "game/factory/factory.h"
#include "game/log/game_log.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/city/factory_slots.h"
#include "game/rules/city/temporary_sites.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/supply_trace.h"
#include "game/state/run_flags.h"
#include "game/turn/freight/freight_shipping.h"
#include "game/turn/freight/resource_movement.h"
#include "game/turn/freight/sea_routes.h"

namespace qv {
namespace {

constexpr int kPortPointsPerValue = 600;
constexpr int kLightPortDamage = 4;  // any more halves the port
constexpr int kIceDivisor = 10;
constexpr int kDepotYardSlot = 13;
constexpr int kLeastWorkingYard = 2;
constexpr int kRailValuePerResource = 10;

using NeedsByNation = Array<int, kNationSlots>;

template <class Field>
void StoreSaturated(Field& field, std::int64_t value) {
  field = Saturate<Field>(value);
}

// A hundred for each undamaged level.
int WorkingCapacity(const city_s& city, int slot) { return (100 - city.damage[slot]) * city.fNum[slot]; }

int CapacityOfClass(const city_s& city, int productClass, bool afterDamage) {
  int capacity = 0;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (FactorySlotClass(city, slot) != productClass) continue;
    capacity += afterDamage ? WorkingCapacity(city, slot) : 100 * city.fNum[slot];
  }
  return capacity;
}

bool LiesInThinIce(Hex port) {
  const int seaZone = GetHexSeaZone(port);
  if (seaZone == kSeaZoneAzov) return IceStateWaterKind4() == kThinIce;
  return seaZone == kSeaZoneLadoga && IceStateWaterKind1() == kThinIce;
}

// A port of three levels at 10 damage works at 270, halved to 135: it adds 1 + 135 to the value
// and 270 * 600 / 2 = 81000 to the points. Even a wrecked slot adds the 1. The logistics level
// scales the points but not the value.
void RatePort(CityId id) {
  city_s& city = gCities[id];
  int value = IsTemporaryPort(id) ? kTemporaryPortValue : 0;
  std::int64_t points = value * kPortPointsPerValue;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (FactorySlotClass(city, slot) != kClassPort) continue;
    ++value;
    const int capacity = WorkingCapacity(city, slot);
    const int divisor = city.damage[slot] > kLightPortDamage ? 2 : 1;
    if (capacity / divisor > 0) {
      value += capacity / divisor;
      points += capacity * kPortPointsPerValue / divisor;
    }
    if (LiesInThinIce(city.hex())) points /= kIceDivisor;
  }
  StoreSaturated(city.portValue, value);
  StoreSaturated(city.portPoints, points * gGame.options[city.player].logisticsLevel / 100);
}

// A depot on a railway starts a yard of its own, which has yet to be built.
void StartDepotYard(CityId id) {
  city_s& city = gCities[id];
  if (city.depot < kDepotRailyard || city.fNum[kDepotYardSlot] != 0 || !CityHexHasRail(id)) return;
  const ElementId yard = FindElementType109();
  if (yard == 0 || std::ranges::count(city.factory, yard) > 0) return;
  city.factory[kDepotYardSlot] = static_cast<std::int16_t>(yard);
  city.fNum[kDepotYardSlot] = 1;
  // With one level at full damage the yard has no capacity yet, and it stays below the least
  // working size of 2.
  city.damage[kDepotYardSlot] = 100;
  RebuildCityFactories(id);
}

// Answers what is still worth asking for.
int ShipResources(CityId from, CityId to, int need) {
  city_s& supplier = gCities[from];
  // The supplier keeps what it requires itself: 150 in store with 90 required offers 60 at most.
  const int offered = std::min(need, supplier.resourceStore - supplier.resourceReq);
  if (offered <= 0) return 0;
  const int carried = ShipFreightBetweenLocations(from, to, offered, kDepotNone, /*counted=*/true);
  // Size and sign tell different things: a negative result still delivers its size but ends the
  // asking. With a need of 100, a result of 60 leaves 40 to ask for, while -60 leaves 0.
  const int delivered = std::abs(carried);
  supplier.resourceStore -= delivered;
  ApplyFreightLosses(from, to, delivered, /*counted=*/false);
  gCities[to].resourceStore += delivered;
  if (delivered > 0) {
    AddGameEvent(LogCategory::Supply, u"%s ships %d resource to %s", supplier.name, delivered, gCities[to].name);
  }
  return carried > 0 ? need - delivered : 0;
}

void ShipResourcesIn(CityId id) {
  city_s& city = gCities[id];
  int need = city.resourceReq - city.resourceStore;
  CityId lastSupplier = 0;
  // After a shipment that leaves a need, a draw decides whether to look for another supplier, so
  // the yard may stay short.
  do {
    const CityId supplier = FindResourceSource(id, need);
    if (!CityIds().contains(supplier)) break;
    need = ShipResources(supplier, id, need);
    lastSupplier = supplier;
  } while (need > 0 && RandomFromOne(2) == 1);
  if (lastSupplier > 0) city.resource = lastSupplier;
}

// Answers the resources that the yard needs.
int RunRailYard(CityId id, int slot, int resourcesUsed) {
  city_s& city = gCities[id];
  const bool nationalSource = city.depot == kDepotNationalSource;
  // A capacity of 400 gives a value of 1600, a need of 160 and 160000 rail points. A national
  // source gets twice the value and, for the same value, ten times the points.
  const int value = WorkingCapacity(city, slot) * (nationalSource ? 8 : 4);
  const int need = value / kRailValuePerResource;

  // ShipResourcesIn measures the shortage by resourceReq, so the field holds this yard's need
  // alone while shipping runs. What stood there before is added back afterwards.
  const int otherNeeds = std::exchange(city.resourceReq, need);
  if (need > city.resourceStore && !gEditorActive) ShipResourcesIn(id);
  const bool inPlay = gGame.turn >= 1 && !gEditorActive;
  // Before the first turn and in the editor the store is set to exactly the need; in play the
  // resources used are deducted, down to zero at the lowest.
  city.resourceStore = inPlay ? std::max(city.resourceStore - resourcesUsed, 0) : need;
  city.resourceReq += otherNeeds;

  city.railPoints = value * (nationalSource ? 1000 : 100);
  StoreSaturated(city.railValue, value);
  return need;
}

void RunIndustry(CityId id, NeedsByNation& needs) {
  city_s& city = gCities[id];
  // The earlier rail figures are read here, before the next lines clear them.
  const int resourcesUsed = std::max((city.railValue - city.railPoints) / 100, 0);
  city.railValue = 0;
  city.railPoints = 0;
  gCitySupply[id].ledger[kLedgerReceived] /= 2;
  StartDepotYard(id);

  int factoryValue = 0;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    const int productClass = FactorySlotClass(city, slot);
    if (productClass == kClassRailyard && city.fNum[slot] >= kLeastWorkingYard) {
      const int need = RunRailYard(id, slot, resourcesUsed);
      if (needs.contains(city.nat)) needs[city.nat] += need;
    } else if (productClass > 0) {
      // Ports count here too, as do yards below the least working size.
      factoryValue += WorkingCapacity(city, slot);
    }
  }
  StoreSaturated(city.factoryValue, factoryValue);
}

}  // namespace

void RunCityPortsAndRailYards(Side side) {
  // IsHexTraced below depends on the supply trace, so floods still under way have to finish first.
  WaitForPendingFloods();
  for (CityId id : CityIds()) {
    if (gCities[id].player == side) RatePort(id);
  }
  gGame.seaTransportCapacity = 0;
  NeedsByNation needs{};
  for (CityId id : CityIds()) {
    if (gCities[id].player == side && IsHexTraced(CityHex(id)) && IsCityOnMap(id)) RunIndustry(id, needs);
  }
  for (NationId nation : IdRange(1, kNationSlots)) {
    if (needs[nation] > 0) AddGameEvent(LogCategory::Debug, u"%s: %d", gNationNames[nation], needs[nation]);
  }
  gGame.seaTransportCapacity = 0;
}

int CityCapacityType110(CityId city, bool afterDamage) {
  constexpr int kTemporaryPortCapacity = 2;
  const int capacity = CapacityOfClass(gCities[city], kClassPort, afterDamage);
  // A city whose own port gives next to nothing still counts 2 if it has a temporary port, whether
  // or not damage is taken into account.
  return capacity <= 1 && gCities[city].temporaryPort != 0 ? kTemporaryPortCapacity : capacity;
}

int CityCapacityType109(CityId city, bool afterDamage) {
  return CapacityOfClass(gCities[city], kClassRailyard, afterDamage);
}

}  // namespace qv
