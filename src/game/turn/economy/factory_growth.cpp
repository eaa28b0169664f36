#include "game/turn/economy/factory_growth.h"

#include <algorithm>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/factory/factory.h"
#include "game/factory/factory_changes.h"
#include "game/turn/economy/product.h"

namespace qv {
namespace {

constexpr int kLargestFactory = 255;
constexpr int kFullDamage = 100;
// A factory that retools for one of these keeps its size, whatever their build limit.
constexpr IdRange kUnlimitedProducts(1474, 1501);

void ApplyOrderedChanges(CityId city) {
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    const int index = FindFactory(city, slot);
    if (index < 0 || gFactories[index].changes.empty()) continue;
    for (int change = 0; change < std::ssize(gFactories[index].changes); ++change) {
      ApplyFactoryChange(index, change, /*force=*/false);
    }
    // It may now stand in another city, or make another kind of thing.
    gFactories[index].RefreshProduct();
  }
}

// Runs `change` on the occupied slots of the side's cities that are not cut off. It answers whether it did anything.
void ChangeFactories(Side side, bool (*change)(city_s& city, int slot)) {
  for (CityId id : CityIds()) {
    city_s& city = gCities[id];
    const bool offMap = city.x < 2;
    if (city.player != side || !(city.linkedToMain || offMap)) continue;
    bool changed = false;
    for (int slot = 0; slot < kFactorySlots; ++slot) {
      if (IsProduct(city.factory[slot])) changed |= change(city, slot);
    }
    if (changed) RebuildCityFactories(id);
  }
}

bool RetoolOrClose(city_s& city, int slot) {
  const ProductInfo product = DescribeProduct(city.factory[slot]);
  if (city.fNum[slot] == 0 || !product.IsDiscontinued()) return false;
  if (product.upgrade == 0 || product.upgrade == city.factory[slot]) {
    city.factory[slot] = 0;
    city.fNum[slot] = city.damage[slot] = 0;
    return true;
  }

  const ProductInfo successor = DescribeProduct(product.upgrade);
  if (!successor.IsIntroduced()) return false;
  city.factory[slot] = static_cast<std::int16_t>(product.upgrade);
  city.damage[slot] = 1;
  if (successor.buildLimit > 0 && !kUnlimitedProducts.contains(product.upgrade)) {
    city.fNum[slot] = static_cast<std::uint8_t>(std::min<int>(city.fNum[slot], successor.buildLimit));
  }
  return true;
}

// Only equipment factories grow, and of those that make ground equipment only the undamaged.
bool CanGrow(const city_s& city, int slot, const ProductInfo& product) {
  if (city.factory[slot] < 0) return true;
  return city.damage[slot] == 0 && (product.typeCode < kClassManpower || product.typeCode > kClassUBoat);
}

bool OpenAndGrow(city_s& city, int slot) {
  const ProductInfo product = DescribeProduct(city.factory[slot]);
  if (!product.IsIntroduced()) return false;
  std::uint8_t& size = city.fNum[slot];
  const int before = size;
  if (size == 0) {
    size = 1;
    if (city.damage[slot] < kFullDamage) ++city.damage[slot];
  }
  const int limit = product.buildLimit > 0 ? std::min(product.buildLimit, kLargestFactory) : kLargestFactory;
  if (size < limit && CanGrow(city, slot, product)) {
    size = static_cast<std::uint8_t>(std::min(size + product.expRate, limit));
  }
  return size != before;
}

}  // namespace

void UpgradeProduction(Side side) {
  if (gGame.turn == 0) return;
  for (CityId city : CityIds()) {
    if (gCities[city].player == side) ApplyOrderedChanges(city);
  }
  ChangeFactories(side, RetoolOrClose);
}

void ExpandProduction(Side side) { ChangeFactories(side, OpenAndGrow); }

}  // namespace qv
