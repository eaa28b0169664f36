/*
 * Holds the flood rules that depend on the enemy's presence or on who owns a city. The two public
 * forms of NearRailCost differ only in how they learn of enemy cover and share one price.
 */
#include "game/rules/supply/flood_rules.h"

#include "game/data/city.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/enemy_zones.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/supply/supply_trace.h"

namespace qv {

void PrepareSupplyPseudoUnit(Side side) {
  gUnits[kSupplyPseudoUnit].motorized = kMotorizedPermanent;
  gUnits[kSupplyPseudoUnit].player = static_cast<std::int16_t>(side);
}

bool IsSourceBesieged(Hex hex, Side side) {
  constexpr int kMostEnemyNeighbours = 3;
  // It takes enemies in four of the six neighbours; three still leave a way out.
  return CountAdjacentEnemyUnitHexes(hex, side) > kMostEnemyNeighbours;
}

namespace {

int NearRailCost(bool endsBesideEnemy) { return endsBesideEnemy ? kTracePerMovePoint : 1; }

}  // namespace

bool IsOwnRailStep(const Hexside& step, Side side) {
  // Enemy cover is looked for where the step starts; NearRailCost looks where it ends.
  return JoinsOwnRail(step, side) && !HexInEnemyZoc(step.from, side);
}

int NearRailCost(const Hexside& step, Side side) { return NearRailCost(HexInEnemyZoc(step.to, side)); }

int NearRailCost(const Hexside& step, EnemyZones& zones) { return NearRailCost(zones.Cover(step.to)); }

void LinkCity(Hex hex, Side side) {
  if (const CityId city = HexCityId(hex); city > 0) LinkCity(city, side);
}

void LinkCity(CityId city, Side side) {
  // Only sets the mark, and leaves another side's city as it was.
  if (gCities[city].player == side) gCities[city].linkedToMain = 1;
}

}  // namespace qv
