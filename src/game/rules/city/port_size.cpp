/*
 * Measures a port by its slots, or by a fixed size when it is temporary.
 */
#include "game/data/city.h"
#include "game/data/ground_element.h"
#include "game/rules/city/city_capacity.h"
#include "game/rules/city/temporary_sites.h"

namespace qv {

int CityPortSize(CityId id) {
  constexpr int kTemporaryPortSize = 2;

  const city_s& city = gCities[id];
  if (IsTemporaryPort(id)) return kTemporaryPortSize;
  int size = 0;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    // Several port slots add up: sizes 2 and 3 make 5.
    if (city.factory[slot] == kElementPort) size += city.fNum[slot];
  }
  return size;
}

}  // namespace qv
