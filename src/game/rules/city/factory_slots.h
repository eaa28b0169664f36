// What the factory slots of a city hold.
#pragma once

#include "game/data/city.h"
#include "game/data/ground_element.h"

namespace qv {

// The element class of the slot's product; 0 for aircraft and for an empty slot.
inline int FactorySlotClass(const city_s& city, int slot) {
  return city.factory[slot] > 0 ? gGroundElements.get(city.factory[slot]).type : 0;
}

// Manpower, heavy industry, oil and fuel in a German city, which stay where they are but work for no conqueror.
inline bool IsGermanHomeIndustry(const city_s& city, int slot) {
  const int productClass = FactorySlotClass(city, slot);
  return city.nat == kNationGermany && productClass >= kClassManpower && productClass <= kClassSyntheticFuel;
}

}  // namespace qv
