/*
 * Decides which cut-off units of a side hold, give ground or surrender. CheckUnitSurrender passes
 * the stranded ones to Judge, which weighs the distance to the nearest supplied friend, wears down
 * morale and then settles the unit's fate. An HQ in an enemy zone of control with no fit combat
 * units in its hex takes the separate path of OverrunHq. Rolls come from the unit's own stream, so
 * their order affects the outcome.
 */
#include "game/turn/units/surrender.h"

#include <algorithm>

#include "game/combat/battle_result.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/retreat.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/lifecycle/eviction.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/supply/unit_upkeep.h"
#include "game/turn/units/fort_work.h"
#include "game/turn/units/stream_rolls.h"
#include "game/turn/units/unit_queries.h"

namespace qv {
namespace {

// A unit weakened by the first pass may break in the second.
constexpr int kPasses = 2;
// Within this many hexes of a supplied friend a unit still hopes for relief.
constexpr int kReliefDistance = 25;
constexpr int kNoFriend = 999;
constexpr int kLowestErodedSupportMorale = 20;

bool IsStranded(const unit_s& unit) {
  return unit.type > 0 && unit.delay < 1 && unit.x > 0 && unit.inSupply == 0 && !IsHexTraced(unit.hex());
}

// How hopeless the unit's position feels. A large city is worth holding out in.
int Despair(const unit_s& unit, int friendDistance) {
  // At the normal morale level a friend 40 hexes off gives 40, which a city of 15 cuts to 40 / 3 =
  // 13. Half the normal level doubles the despair.
  const int despair = friendDistance * kNormalLevel / std::max(gGame.options[unit.player].moraleLevel, 1);
  const int population = gCities.get(HexCityId(unit.hex())).pop;
  return despair / (population >= 25 ? 4 : population >= 15 ? 3 : population >= 5 ? 2 : 1);
}

void ErodeMorale(UnitId id, int despair) {
  unit_s& unit = gUnits[id];
  // Each point lost adds 10 to the resolve, which both ends the loop sooner and makes the next
  // loss less likely. From a morale of 60 at most 5 points go, for at 55 the bound is already 60
  // or more.
  for (int resolve = 0; unit.morale > resolve + 10 + StreamRandom1(id, 11); resolve += 10) {
    const int spirit = StreamRandom1(id, unit.morale);
    if (StreamRandom1(id, 10 * despair) <= resolve + spirit) return;
    --unit.morale;
  }
}

bool Wavers(UnitId id, int fortLevel) {
  const unit_s& unit = gUnits[id];
  // A fort level of 7 or more rules out wavering, since a roll of 7 cannot exceed it.
  return unit.hq <= kHqNone && StreamRandom1(id, 100) > unit.morale && RollSupplyShortfall(id) &&
         StreamRandom1(id, 7) > fortLevel;
}

bool GivesUp(UnitId id, int despair) {
  const unit_s& unit = gUnits[id];
  return IsUnitShattered(id) || (StreamRandom1(id, 70) > unit.morale && IsUnitCutOff(id)) ||
         (StreamRandom1(id, 50) > unit.morale && HexInEnemyZoc(unit.hex(), unit.player)) ||
         (UnitRollsBelow(id, unit.morale, 2) && despair > unit.morale);
}

void Surrender(UnitId id) {
  AddGameEvent(LogCategory::Surrender, u"%s %s SURRENDERS", gUnits[id].name, ToeOf(id).suffix);
  AddSurrenderSection(id);
  ApplyDefeatMoraleLoss(id);
  // Goes last, since the steps above still need the unit's record.
  EliminateUnit(id, /*rebuild=*/true);
}

bool IsExposedHq(const unit_s& unit) {
  return IsHqLevel(unit.hq) && !HexHasFitCombatUnits(unit.hex(), unit.player) && HexInEnemyZoc(unit.hex(), unit.player);
}

void OverrunHq(UnitId hq) {
  for (UnitId id : UnitsUnder(hq)) {
    unit_s& unit = gUnits[id];
    if (unit.x > 0 || unit.type < 1 || unit.delay > 0) continue;
    while (unit.morale > kLowestErodedSupportMorale && UnitRollsBelow(id, unit.morale, 25)) --unit.morale;
    DisplaceUnit(id, 0);
  }
  if (!HexHasFitCombatUnits(gUnits[hq].hex(), gUnits[hq].player)) EvictUnitFromHex(hq);
}

void EvictIfUndefended(Hex hex, Side side) {
  if (HexHasFitCombatUnits(hex, side)) return;
  hexUnitList_s left;
  // The list is taken before anyone is evicted, because evictions change the hex's stack.
  ListSideUnitsInHex(hex, side, &left);
  for (UnitId id : left.Ids()) EvictUnitFromHex(id);
}

void Judge(UnitId id) {
  const unit_s& unit = gUnits[id];
  const int friendDistance = NearestSuppliedFriendDistance(id);
  if (friendDistance <= kReliefDistance) return;
  // Kept from before the unit can be displaced, because the last check is about the hex it stood
  // in.
  const Hex hex = unit.hex();
  const Side side = unit.player;
  const int despair = Despair(unit, friendDistance);
  const int fortLevel = FortPoints(hex) / kFortPointsPerLevel;

  ErodeMorale(id, despair);
  if (RollSupplyShortfall(id)) DisplaceUnit(id, 0);
  if (!Wavers(id, fortLevel)) {
    if (IsExposedHq(unit)) OverrunHq(id);
  } else if (GivesUp(id, despair)) {
    Surrender(id);
  } else {
    DisplaceUnit(id, 0);
  }
  EvictIfUndefended(hex, side);
}

}  // namespace

void CheckUnitSurrender(Side side) {
  for (int pass = 0; pass < kPasses; ++pass) {
    for (UnitId id : CountedUnitIds()) {
      const unit_s& unit = gUnits[id];
      if (unit.x > 0 && unit.player < kSideAxis) {
        MoveUnitToHex(id, {});
      } else if (unit.player == side && IsStranded(unit)) {
        Judge(id);
      }
    }
  }
}

// Meant for a unit out of supply, which the inSupply test passes over; a supplied one could find
// itself at distance 0. Without any such friend the answer is 999, far beyond the relief distance.
int NearestSuppliedFriendDistance(UnitId id) {
  const unit_s& unit = gUnits[id];
  int nearest = kNoFriend;
  for (UnitId otherId : CountedUnitIds()) {
    const unit_s& other = gUnits[otherId];
    if (other.inSupply == 0 || other.player != unit.player || other.x < 1 || other.delay > 0) continue;
    const int distance = MapHexSteps(unit.hex(), other.hex());
    if (distance < nearest && !IsUnitObType15Or16(otherId)) nearest = distance;
  }
  return nearest;
}

bool RollSupplyShortfall(UnitId id) {
  const unit_s& unit = gUnits[id];
  // With an sNeed of 100 the roll is over 51, so a stock of 51 or more always suffices; fuel is
  // tested against only an eighth of its need. The added 1 keeps the range above zero when nothing
  // is needed.
  return unit.sup < StreamRandom1(id, unit.sNeed / 2 + 1) ||
         (unit.motorized > kMotorizedNone && unit.fuel < StreamRandom1(id, unit.fNeed / 8 + 1));
}

}  // namespace qv
