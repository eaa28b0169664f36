/*
 * Closes in on enemy-held hexes and cities, takes the land around them and attacks from there. A
 * siege runs in a fixed order: a first unit is picked, the six neighbours are closed, the
 * resulting unit is settled beside the target, and the stacks around it strike; a Siege record
 * carries the state from stage to stage. The Axis turn works through its named cities first, then
 * fort cities off the network, then cut-off units. Gathering a stack in one hex and striking from
 * it is a separate service. The work is done for gGame.side.
 */
#include "game/ai/operations/sieges.h"

#include <array>
#include <optional>

#include "engine/hex_grid.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/forces/division_breakdown.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/grids.h"
#include "game/ai/operations/attack_candidates.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/attack_odds.h"
#include "game/ai/operations/concentrated_assault.h"
#include "game/ai/operations/defence_line.h"
#include "game/ai/operations/hex_attack.h"
#include "game/ai/operations/strikes.h"
#include "game/ai/operations/unit_pickers.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kFarAway = 999;
constexpr int kMarchDistance = 5;
constexpr int kMostStaged = 7;

struct NamedSiege {
  CityId city;
  NationId nation;
  const char* army;
  bool onlyOffNetwork;
};

constexpr std::array<NamedSiege, 5> kNamedSieges{{
    {1467, kNationGermany, "18th Army", true},
    {1719, kNationGermany, "18th Army", true},
    {1540, kNationRumania, "4th Rum. Army", false},
    {1544, kNationGermany, "11th Army", false},
    {1533, kNationRumania, "4th Rum. Army", false},
}};

// States of 0 and of 100 or more both fall outside, which matches the test in IsCutOff.
bool IsPartlySupplied(UnitId id) { return gUnits[id].inSupply >= 1 && gUnits[id].inSupply <= 99; }

// A big German division alone in its hex splits before it closes in; 0 when the split failed.
UnitId BrokenDownIfBig(UnitId id) {
  if (id <= 0) return id;
  const unit_s& unit = gUnits[id];
  // Callers must go on with the returned id, which may name another unit than the one passed in.
  if (UnitSizeValue(id) > 8 && ListUnitsInHex(unit.hex()) < 2 && unit.nat == kNationGermany) {
    return AIBreakDownDivision(id);
  }
  return id;
}

// The unit stays where it is for the rest of the turn.
void Pin(UnitId id) {
  gUnits[id].curStrat = 0;
  gUnits[id].cur = 0;
  SetAIUnitStatus(id, UnitStatus::AiTasked);
}

int StepsTo(UnitId id, Hex hex) { return MapHexSteps(gUnits[id].hex(), hex); }

bool IsUsableNeighbour(Hex from, int direction, Hex next) {
  // The grid test comes first because a neighbour of an edge hex can lie outside the map arrays.
  if (!MapGrid<bool>::contains(next) || !IsHexOnMap(next) || HexIsWater(next)) return false;
  return HexsideRiverClass(direction, from, next) <= RiverClass::Major;
}

void PrepareAndAttack(Hex target, Side side) {
  if (!AIConcentratedAssault(target, 0, false) && AIPrepareHexAttack(target, 0, 4, true)) {
    AIAttackHex(0, target, side, true);
  }
}

struct Siege {
  Hex target{};
  Side side = 0;
  Side enemy = 0;
  bool fort = false;
  UnitId result = 0;
  UnitId last = 0;  // the unit last picked to close a neighbour
  int best = kFarAway;
  // A neighbour to fall back on; stays empty when no neighbour was open to the siege.
  std::optional<Hex> fallback;
};

