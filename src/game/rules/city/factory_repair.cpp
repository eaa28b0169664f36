/*
 * Lowers the damage of factory slots by a week's repair, at a pace set by product and size.
 * RepairCityFactories picks the cities, RepairCity skips those that repairs cannot reach, and
 * DamageAfterRepair works out each slot's new damage.
 */
#include <algorithm>

#include "game/factory/factory.h"
#include "game/rules/city/city_damage.h"
#include "game/rules/city/factory_slots.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/supply_trace.h"

namespace qv {
namespace {

constexpr int kSmallFactory = 4;  // sizes below these are repaired three times and twice as fast
constexpr int kMediumFactory = 7;
constexpr int kSmallPort = 3;
constexpr int kOrdinaryRepair = 3;
constexpr int kLaunchSiteRepair = 5;

// Oil, resources, fuel and heavy industry: `rate` a week, and more for a small plant that is still badly damaged.
int RepairPlant(int damage, int size, int rate) {
  const int left = damage - rate;
  if (size < kSmallFactory && left > 5) return left - 2 * rate;
  return size < kMediumFactory && left > 2 ? left - rate : left;
}

int RepairOrdinary(int damage, int size) {
  const int pace = size < kSmallFactory ? 3 : size < kMediumFactory ? 2 : 1;
  return std::max(damage - pace * kOrdinaryRepair, 0);
}

int DamageAfterRepair(const city_s& city, int slot, Side side) {
  const int damage = city.damage[slot];
  const int size = city.fNum[slot];
  // Keeps German home industry wrecked for as long as the Soviets own the city.
  if (city.player == kSideSoviet && IsGermanHomeIndustry(city, slot)) return 100;
  if (city.factory[slot] < 0) return std::max(damage - kOrdinaryRepair, 0);
  switch (FactorySlotClass(city, slot)) {
    case kClassOil:
    case kClassResources:
      // The last point fails this test and goes to RepairOrdinary, which clears it.
      if (damage > 1) return RepairPlant(damage, size, 1);
      break;
    case kClassHeavyIndustry:
    case kClassFuelPlant:
    case kClassSyntheticFuel:
      if (damage > 2) return RepairPlant(damage, size, 2);
      break;
    case kClassVWeaponLaunch:
      if (damage >= kLaunchSiteRepair) return damage - kLaunchSiteRepair;
      break;
    case kClassPort:
      // A port of size 1 or 2 is restored in one step when the side has a task force near.
      if (size < kSmallPort && HasNavalTaskForceNear(city.hex(), side)) return 0;
      break;
    default: break;
  }
  return RepairOrdinary(damage, size);
}

bool IsWithinReachOfRepairs(const city_s& city) {
  return city.x < 2 || IsHexTraced(city.hex()) || city.linkedToMain != 0 || city.portValue > 0;
}

void RepairCity(CityId id, Side side, bool manpowerOnly) {
  city_s& city = gCities[id];
  if (!IsWithinReachOfRepairs(city)) return;
  const auto before = city.damage;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (city.factory[slot] == 0 || (manpowerOnly && FactorySlotClass(city, slot) != kClassManpower)) continue;
    city.damage[slot] = static_cast<std::uint8_t>(DamageAfterRepair(city, slot, side));
  }
  // The records are rebuilt once, after all slots, and only if some damage changed.
  if (city.damage != before) RebuildCityFactories(id);
}

}  // namespace

void RepairCityFactories(Side side, CityId city) {
  // IsWithinReachOfRepairs reads the supply trace, which must be finished.
  WaitForPendingFloods();
  if (city > 0) return RepairCity(city, side, /*manpowerOnly=*/true);
  for (CityId id : CityIds()) {
    if (gCities[id].player == side) RepairCity(id, side, /*manpowerOnly=*/false);
  }
}

}  // namespace qv
