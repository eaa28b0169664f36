/*
 * Checks whether the Axis still owns its key cities, and projects a side's final victory points
 * from its present score and the objectives it holds.
 */
#include "game/rules/city/key_cities.h"

#include <algorithm>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/turn/victory/victory_points.h"

namespace qv {

bool Side1LostKeyCity() {
  constexpr CityId kAxisKeyCities[] = {kCityBerlin, 9, 49, 53, 1118};
  return std::ranges::any_of(kAxisKeyCities, [](CityId city) { return gCities[city].player != kSideAxis; });
}

int ProjectedVictoryPoints(Side side) {
  VpCalculator score;
  score.ComputeVictoryPoints();
  int points = std::max(score.victoryPoints[side], 0);
  // Counts two phases a turn: with two turns to go, 3 are left while side 1 plays and 2 while side
  // 2 does.
  const int phasesLeft = 2 * (gGame.lastTurn - gGame.turn) - gGame.side;
  for (int slot = 0; slot < kObjectiveSlots; ++slot) {
    const CityId city = gGame.objectiveCity[side][slot];
    const int perPhase = gGame.objectiveVpPerTurn[side][slot];
    const int atEnd = gGame.objectiveEndBonus[side][slot];
    // An objective held now is taken as held to the end: 5 a phase over 3 phases with a bonus of
    // 20 adds 35.
    if (city > 0 && perPhase + atEnd > 0 && gCities.get(city).player == side) points += atEnd + perPhase * phasesLeft;
  }
  return std::max(points, 1);
}

}  // namespace qv