// The side's stack next to the target fights, and its first foot unit stays to watch the hex.
void StrikeFromSupportHex(Siege& s, Hex next) {
  const UnitId defender = BrokenDownIfBig(PickBestDefenderInHex(next, 0));
  if (defender > 0 && s.side == kSideAxis) AIFightBattleWithUnit(defender, s.target, kSideAxis);
  if (HexHasSideCombatUnit(s.target, s.enemy)) PrepareAndAttack(s.target, s.side);
  if (defender > 0) AIFightBattleWithUnit(defender, s.target, s.side);
  if (HexController(s.target) != s.enemy) return;
  hexUnitList_s units;
  const int count = ListSideCombatUnitsInHex(next, s.side, &units);
  for (const UnitId id : units.Ids()) {
    if (gUnits[id].motorized >= 1) continue;
    // A lone unit is split only at a posture below 2, and the search ends with the first foot unit
    // even if its split fails.
    const UnitId watcher = count == 1 && gAIPosture < 2 ? BrokenDownIfBig(id) : id;
    if (watcher > 0) Pin(watcher);
    return;
  }
}

void Occupy(Siege& s, Hex next) {
  UnitId unit = BrokenDownIfBig(PickUnitForDistantHex(next, s.side));
  s.last = unit;
  if (unit <= 0) return;
  if (StepsTo(unit, next) > kMarchDistance) AIAdvanceUnitTo(unit, next);
  AIMoveUnitInto(unit, next);
  if (gUnits[unit].hex() == next) {
    if (const UnitId closing = BrokenDownIfBig(unit); closing > 0) {
      unit = closing;
      s.last = closing;
      PrepareAndAttack(s.target, s.side);
      if (s.side == kSideAxis) AIFightBattleWithUnit(closing, s.target, kSideAxis);
      if (HexController(s.target) == s.enemy) {
        s.result = closing;
        Pin(closing);
      }
    }
  } else if (!HexInEnemyZoc(s.target, s.enemy) && !HexHasSideCombatUnit(s.target, s.enemy)) {
    // Reached when the unit fell short and the target is empty of enemy combat units and outside
    // the besiegers' own zone. It is then sent at the target itself, with at least one point for
    // the relocation.
    if (const UnitId walker = BrokenDownIfBig(unit); walker > 0) {
      unit = walker;
      s.last = walker;
      if (gUnits[walker].cur < 1) gUnits[walker].cur = 1;
      AIRelocateUnit(walker, s.target, true);
      if (gUnits[walker].hex() == s.target) SetAIUnitStatus(walker, UnitStatus::AiTasked);
    }
  }
  // A unit in or next to the target becomes the result, replacing one set for an earlier
  // neighbour.
  if (StepsTo(unit, s.target) <= 1) s.result = unit;
  if (const int steps = StepsTo(unit, next); steps < s.best) {
    s.best = steps;
    s.fallback = next;
  }
}

void CloseNeighbours(Siege& s) {
  // Enemy ground without combat units is occupied, own stacks strike from where they stand, and
  // other usable neighbours become the fallback. Neighbours that are unusable are passed over.
  for (int direction = 0; direction < 6; ++direction) {
    const Hex next = HexNeighbor(s.target, direction);
    const bool usable = IsUsableNeighbour(s.target, direction, next);
    const bool openEnemyHex = usable && HexController(next) == s.enemy && !HexHasSideCombatUnit(next, s.enemy);
    if (openEnemyHex) {
      Occupy(s, next);
    } else if (!usable || ListSideUnitsInHex(next, s.side) > 0) {
      if (usable && HexHasSideCombatUnit(next, s.side)) StrikeFromSupportHex(s, next);
    } else {
      s.fallback = next;
      // Given the enemy's side, the test asks about the besiegers' zone: a neighbour they already
      // cover gets no unit of its own.
      if (!HexInEnemyZoc(next, s.enemy)) Occupy(s, next);
    }
  }
}

