#include "game/ai/operations/security_units.h"

#include <span>

#include "game/ai/core/area_strength.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/hex_attack.h"
#include "game/ai/operations/sieges.h"
#include "game/ai/operations/strikes.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"

namespace qv {
namespace {

// The city levels that are applied; the built-in table has more, which only the program's own data fills.
constexpr int kAppliedPriorityLevels = 19;
constexpr int kPriorityLevels = 30;

// The built-in priorities of the shipped campaign, per side a list of city ids for each level 1 to 29. They name
// cities of the campaign's own city list; no scenario of this game ships them yet, so every level is empty and the
// scenario's objective rows alone set the priorities.
using PriorityLevels = std::span<const CityId>;
constexpr PriorityLevels kBuiltInPriorities[2][kPriorityLevels]{};

void SetPrimOfOwnCity(CityId city, Side side, int level) {
  if (city <= 0 || city >= kCitySlots || gCities[city].player != side) return;
  gCities[city].prim = static_cast<std::int16_t>(level);
}

// The first column of the rear area that the sweep covers.
constexpr int kRearSweepColumn = 150;
constexpr int kSweepPasses = 4;

bool IsOffNetwork(Hex hex) { return gSupplyTrace.get(hex) < 1; }
bool IsCityFort(const unit_s& unit) { return ToeOf(unit).obClass == kToeClassCityFort; }

void TaskUnit(UnitId unit) { SetAIUnitStatus(unit, UnitStatus::AiTasked); }

// A fortified enemy city off the network in the column: besieged, and attacked when the siege leaves the side in
// touch with it and the odds are set.
void BesiegeFortifiedCitiesOfColumn(int column, Side side, Side enemy) {
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != enemy || city.x != column || !IsOffNetwork(city.hex())) continue;
    if (!HexHasUnitOfOBClass6(city.hex()) || !IsCityOnMap(id)) continue;
    const UnitId unit = AISiegeEnemyHex(city.hex());
    if (unit <= 0 || HexOwnerAIStrength(city.hex()) <= 0 || !AIPrepareHexAttack(city.hex(), 0, 1, true)) continue;
    AIAttackHex(0, city.hex(), side, true);
    TaskUnit(unit);
  }
}

// Enemy units off the network in the column, other than city forts and units on islands of one hex.
void BesiegeUnitsOfColumn(int column, Side enemy) {
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != enemy || unit.x != column) continue;
    const Hex hex = unit.hex();
    if (HexIsWater(hex) || IsCityFort(unit) || !IsHexOnMap(hex) || !IsOffNetwork(hex) || IsIsolatedLandHex(hex)) {
      continue;
    }
    if (!HexHasUnitOfOBClass6(hex) || HexOwnerAIStrength(hex) < 1) AISiegeEnemyHex(hex);
  }
}

void StrikeEnemyCitiesOffNetwork(Side side, Side enemy) {
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != enemy || !IsOffNetwork(city.hex()) || !IsCityOnMap(id)) continue;
    const UnitId unit = AISiegeEnemyHex(city.hex());
    if (unit <= 0) continue;
    AIAttackHexFromHex(city.hex(), gUnits[unit].hex(), side, 0);
    TaskUnit(unit);
  }
}

}  // namespace

void SetCityPriorities(Side side) {
  const auto& levels = kBuiltInPriorities[side == kSideSoviet ? 1 : 0];
  for (int level = 1; level <= kAppliedPriorityLevels; ++level) {
    for (const CityId city : levels[level]) SetPrimOfOwnCity(city, side, level);
  }
  const auto& rows = gGame.aiObjectives.get(side);
  for (int row = 1; row <= kAppliedPriorityLevels; ++row) {
    for (const std::int16_t city : rows.get(row)) SetPrimOfOwnCity(city, side, row);
  }
}

void MoveSecurityUnits() {
  const Side side = gGame.side;
  const Side enemy = OtherSide(side);
  for (int pass = 0; pass < kSweepPasses; ++pass) {
    for (int column = kRearSweepColumn; column < gGame.mapLimits.east; ++column) {
      BesiegeFortifiedCitiesOfColumn(column, side, enemy);
      BesiegeUnitsOfColumn(column, enemy);
    }
    if (pass > 0) StrikeEnemyCitiesOffNetwork(side, enemy);
  }
}

}  // namespace qv
