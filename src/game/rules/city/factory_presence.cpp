/*
 * Searches the factory slots of a hex's city for one of nonzero size that makes something other
 * than manpower.
 */
#include "game/data/city.h"
#include "game/data/ground_element.h"
#include "game/rules/city/city_capacity.h"
#include "game/rules/hex/hex_queries.h"

namespace qv {

bool CityHasNonBaseFactory(Hex hex) {
  const CityId id = HexCityId(hex);
  if (id < 1) return false;
  const city_s& city = gCities[id];
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (city.fNum[slot] == 0) continue;
    const int product = city.factory[slot];
    // A negative product counts at once and is never looked up in gGroundElements.
    if (product < 0 || gGroundElements.get(product).type != kClassManpower) return true;
  }
  return false;
}

}  // namespace qv
