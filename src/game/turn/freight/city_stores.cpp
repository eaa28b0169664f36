// What cities require and hold, and what their lost freight costs the side.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>

#include "engine/random.h"
#include "game/combat/record/losses.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/factory/factory.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/supply/supply_trace.h"
#include "game/theatre/theater_box.h"
#include "game/turn/economy/production.h"
#include "game/turn/economy/resource_stocks.h"
#include "game/turn/freight/city_stores.h"
#include "game/turn/freight/freight_amounts.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/side_pools.h"

namespace qv {
namespace {

constexpr int kRequirementPerSize = 50;
constexpr int kMostSaneLostFreight = 9'999'999;
constexpr int kMostLostFreight = 240'000;
constexpr int kLeastSettledLoss = 20;
constexpr std::uint8_t kCutOffDepot = 2;

// By ResourceKind.
constexpr Array<std::int32_t city_s::*, 4> kRequirements = {
    {&city_s::supplyReq, &city_s::oilReq, &city_s::resourceReq, &city_s::fuelReq}};

// Adds up in 64 bits and caps the total at INT_MAX, so that many large stores cannot wrap.
template <class Value>
int SumOverCities(Side side, Value valueOf) {
  std::int64_t sum = 0;
  for (CityId id : IdRange(0, kCitySlots)) {
    if (gCities[id].player == side) sum += valueOf(id);
  }
  return static_cast<int>(std::min<std::int64_t>(sum, INT_MAX));
}

// Records one loss per truck, and none when no truck element is found.
void RecordTrucksLost(Side side, int trucks) {
  const ElementId truck = FindElementType108();
  for (int i = 0; i < trucks && truck > 0; ++i) RecordElementLoss(0, 0, truck, side, Casualty::Killed, true);
}

void SettleInTrucks(city_s& city) {
  // The random part rounds up or down by chance: 250 lost gives 3 loads when the roll is 50 or
  // more, else 2.
  const int loads = (RandomBelow(100) + city.freightLost) / 100;
  const int trucks = loads / 5;
  // The pool must cover all the trucks, or nothing is settled here and the later steps get the
  // full count. A loss of 1,000 makes 10 loads and 2 trucks, and takes 10 off the count.
  if (trucks < 1 || AdjustType108Pool(city.player, 0) < trucks) return;
  AdjustType108Pool(city.player, -trucks);
  gGame.trucksLostInFreight[city.player] += trucks;
  city.freightLost -= loads;
  RecordTrucksLost(city.player, trucks);
}

void SettleInArmaments(city_s& city) {
  std::int32_t& points = gGroundPools[MainNationOf(city.player)][FindGroundElementKindOfType(kClassArmaments)];
  // A tenth of the lost freight is charged, up to what the main nation's pool holds. The upper
  // bound must not be negative, which CloseFreightWeek has seen to.
  const int lost = std::clamp(points, 0, city.freightLost / 10);
  points -= lost;
  city.freightLost -= lost;
}

// A regular depot pays a twentieth of its loss from each of the two pools, other cities a quarter.
// With 400 lost that is 20 each and 40 off the count, or 100 each and 200 off. What remains is
// carried into the next settlement.
void SettleInSupplyAndFuel(CityId id) {
  city_s& city = gCities[id];
  const bool depot = city.depot >= kDepotRailyard && city.depot <= kDepotExportPort;
  const int each = city.freightLost / (depot ? 20 : 4);
  AdjustSupplyPool(city.player, -each);
  AdjustFuelPool(city.player, -each);
  city.freightLost -= 2 * each;
  if (depot) AddToLocationLedger(id, 2 * each, LedgerColumn::Lost);
}

void CloseFreightWeek(city_s& city) {
  city.lossRate = 0;
  // A count outside the sane range is discarded as 0, while one inside it is only capped at
  // 240,000.
  const bool sane = city.freightLost >= 0 && city.freightLost <= kMostSaneLostFreight;
  city.freightLost = sane ? std::min(city.freightLost, kMostLostFreight) : 0;
  if (city.x < 1) return;
  // A traced city loses its temporary mark. An untraced one is marked as cut off, unless it
  // already carries another mark.
  if (IsHexTraced(city.hex())) {
    city.temporaryDepot = 0;
  } else if (city.temporaryDepot == 0) {
    city.temporaryDepot = kCutOffDepot;
  }
}

// Answers what was destroyed.
int DestroyPercent(std::int32_t& stock, int percent) {
  const int lost = Fraction(stock, percent, 100);
  stock -= lost;
  return lost;
}

}  // namespace

void ComputeCityRequirements(Side side) {
  // The requirements must be cleared first, since the factories below add to them one by one.
  for (city_s& city : gCities.cities) {
    if (city.player != side) continue;
    for (auto requirement : kRequirements) city.*requirement = 0;
  }
  const std::span<const FactoryKindRow> kinds = BuildFactoryKindTable();
  const int usage = gGame.productionUsage[side == kSideAxis ? kSideAxis : kSideSoviet];
  for (const factory_s& factory : gFactories) {
    if (factory.ownerSide != side || factory.damage >= kRuinedFactoryDamage || !factory.CanProduce()) continue;
    city_s& city = gCities[factory.city];
    // Even the smallest factory asks for 1. Size 2 at a usage of 100 asks for 2 * 5,000 / 100 =
    // 100 of both fuel and supply.
    const int upkeep = std::max(1, Fraction(factory.size, kRequirementPerSize * usage, 100));
    city.fuelReq += upkeep;
    city.supplyReq += upkeep;
    // A factory whose kind is beyond the table still costs its upkeep but asks for no input.
    if (static_cast<std::size_t>(factory.kind) >= kinds.size()) continue;
    const FactoryKindRow& kind = kinds[factory.kind];
    if (kind.input) city.*kRequirements[*kind.input] += factory.ComputeOutput(kind.outputMultiplier, kind.inputFactor);
  }
}

void SettleFreightLosses(Side side) {
  for (CityId id : CityIds()) {
    city_s& city = gCities[id];
    // Runs before the test of the side, so that the cities of all sides have their counters closed
    // and their temporary marks updated.
    CloseFreightWeek(city);
    if (city.player != side) continue;
    // A city that is cut off keeps 95 percent of its freight, so 1,000 becomes 950. The missing
    // part is not added to freightLost.
    if (!IsHexTraced(city.hex())) city.freight = Fraction(city.freight, 95, 100);
    if (city.freightLost < kLeastSettledLoss) continue;
    // The three steps share freightLost: each takes off what it settled, and the next works from
    // the rest, so their order changes the result.
    SettleInTrucks(city);
    SettleInArmaments(city);
    SettleInSupplyAndFuel(id);
  }
}

// Damage of 100 destroys 10 percent of the freight and of each store, and 5 percent of the trucks.
// Only the freight goes into freightLost, to be settled later by SettleFreightLosses.
void ApplyCityBombingLosses(CityId id, int raidDamage) {
  city_s& city = gCities[id];
  const int percent = raidDamage / 10;
  city.freightLost += DestroyPercent(city.freight, percent);
  for (auto store : {&city_s::supplyStore, &city_s::fuelStore, &city_s::oilStore, &city_s::resourceStore}) {
    DestroyPercent(city.*store, percent);
  }
  RecordTrucksLost(city.player, DestroyPercent(city.trucks, std::min(percent / 2, 50)));
}

int SideRailPoints(Side side) {
  return SumOverCities(side, [](CityId id) { return gCities[id].railPoints; });
}

int SideCityStoreTotal(Side side, ResourceKind kind) {
  return SumOverCities(side, [kind](CityId id) { return CityStoreBalance(id, kind, /*withRequirement=*/false); });
}

// An amount of 100 needs 100 / 40 + 1 = 3 trucks at intensity 0, 11 at intensity 4 and 101 from
// intensity 9 up. A box that is not found counts as quiet, and the added 1 means that even a small
// amount takes a truck.
int TheaterBoxSupplyDivisor(BoxId id, int amount) {
  constexpr Array<int, 11> kLoadsPerTruckByIntensity = {{40, 30, 20, 15, 10, 5, 4, 3, 2, 1, 1}};
  const thBox_s* box = FindTheaterBox(id);
  const int intensity = box ? box->groundIntensity + box->airIntensity : 0;
  return amount / kLoadsPerTruckByIntensity[std::min(intensity, kLoadsPerTruckByIntensity.size() - 1)] + 1;
}

}  // namespace qv
