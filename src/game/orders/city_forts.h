#pragma once

#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

inline constexpr int kMostUnitsInFort = 10;

// Where a unit could go into a city fort: those that stand, and the hexes where one can be founded.
struct CityFortCandidates {
  std::vector<UnitId> forts;
  std::vector<Hex> hexes;

  int size() const { return static_cast<int>(forts.size() + hexes.size()); }
};
// In the unit's own hex and the six around it.
CityFortCandidates CollectCityFortCandidates(UnitId unit);

// Puts a unit into a fort, or tells the player why not.
void AttachToCityFort(UnitId unit, UnitId fort);
// Asks the player, then founds a fort in the hex and puts the unit into it. The fort, or 0.
UnitId PromptBuildFortifiedRegion(UnitId unit, Hex hex);

// The size and the number of the units in a fort.
int FortStackingValue(UnitId fort);
int FortAttachedCount(UnitId fort);

}  // namespace qv
