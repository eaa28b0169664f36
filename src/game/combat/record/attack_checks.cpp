// Whether a hex can be attacked at all, and the clearing of the hexes that cannot.
#include "game/combat/battle.h"
#include "game/combat/record/combat_predicates.h"
#include "game/combat/retreat.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kBombardmentRange = 2;

// Units of the three bombarding types reach two hexes when bombardment is allowed; all others must
// be adjacent.
bool IsWithinReach(UnitId unit, Hex hex, bool mayBombard) {
  return DistanceUnitToHex(unit, hex) <= (mayBombard && IsUnitObType7Or17Or18(unit) ? kBombardmentRange : 1);
}

bool IsPossibleAttacker(UnitId unit, bool takesPart, Hex hex) {
  // An entry without a unit passes, so its flag is left alone and it counts as possible.
  if (unit <= 0) return true;
  // Distance matters only for entries that take part; the rest need only be able to join.
  return gUnits[unit].hq <= kHqNone && CanUnitJoinAttack(unit, hex) && (!takesPart || IsWithinReach(unit, hex, true));
}

}  // namespace

bool CanAttackHex(Hex hex) {
  if (HexController(hex) == gGame.side || HexIsWater(hex)) return false;
  const hexUnitList_s& stack = gGame.selectedStack;
  bool anyAble = false;
  for (int entry : IdRange(0, stack.Size())) {
    const UnitId unit = stack.ids[entry];
    const bool able = CanUnitJoinAttack(unit, hex);
    // One flagged unit that is unable or too far off rules out the hex for the whole stack. A
    // hasty attack allows no bombardment from two hexes.
    if (stack.flags[entry] && !(able && IsWithinReach(unit, hex, gGame.attackKind != AttackKind::Hasty))) return false;
    anyAble = anyAble || able;
  }
  return anyAble;
}

// Unlike CanAttackHex, this drops unfit entries one by one, so the loop runs to the end instead of
// stopping at the first possible attacker.
bool HasPossibleAttackers(Hex hex) {
  if (HexIsWater(hex) || !IsHexOnMap(hex)) return false;
  hexUnitList_s& attackers = gGame.battleAttackers;
  bool anyPossible = false;
  for (int entry : IdRange(0, attackers.Size())) {
    if (IsPossibleAttacker(attackers.ids[entry], attackers.flags[entry], hex)) {
      anyPossible = true;
    } else {
      attackers.flags[entry] = 0;
    }
  }
  return anyPossible;
}

void EvictUnitsFromTerrain15() {
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    // The test of x keeps units without a hex of their own from having their terrain looked up.
    const bool standsOnMap = unit.type > 0 && unit.x > 0 && unit.delay < 1;
    if (standsOnMap && HexTerrain(unit.hex()) == kTerrainFerry) RetreatUnit(id, false, 0);
  }
}

}  // namespace qv
