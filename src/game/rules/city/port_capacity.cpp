/*
 * Gives a city's port value, or 0 without a port value, without a sea zone or with a wrecked port.
 */
#include "game/data/city.h"
#include "game/data/ground_element.h"
#include "game/rules/city/city_capacity.h"
#include "game/rules/hex/hex_queries.h"

namespace qv {

int CityPortCapacity(CityId id) {
  constexpr int kWrecked = 100;
  const city_s& city = gCities.get(id);
  if (city.portValue == 0 || GetHexSeaZone(city.hex()) < 1) return 0;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    const ElementId product = city.factory[slot];
    if (product < 1 || gGroundElements.get(product).type != kClassPort) continue;
    // The first port slot decides; a city without one keeps its port value.
    return city.damage[slot] >= kWrecked ? 0 : city.portValue;
  }
  return city.portValue;
}

}  // namespace qv
