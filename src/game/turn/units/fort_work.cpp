/*
 * Holds the rules and the bookkeeping that fort builders share: how high a hex can go, how much of
 * it may rise in one turn, what the weather takes away and who is charged. A builder asks for the
 * target and the allowance, calls BuildPoint for each point it has paid for, and closes its
 * account once at the end. The count of points built outlives the accounts, so the limit per hex
 * holds across builders until it is cleared.
 */
#include "game/turn/units/fort_work.h"

#include <algorithm>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/log/game_log.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/units/city_queries.h"
#include "game/turn/units/forts.h"

namespace qv {
namespace {

constexpr int kMaxFortPointsPerTurn = 50;
constexpr int kHighestFortLevel = 5;
// Work goes on a little past the level, so that the first decay does not lose it.
constexpr int kPointsPastLevel = 5;
constexpr int kLargePort = 100;
constexpr int kGreatPort = 400;

MapGrid<std::int16_t> gFortPointsBuilt;

}  // namespace

void ClearFortPointsBuilt() { gFortPointsBuilt.clear(); }

int MaxFortLevel(Hex hex, Side side) {
  if (HexIsWater(hex)) return 0;
  const CityId city = HexCityId(hex);
  const int port = city > 0 ? gCities.get(city).portValue : 0;
  const bool stronghold = port >= kLargePort || IsTownHex(hex);
  if (HexHasObType20OrClass6Unit(hex)) return port >= kGreatPort ? kHighestFortLevel : stronghold ? 4 : 3;
  if (HexAdjacentToEnemyHex(hex, side) || stronghold) return 3;
  return AdjacentSeaZone(hex) > kSeaZoneNone ? 2 : 1;
}

int FortPoints(Hex hex) { return gHexControl.get(hex).fortPoints; }

int FortBand(Hex hex) { return std::clamp(FortPoints(hex) / kFortPointsPerLevel, 0, ByFortBand::size() - 1); }

// A hex of level 3 is worked up to 3 * 50 + 5 = 155 points.
int FortTargetPoints(Hex hex, Side side) { return MaxFortLevel(hex, side) * kFortPointsPerLevel + kPointsPastLevel; }

int FortPointsLeftThisTurn(Hex hex) { return kMaxFortPointsPerTurn - gFortPointsBuilt[hex]; }

std::int64_t FortWorkInWeather(std::int64_t work, int groundCondition) {
  switch (groundCondition) {
    case kGroundLightMud:
    case kGroundLightSnow: return work * 3 / 4;
    case kGroundSnow: return work / 2;
    case kGroundHeavyMud:
    case kGroundHeavySnow: return work / 3;
    default: return work;
  }
}

void FortAccount::BuildPoint(Hex hex, int tons) {
  // The band is read before the point is added, so the point that lifts a hex from 49 to 50 is
  // still booked under band 0.
  tons_[FortBand(hex)] += tons;
  ++points_[FortBand(hex)];
  ++gHexControl[hex].fortPoints;
  ++gFortPointsBuilt[hex];
}

void FortAccount::Close(Side side, std::string_view builders) const {
  // Closing an account twice would charge its tons twice, since the figures are not reset.
  for (int band = 0; band < kHighestFortLevel; ++band) {
    gGame.fortTonsUsed[side] += tons_[band];
    AddGameEvent(LogCategory::Debug, u"%s: %d tons of supply used to build %d level forts (%d fort points)", builders,
                 tons_[band], band + 1, points_[band]);
  }
}

}  // namespace qv
