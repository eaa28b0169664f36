// What the war does to factories and population.
#pragma once

#include "game/data/ids.h"

namespace qv {

// The damage that stands for the capture of a city.
inline constexpr int kCaptureDamage = 101;

// Damages the city's factories by up to `damage` percent, or wrecks them on capture; eliminates enemy units held there.
void DamageCityFactories(CityId city, int damage);
// Damages the manpower of a badly supplied city near the enemy.
void CityManpowerDisruption(CityId city);
// Moves population from a factory slot to safer cities. Returns how much arrived.
int EvacuateCityPopulation(CityId city, int slot);
// A week's repair of the factories of all the side's cities or, given a city, of that one's manpower.
void RepairCityFactories(Side side, CityId city = 0);

}  // namespace qv
