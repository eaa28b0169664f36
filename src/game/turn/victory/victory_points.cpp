/*
 * Reckons each playing side's score from its objectives and from what its enemy has lost.
 * AddVictoryControlPoints builds up the objective points in the game record as play goes on, and
 * ComputeVictoryPoints later reads them together with the loss ledgers. The reckoning itself
 * changes only the calculator, so it can be repeated at will, whereas each call of
 * AddVictoryControlPoints credits the points again.
 */
#include "game/turn/victory/victory_points.h"

#include <algorithm>
#include <cstdint>

#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

constexpr VpLossCategory kLossCategories[] = {VpLossCategory::Men, VpLossCategory::Artillery, VpLossCategory::Armour,
                                              VpLossCategory::Aircraft};

// The id is checked first because an objective slot may hold no valid city, and the id indexes
// gCities.
bool HoldsObjective(Side side, int slot) {
  const CityId city = gGame.objectiveCity[side][slot];
  return CityIds().contains(city) && gCities[city].player == side;
}

int ObjectiveScore(Side side, bool withEndBonuses) {
  int score = 0;
  for (int slot : IdRange(0, kObjectiveSlots)) {
    // Points already earned stay with the side after it loses the city; the end bonus needs the
    // city in hand now.
    if (gGame.objectiveCity[side][slot] > 0) score += gGame.objectiveVpEarned[side][slot];
    if (withEndBonuses && HoldsObjective(side, slot)) score += gGame.objectiveEndBonus[side][slot];
  }
  return score;
}

int MenLost(Side side) {
  // Losses booked under kSideNeutral count as Soviet ones.
  const int alliedMen = side == kSideSoviet ? gGame.menLosses[kSideNeutral].Total() : 0;
  return gGame.menLosses[side].Total() + alliedMen;
}

// A damaged element counts half, once one of its kind has been lost.
int ElementsLost(Side side, std::initializer_list<int> categories) {
  int sum = 0;
  for (ElementId element : ElementIds()) {
    const int lost = gGame.elementLosses.total[side][element];
    if (lost < 1 || std::ranges::count(categories, GroundElementCategory(element)) == 0) continue;
    // The halving rounds down for each element separately: 3 lost and 5 damaged give 3 + 2 = 5.
    sum += lost + gGame.damagedElementLedger[side][element] / 2;
  }
  return sum;
}

int AircraftLost(Side side) {
  int sum = 0;
  for (AircraftId model : IdRange(0, kAircraftSlots - 1)) sum += std::max(gGame.aircraftLosses.total[side][model], 0);
  return sum;
}

int CountLosses(VpLossCategory category, Side side) {
  switch (category) {
    case VpLossCategory::Men: return MenLost(side);
    case VpLossCategory::Artillery: return ElementsLost(side, {kCategoryArtillery});
    case VpLossCategory::Armour: return ElementsLost(side, {kCategorySpArtillery, kCategoryAfv});
    case VpLossCategory::Aircraft: return AircraftLost(side);
  }
  return 0;
}

}  // namespace

void VpCalculator::ComputeVictoryPoints() {
  for (Side side : kPlayingSides) {
    objectiveScore[side] = ObjectiveScore(side, gameOver);
    victoryPoints[side] = objectiveScore[side];
    const Side enemy = OtherSide(side);
    for (VpLossCategory category : kLossCategories) {
      // The loss must be stored before the next line, which reads it back through Losses.
      losses[static_cast<int>(category)][enemy] = CountLosses(category, enemy);
      victoryPoints[side] += VictoryPointsOfLocation(category, enemy);
    }
  }
}

int VpCalculator::VictoryPointsOfLocation(VpLossCategory category, Side side) const {
  const int lossesPerPoint = gGame.lossVpDivisor[side][category];
  // A divisor below 1 switches the category off and keeps the division below from dividing by
  // zero.
  if (lossesPerPoint < 1) return 0;
  // Only full steps of losses count, and the weight is a percentage applied afterwards: 25,999
  // lost at 1,000 a point with weight 150 give 25 * 150 / 100 = 37.
  return static_cast<int>(std::int64_t{Losses(category, side) / lossesPerPoint} * gGame.vpWeight[side] / 100);
}

void AddVictoryControlPoints() {
  for (Side side : kPlayingSides) {
    for (int slot : IdRange(0, kObjectiveSlots)) {
      if (HoldsObjective(side, slot)) gGame.objectiveVpEarned[side][slot] += gGame.objectiveVpPerTurn[side][slot];
    }
  }
}

}  // namespace qv
