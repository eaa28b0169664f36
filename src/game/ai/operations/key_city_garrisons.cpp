/*
 * Gives the Soviet side its fixed garrisons: first single cities, according to the turn, then the
 * line before Leningrad, then bands of hexes chosen by year, month and city ownership.
 * GarrisonSovietKeyCities runs the three steps in that order, and one scenario stops before the
 * bands. The places are tables and constants here, while the choice and movement of units is left
 * to the garrison and reinforcement calls.
 */
#include "engine/hex.h"
#include "game/ai/core/hex_holding.h"
#include "game/ai/operations/garrisons.h"
#include "game/ai/operations/unit_moves.h"
#include "game/ai/operations/unit_placement.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"

namespace qv {
namespace {

// The Soviet cities to hold from a turn of the campaign on; those from turn 12 only when the enemy draws near.
struct KeyCities {
  int firstTurn;
  // The list does not own its elements. That works for the static table below, whose backing
  // arrays live as long as it does; an entry built from a passing list would be left dangling.
  std::initializer_list<CityId> cities;
};

const KeyCities kKeyCities[] = {
    {1, {1540, 1474, 1492, 1511, 1486, 1500}},
    {2, {1465, 1514, 2619, 1538}},
    {3, {2509}},
    {4, {1526, 1532, 1506, 1503}},
    {5, {1502}},
    {6, {1666, 1468, 1517, 1626, 1650, 2468}},
    {7, {1530, 1509}},
    {8, {1477, 1491}},
    {12, {1533, 1663, 1508, 1504, 1722}},
};
constexpr int kTurnOfNearingEnemy = 12;
constexpr int kScenarioHoldingAllCities = 103;
constexpr Hex kLeningradApproaches{228, 122};

struct Band {
  Hex northWest;
  Hex southEast;
  int pattern;
};

void Reinforce(const Band& band) { ReinforceBandHexes(band.northWest, band.southEast, band.pattern); }

bool OwnedBySoviets(CityId city) { return gCities.get(city).player == kSideSoviet; }

void GarrisonCitiesByTurn() {
  // The ring is also the search radius. On turn 14 a city of the last row is garrisoned with the
  // enemy at 19 hexes but not at 20; from turn 16 the limits are 9 and 10.
  const int ring = gGame.turn < 16 ? 20 : 10;
  for (const KeyCities& entry : kKeyCities) {
    for (const CityId city : entry.cities) {
      const Hex hex = CityHex(city);
      if (entry.firstTurn >= kTurnOfNearingEnemy && DistanceToNearestEnemy(hex, kSideSoviet, ring) > ring - 1) continue;
      // Rows add up: on turn 4 the cities of turns 1 to 4 are all handled. The special scenario
      // ignores the first turn, but the last row must still pass the distance test above.
      if (gGame.turn >= entry.firstTurn || gGame.scenarioAiId == kScenarioHoldingAllCities) AIGarrisonHex(hex, true);
    }
  }
}

// The line before Leningrad reaches further west each year of the war.
void ReinforceLeningradApproaches() {
  const int year = gGame.year;
  // In 1941 the enemy must be nearer than 13 hexes and the band starts at column 218; in 1942 the
  // figures are 14 and 217.
  const int reach = year - 1928;
  if (DistanceToNearestEnemy(kLeningradApproaches, kSideSoviet, reach) < reach) {
    Reinforce({{2159 - year, 117}, {234, 138}, 3});
  }
}

void ReinforceFrontBands() {
  const bool in1942 = gGame.year == 1942;
  const bool bothComputerRun = gGame.IsComputerRun(kSideAxis) && gGame.IsComputerRun(kSideSoviet);
  if (in1942) {
    Reinforce({{270, 155}, {277, 174}, 0});
    Reinforce({{250, 155}, {270, 159}, 0});
  }
  Reinforce({{188, 99}, {206, 105}, 3});
  // From July to October these two bands are left out, unless the computer plays both sides.
  if (gGame.month < 7 || gGame.month > 10 || bothComputerRun) {
    Reinforce({{244, 142}, {251, 154}, 0});
    Reinforce({{231, 129}, {241, 135}, 0});
  }
  if (in1942) {
    Reinforce({{187, 105}, {201, 113}, 0});
  } else {
    GarrisonHexBand({187, 105}, {201, 113}, GarrisonPattern::Diagonal);
  }
  if (in1942 && bothComputerRun) Reinforce({{201, 114}, {233, 139}, 0});
  // One city of the three in other hands is enough to drop this band.
  if (OwnedBySoviets(1492) && OwnedBySoviets(1568) && OwnedBySoviets(1587)) Reinforce({{207, 132}, {213, 144}, 0});
  Reinforce({{290, 189}, {302, 197}, 0});
  if (gGame.year < 1942) GarrisonHexBand({258, 180}, {269, 183}, GarrisonPattern::Whole);
}

}  // namespace

void GarrisonSovietKeyCities() {
  GarrisonCitiesByTurn();
  ReinforceLeningradApproaches();
  if (gGame.scenarioAiId == kScenarioHoldingAllCities) return;
  ReinforceFrontBands();
}

}  // namespace qv
