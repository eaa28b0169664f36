// The repair of factories, depots and air bases.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/data/city.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/factory/factory.h"
#include "game/rules/city/factory_slots.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/freight/freight_amounts.h"
#include "game/turn/freight/freight_shipping.h"
#include "game/turn/freight/repair/work_parties.h"
#include "game/turn/freight/repairs.h"

namespace qv {
namespace {

// Turns the work of construction units and the supplies of a city into less damage and larger air
// bases. RepairFactory, RepairDepot and RepairAirBase take the same path: measure the job, order
// supplies through StockUpFor, let DoWork engage units one by one, then apply part of the result.
// Supplies are checked before DoWork because it commits units and charges the city. Factory and
// depot jobs are dropped when supplies stay short, while an air base goes on with a reduced
// result.
constexpr int kSupplyPerWorkPoint = 10;
constexpr int kLeastDepotJob = 31;
// Where a depot's port and rail yard are taken to be when it has none.
constexpr int kUsualPortSlot = 12;
constexpr int kUsualYardSlot = 13;
constexpr int kWorkPerAirBaseSize = 100;

enum class Job { Factory, Depot, AirBase };

// A negative move is the mark NextBuilder leaves on a unit it finds already in the city, so while
// it stands no later job picks that unit again.
std::vector<UnitId> IdleBuilders(Side side) {
  std::vector<UnitId> builders;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || unit.hq >= kHqHighCommand || unit.delay >= 1 || unit.move < 0) continue;
    if (ToeOf(unit).type == kToeTypeConstruction && !IsConstructionUnit(id)) builders.push_back(id);
  }
  return builders;
}

// Puts one more of the builders to work in the city, one who is there already if possible; 0 when none can.
UnitId NextBuilder(CityId city, const WorkSite& site, Job job, std::vector<UnitId>& builders) {
  const auto present = std::ranges::find_if(builders, [city](UnitId id) {
    const unit_s& hq = gUnits.get(gUnits[id].hhq);
    return gUnits[id].atCity == city && hq.hq != kHqConstruction && hq.delay < 1;
  });
  if (present != builders.end()) {
    gUnits[*present].move = -1;
    return *present;
  }
  // The limits from here on bind only newcomers; a unit already in the city has been taken above.
  if (ListSideUnitsInHex(site.hex, site.side) > kMostUnitsAtWorkSite) return 0;
  if (!IsHexOnMap(site.hex) || HexInEnemyZoc(site.hex, site.side)) return 0;
  // This is the caller's list, so units dropped here stay out for the rest of the job.
  if (job != Job::AirBase) std::erase_if(builders, [](UnitId id) { return !IsHexTraced(GetUnitHex(id)); });
  const UnitId id = ChooseWorkParty(site, builders);
  if (id == 0) return 0;
  gUnits[id].atCity = static_cast<std::int16_t>(city);
  gUnits[id].x = gUnits[id].y = 0;
  return StartWork(id) ? id : 0;
}

// Sends units until `needed` is done, and answers the work done. Each does `rate` / `slowdown` of its repair value.
// Unless nothing was done, the city pays the supplies for the whole job.
int DoWork(CityId id, Side side, Job job, int needed, int rate, int slowdown) {
  city_s& city = gCities[id];
  const WorkSite site{city.hex(), side, job == Job::Depot || needed >= kLargeJob, job == Job::Factory};
  std::vector<UnitId> builders = IdleBuilders(side);
  int done = 0;
  while (done < needed) {
    const UnitId unit = NextBuilder(id, site, job, builders);
    if (unit == 0) break;
    // Without this the search for units already present could return the same one again and count
    // its work twice.
    std::erase(builders, unit);
    // Multiplying first keeps small rates alive: 7 * 2 / 3 gives 4, where 2 / 3 alone would be 0.
    done += UnitRepairValue(unit) * rate / slowdown;
  }
  // An air base may start with less than the full price, hence the floor at zero.
  if (done > 0) city.supplyStore = std::max(city.supplyStore - kSupplyPerWorkPoint * needed, 0);
  return done;
}

// Orders `factor` times what the city lacks for the work, and answers whether it has enough then.
bool StockUpFor(CityId id, int work, int factor = 1) {
  // Worked out afresh at each call, since the shipment may change the store. With work 30 and a
  // store of 100 it is 200; a factor of 10 orders 2000, yet 200 arriving is enough.
  const auto shortfall = [&] { return kSupplyPerWorkPoint * work - gCities[id].supplyStore; };
  if (shortfall() > 0) ShipSupplyFromPoolToLocation(id, factor * shortfall());
  return shortfall() <= 0;
}

int FactoryRepairRate(const city_s& city, int slot) {
  // An fNum of 5 gives a factor of 2, so heavy industry gets a rate of 4 and a class not listed
  // gets 6.
  const int sizeFactor = city.fNum[slot] < 4 ? 3 : city.fNum[slot] < 7 ? 2 : 1;
  switch (FactorySlotClass(city, slot)) {
    case kClassOil:
    case kClassResources: return sizeFactor;
    case kClassHeavyIndustry:
    case kClassFuelPlant:
    case kClassSyntheticFuel: return 2 * sizeFactor;
    case kClassVWeaponLaunch: return 5 * sizeFactor;
    default: return 3 * sizeFactor;
  }
}

