/*
 * Decides whether a unit can be taken from its place, first for large Soviet mobile units on the
 * flanks, then for any unit with a front in a quiet sector.
 */
#include "game/ai/operations/redeployment.h"

#include "game/ai/core/hex_questions.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kDivisionSize = 8;

// A Soviet mobile formation in the far north or the far south, where the war of movement is elsewhere.
bool IsSovietMobileFormationOnTheFlanks(const unit_s& unit, UnitId id) {
  if (unit.player != kSideSoviet || unit.motorized != 1 || UnitSizeValue(id) <= kDivisionSize) return false;
  return unit.y < 120 || (unit.y > 210 && unit.x > 180);
}

bool IsQuietSector(Hex hex, Side side) {
  if (HexBordersUnusableHex(hex) && DistanceToNearestEnemy(hex, side, 6) > 5) return true;
  if (DistanceToNearestEnemy(hex, side, 25) > 24) return true;
  return gGame.year >= 1944 && IsCrimeaHex(hex, true) && !IsCrimeaContested();
}

}  // namespace

bool IsUnitSpareForRedeployment(UnitId id) {
  unit_s& unit = gUnits[id];
  // Writes the HQ's front into the unit itself, because the last test needs one.
  if (unit.front < 1) unit.front = gUnits.get(unit.hhq).front;
  const Hex hex = unit.hex();
  if (IsSovietMobileFormationOnTheFlanks(unit, id)) {
    // A lone formation in contact is not released here, but can still pass the quiet-sector test.
    if (ListCombatUnitsInHex(hex) > 1 || !HexAdjacentToEnemyHex(hex, unit.player)) return true;
  }
  return unit.front > 0 && IsQuietSector(hex, unit.player);
}

}  // namespace qv