void SettleResult(Siege& s) {
  // No unit came into touch, so the last one picked is sent toward the target and becomes the
  // result wherever it stops.
  if (s.result == 0 && s.last > 0 && s.fallback) {
    if (StepsTo(s.last, *s.fallback) > kMarchDistance) AIAdvanceUnitTo(s.last, *s.fallback);
    AIMoveUnitInto(s.last, s.target);
    s.result = s.last;
  }
  if (s.result > 0 && s.fallback && StepsTo(s.result, s.target) > 1) {
    if (StepsTo(s.result, s.target) > kMarchDistance) AIAdvanceUnitTo(s.result, *s.fallback);
    AIMoveUnitInto(s.result, *s.fallback);
  }
  if (s.result <= 0) return;
  if (StepsTo(s.result, s.target) <= 1 && !s.fort && gGame.year == 1941) {
    AIFightBattleWithUnit(s.result, s.target, s.side);
  } else if (s.fallback && !HexInEnemyZoc(s.target, s.enemy) && HexAdjacentToEnemyHex(*s.fallback, s.enemy) &&
             ListSideUnitsInHex(*s.fallback, s.enemy) == 0) {
    // The fallback hex is taken without a fight here: it holds no enemy units and touches the
    // besiegers' ground, while the target lies outside their zone.
    const UnitId holder = gAIPosture < 2 ? BrokenDownIfBig(s.result) : s.result;
    if (holder <= 0) return;
    SetHexControl(*s.fallback, s.side);
    unit_s& unit = gUnits[holder];
    unit.inSupply = 1;
    if (unit.cur < 1) unit.cur = 1;
    AIRelocateUnit(holder, *s.fallback, false);
    Pin(holder);
  }
}

// Once the summer's first weeks are over, every stack next to a hex still held strikes it until it falls.
void MopUp(const Siege& s) {
  if (HexController(s.target) != s.enemy || DateIsBefore(1941, 7, 15)) return;
  for (int direction = 0; direction < 6; ++direction) {
    const Hex next = HexNeighbor(s.target, direction);
    if (!IsUsableNeighbour(s.target, direction, next) || HexController(next) != s.side) continue;
    if (!HexHasSideCombatUnit(next, s.side)) continue;
    AIBuildUpAndStrikeHex(next, s.target, 0);
    if (HexController(s.target) == s.side) return;
  }
}

bool IsCutOff(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.inSupply == 0 || unit.inSupply >= 100) return true;
  return gSupplyTrace.get(unit.hex()) < 1;
}

}  // namespace

UnitId AISiegeEnemyHex(Hex hex) {
  Siege s{.target = hex, .side = gGame.side, .enemy = OtherSide(gGame.side)};
  hexUnitList_s units;
  ListUnitsInHex(hex, SideFilter::All, &units);
  for (const UnitId id : units.Ids()) {
    if (ToeOf(id).obClass == kToeClassCityFort) s.fort = true;
    // One unit in this supply range calls the siege off before anything has moved. The return also
    // comes before the allowance is changed, so it needs no reset.
    if (IsPartlySupplied(id)) return 0;
  }
  // Holds for the picks and moves up to the reset to 1 below; an exit added between the two must
  // reset it as well.
  gAIMotorizedAllowance = -1;
  s.result = BrokenDownIfBig(PickUnitForDistantHex(hex, s.side));
  if (const UnitId near = s.result; near > 0) {
    // A small unit already beside the hex strikes before the ring is closed, but only for the
    // Axis, at a posture above 1 and with no fort in the hex.
    if (!s.fort && UnitSizeValue(near) < 9 && StepsTo(near, hex) < 2 && gAIPosture > 1 && s.side == kSideAxis) {
      AIFightBattleWithUnit(near, hex, kSideAxis);
    }
  }
  CloseNeighbours(s);
  SettleResult(s);
  gAIMotorizedAllowance = 1;
  if (s.fallback && HexHasSideCombatUnit(*s.fallback, s.side)) AIAttackHexFromHex(hex, *s.fallback, s.side, 0);
  MopUp(s);
  return s.result;
}