// One point in `steps` of the effort comes off the damage, but never more than that share of it.
void Mend(std::uint8_t& damage, int effort, int steps) {
  // With 5 steps, damage 50 falls to 42 for effort 40, and to 40 for effort 80. The effort may
  // come in negative from RepairDepot, and the max keeps that from adding damage.
  damage =
      static_cast<std::uint8_t>(damage < effort ? damage * (steps - 1) / steps : damage - std::max(effort, 0) / steps);
}

int SlotOfClass(const city_s& city, int productClass, int otherwise) {
  for (int slot : IdRange(0, kFactorySlots)) {
    if (FactorySlotClass(city, slot) == productClass) return slot;
  }
  return otherwise;
}

// Terrain not listed divides by 99, which leaves BuildAirfield its least gain of 1 percent until
// the scaled points reach 198.
int AirfieldTerrainDivisor(int terrain) {
  switch (terrain) {
    case kTerrainClear:
    case kTerrainCity:
    case kTerrainDesert: return 1;
    case kTerrainRough:
    case kTerrainWoods:
    case kTerrainUrban:
    case kTerrainBocage: return 2;
    case kTerrainSwamp:
    case kTerrainForest:
    case kTerrainHeavyUrban:
    case kTerrainTundra:
    case kTerrainSand: return 3;
    case kTerrainMountain: return 4;
    default: return 99;
  }
}

void BuildAirfield(CityId id, int points) {
  city_s& city = gCities[id];
  // The first size is quickest to build: 50 points count as 200 at size 0, as 50 at size 1 and as
  // 30 above that.
  const int scaled = city.abSize == 0 ? 4 * points : city.abSize > 1 ? points * 6 / 10 : points;
  const int percent = city.abBuildPct + std::max(scaled / AirfieldTerrainDivisor(HexTerrain(city.hex())), 1);
  // Reaching 100 stores 0, which ends the building, as RepairAirBase builds only while the
  // percentage is above zero. Any surplus is dropped.
  city.abBuildPct = static_cast<std::uint8_t>(percent < 100 ? percent : 0);
  if (percent < 100) return;
  ++city.abSize;
  if (city.abUnit < 1) CreateAirBaseUnit(id);
}

}  // namespace

void RepairFactory(CityId id, int slot) {
  city_s& city = gCities[id];
  const int damage = city.damage[slot];
  // StockUpFor stands last because it may ship supplies, which an undamaged slot or an untraced
  // city must not cause.
  if (damage == 0 || !IsHexTraced(city.hex()) || !StockUpFor(id, damage)) return;
  const int done =
      DoWork(id, city.player, Job::Factory, damage, FactoryRepairRate(city, slot), 3 * WorkSlowdown(city.hex()));
  // Damage 60 with 60 work done makes an effort of 30, and a fifth of that brings the damage to
  // 54.
  Mend(city.damage[slot], done / 2, 5);
}

void RepairDepot(CityId id, Side side) {
  city_s& city = gCities[id];
  if (city.temporaryPort != 0 || !IsOnRailNetwork(city.hex())) return;
  std::uint8_t& portDamage = city.damage[SlotOfClass(city, kClassPort, kUsualPortSlot)];
  std::uint8_t& yardDamage = city.damage[SlotOfClass(city, kClassRailyard, kUsualYardSlot)];
  const int needed = portDamage + gHexes[city.hex()].railDamage + yardDamage;
  if (needed < kLeastDepotJob || !StockUpFor(id, needed, 10)) return;
  int effort = DoWork(id, side, Job::Depot, needed, 1, WorkSlowdown(city.hex())) / 2;
  if (effort < 1) return;
  if (city.depot != kDepotRailyard) {
    // Kept from before the mending, because the port uses up effort equal to its old damage. With
    // port damage 40 and effort 100 the port falls to 30 and the yard gets 60.
    const int spentOnPort = portDamage;
    Mend(portDamage, effort, 4);
    effort -= spentOnPort;
  }
  Mend(yardDamage, effort, 4);
  RebuildCityFactories(id);
}

void RepairAirBase(CityId id, Side side) {
  city_s& city = gCities[id];
  const bool building = city.abBuildPct > 0;
  const int scale = city.abSize + 1;
  // Both damage and building cost more on a larger base: size 1 with damage 20 and building under
  // way needs 2 * (20 + 100) = 240.
  const int needed = scale * (city.abDamage + (building ? kWorkPerAirBaseSize : 0));
  if (needed == 0 || !IsHexTraced(city.hex())) return;
  StockUpFor(id, needed);
  // The zero check on the need above also keeps this divisor from being zero.
  const int suppliedPercent = std::min(100, Fraction(city.supplyStore, 100, kSupplyPerWorkPoint * needed));
  if (suppliedPercent < 1) return;
  const int done = DoWork(id, side, Job::AirBase, needed, 1, GetHexGroundCondition(city.hex()) + 1);
  if (done < 1) return;
  // Dividing by scale turns work back into damage points: 240 done at scale 2 with 50 percent
  // supplied gives 60. Damage of 20 takes its part first, and the other 40 go into building.
  const int points = std::max(1, done / scale * suppliedPercent / 100);
  const int repaired = std::min<int>(points, city.abDamage);
  city.abDamage = static_cast<std::uint8_t>(city.abDamage - repaired);
  if (building && city.abDamage == 0) BuildAirfield(id, points - repaired);
}

}  // namespace qv
