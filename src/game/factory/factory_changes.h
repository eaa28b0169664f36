#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Carries out and logs one change of gFactories[factory] once its date has come, or at once when forced.
void ApplyFactoryChange(int factory, int change, bool force);
// Makes every factory that was due to leave a captured city leave now, damaged.
void ExecuteCityFactoryMoves(CityId city);
// Asks the player whether to bring a factory's next move forward to today; true on yes.
bool ConfirmFactoryReallocation(int factory);
// The side's nearest city on its supply network; 0 when none.
CityId FindNearestTracedCity(Hex hex, Side side);

}  // namespace qv