void RunAxisSiegeOps() {
  const int influenceMode = gAIInfluenceMode;
  // Mode 2 applies to the named sieges only; the former value comes back before the general ones.
  gAIInfluenceMode = 2;
  UnitId romanianArmy = 0;
  for (const NamedSiege& siege : kNamedSieges) {
    const UnitId army = FindUnitOfNationByName(siege.nation, siege.army, false);
    // Set even when the row is skipped, because the army's front serves the later attacks on fort
    // cities; without the army that front is 0.
    if (siege.nation == kNationRumania) romanianArmy = army;
    if (siege.onlyOffNetwork && gSupplyTrace.get(CityHex(siege.city)) >= 1) continue;
    AIAttackAroundCity(siege.city, army);
  }
  gAIInfluenceMode = influenceMode;
  const int front = romanianArmy > 0 ? gUnits[romanianArmy].front : 0;
  gAICurrentFront = front;
  const Side enemy = OtherSide(gGame.side);
  for (const CityId city : CityIds()) {
    if (gCities[city].player != enemy) continue;
    const Hex hex = CityHex(city);
    if (gSupplyTrace.get(hex) >= 1 || !HexHasUnitOfOBClass6(hex) || !IsCityOnMap(city)) continue;
    if (const UnitId held = AISiegeEnemyHex(hex); held > 0) {
      AIAttackHexIfAble(hex, 10, front, true);
      SetAIUnitStatus(held, UnitStatus::AiTasked);
    }
  }
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != enemy || unit.x <= 0 || !IsCombatUnit(id)) continue;
    if (IsCutOff(id)) AISiegeEnemyHex(unit.hex());
  }
}

void AIAttackAroundCity(CityId city, UnitId army) {
  const Side side = gGame.side;
  const Side enemy = OtherSide(side);
  if (army <= 0 || city <= 0 || gCities[city].player != enemy) return;
  const Hex hex = CityHex(city);
  // Asked from the enemy's side, so the city must touch ground of the side to move.
  if (!HexAdjacentToEnemyHex(hex, enemy)) return;
  const int front = gUnits[army].front;
  // Stays true only if each land neighbour on the map belongs to the side once it has been dealt
  // with; water and off-map hexes do not count. A city with two sea hexes thus needs its four land
  // hexes taken before it is attacked itself.
  bool surrounded = true;
  for (const int direction : AttackDirectionOrder(side)) {
    const Hex next = HexNeighbor(hex, direction);
    if (!IsHexOnMap(next) || HexIsWater(next)) continue;
    if (HexController(next) == side) {
      if (ListSideUnitsInHex(next, side) == 0 && HexAdjacentToEnemyHex(next, side)) {
        if (const UnitId unit = PickStrongestFreeUnitForHex(next, front, 1, false, false); unit > 0) {
          AIMoveUnitInto(unit, next);
        }
      }
      continue;
    }
    if (AIPrepareHexAttack(next, army, 4, false)) AIAttackHex(army, next, side, true);
    if (HexController(next) != side) surrounded = false;
  }
  if (!surrounded && AIPrepareHexAttack(hex, army, 1, false)) AIAttackHex(army, hex, side, true);
}

bool AIStageUnitsAndStrikeHex(Hex stage, Hex target, UnitId lead) {
  const Side side = gGame.side;
  const Side enemy = OtherSide(side);
  if (HexController(target) != enemy) return false;
  int brought = 0;
  for (int i = 0; i < kMostStaged; ++i) {
    // The lead goes first and counts toward the limit of 7, so at most six more are picked.
    const UnitId unit = i == 0 && lead > 0 ? lead : PickStrongestFreeUnitForHex(stage, 0, 1, false, true);
    // A unit that already stands in the stage hex ends the gathering, as does a failed move; those
    // brought so far can still strike.
    if (unit <= 0 || gUnits[unit].hex() == stage) break;
    if (!AIMoveUnitInto(unit, stage)) break;
    ++brought;
  }
  if (brought == 0 && !HexHasSideCombatUnit(stage, side)) return false;
  if (HasAttackOddsForHex(stage, target, side)) AIAttackHexFromHex(target, stage, side, 0);
  for (const Hexside& edge : Hexsides(stage)) {
    if (edge.to == target || !IsHexOnMap(edge.to) || HexController(edge.to) != enemy) continue;
    if (!HexHasSideCombatUnit(edge.to, enemy)) continue;
    if (HasAttackOddsForHex(stage, edge.to, side)) AIAttackHexFromHex(edge.to, stage, side, 0);
  }
  // True means that units stood ready in the stage hex, not that a strike was made or won.
  return true;
}

}  // namespace qv
