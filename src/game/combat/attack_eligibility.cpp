// What an attack costs, and who may make one.

#include <algorithm>

#include "game/combat/battle.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/move/move_costs.h"

namespace qv {
namespace {

// By the kind of attack plus twice the unit's motorization.
constexpr Array<int, 8, 1> kAttackMoveCost = {{2, 6, 3, 16, 3, 16, 3, 16}};

// While the Soviets hold either of these cities, the Finns stop at a line.
constexpr CityId kCitiesThatHoldTheFinns[] = {13, 486};
constexpr int kFinnishLastRow = 14;
constexpr Hex kFinnishEasternCorner{84, 12};
// In each of these columns, the first row that they will not attack.
constexpr Hex kFinnishColumnLimits[] = {{80, 14}, {81, 13}, {82, 13}, {94, 11}, {95, 11},
                                        {96, 10}, {97, 10}, {98, 10}, {99, 10}};

bool WillFinnsAttack(Hex hex) {
  const auto isSoviet = [](CityId city) { return gCities[city].player == kSideSoviet; };
  if (std::ranges::none_of(kCitiesThatHoldTheFinns, isSoviet)) return true;
  if (hex.y > kFinnishLastRow || (hex.x >= kFinnishEasternCorner.x && hex.y >= kFinnishEasternCorner.y)) return false;
  return std::ranges::none_of(kFinnishColumnLimits, [hex](Hex limit) { return hex.x == limit.x && hex.y >= limit.y; });
}

// Guns fire over any river; for the others an impassable one costs more than they can have.
int PointsNeededToAttack(UnitId unit, Hex hex) {
  const int cost = UnitAttackCost(unit) + (IsUnitObType7Or17Or18(unit) ? 0 : HexsideMoveCost(unit, hex));
  return std::max(1, IsOpeningTurnJune1941() ? cost / 2 : cost);
}

}  // namespace

int AttackMoveCost(AttackKind kind, int motorized) {
  return kAttackMoveCost[std::clamp(static_cast<int>(kind) + 2 * motorized, 1, kAttackMoveCost.size())];
}

int UnitAttackCost(UnitId id) {
  const unit_s& unit = gUnits[id];
  const bool quicker = unit.motorized == kMotorizedNone && ToeOf(unit).mtzType == kPartlyMotorizedToe &&
                       gGame.attackKind != AttackKind::Hasty;
  return AttackMoveCost(gGame.attackKind, unit.motorized) - (quicker ? 1 : 0);
}

bool CanUnitJoinAttack(UnitId id, Hex hex) {
  if (!UnitIds().contains(id)) return false;
  const unit_s& unit = gUnits[id];
  if (unit.wasStatic || unit.routed || unit.frozen || IsHqLevel(unit.hq) || unit.hq == kHqAirBase) return false;
  if (gGame.mapMode == MapMode::Amphibious && (unit.loaded == kLoadedSea || unit.hq == kHqNavalTaskForce)) return true;
  if (unit.cur < PointsNeededToAttack(id, hex) || unit.loaded != kLoadedNone) return false;
  if (unit.cur < unit.move && !IsUnitAtFullStrength(id)) return false;
  return unit.nat != kNationFinland || WillFinnsAttack(hex);
}

bool ValidateAttackListForHex(Hex hex) {
  hexUnitList_s& attackers = gGame.battleAttackers;
  bool anyLeft = false;
  for (int entry : IdRange(0, attackers.Size())) {
    if (attackers.flags[entry] && !CanUnitJoinAttack(attackers.ids[entry], hex)) attackers.flags[entry] = 0;
    anyLeft = anyLeft || attackers.flags[entry];
  }
  return anyLeft;
}

}  // namespace qv
