#pragma once

#include "game/data/ids.h"
#include "game/turn/economy/resource_kind.h"

// What cities require and hold of the four resources, and the freight that they lose.

namespace qv {

// A factory this badly damaged is not kept up.
inline constexpr int kRuinedFactoryDamage = 50;

// Sets what the side's cities require from what their factories use.
void ComputeCityRequirements(Side side);
// Turns the freight that the side's cities lost into losses of trucks, armaments, supply and fuel.
void SettleFreightLosses(Side side);
// Destroys freight, stores and trucks in a bombed city. `raidDamage` is 0 to 100.
void ApplyCityBombingLosses(CityId city, int raidDamage);
// The rail points of all of the side's cities.
int SideRailPoints(Side side);
// What all of the side's cities store of the resource.
int SideCityStoreTotal(Side side, ResourceKind kind);
// The trucks that it takes to deliver `amount` loads in the theatre box: more where the fighting is heavier.
int TheaterBoxSupplyDivisor(BoxId box, int amount);

}  // namespace qv
