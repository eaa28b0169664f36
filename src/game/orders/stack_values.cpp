/*
 * Works out the numbers on a stack's counter and how many support units a unit can take. Detection
 * and fog of war filter the units first, so a poorly seen one adds nothing. The combat value also
 * depends on the selection's marks and on the counter preference, and can change when neither the
 * units nor the hex do. Asking for the movement points also writes to the units.
 */
#include "game/orders/stack_values.h"

#include <algorithm>

#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/orders/unit_relations.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/hex_chain.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/preferences.h"
#include "game/state/selection.h"

namespace qv {
namespace {

constexpr int kDetectionForValue = 5;
constexpr int kDetectionForMoves = 6;

bool AddsToStackValue(UnitId id) {
  const unit_s& unit = gUnits[id];
  return !IsPoorlyDetected(id, kDetectionForValue) && unit.hq <= kHqNone && !unit.routed && !IsSupportUnit(id) &&
         !TestUnitAndAttached(id);
}

// The value of a selected stack is that of its marked units.
bool IsLeftOutOfSelection(UnitId id, int place) {
  const hexUnitList_s& selection = gGame.selectedStack;
  // The marks apply only if the selection has the same unit at the same place, which tells that
  // this is the selected stack. A selection across several hexes ignores them.
  if (gMultiHexSelection || place >= selection.Size() || selection.ids[place] != id) return false;
  const auto marks = std::span(selection.flags).first(selection.Ids().size());
  // With no unit marked, none is left out and the whole stack counts.
  return !selection.flags[place] && std::ranges::any_of(marks, [](int mark) { return mark != 0; });
}

int ShownValue(UnitId id, bool defending) {
  if (defending) return UnitEffectiveCombatValue(id, CombatRole::Defence);
  if (gPreferences.unitCounterInfo != kCounterInfoRawValue) return UnitEffectiveCombatValue(id, CombatRole::Attack);
  // In the raw view, only German units and forts have an attack value; others count as 0.
  const bool rated = gUnits[id].nat == kNationGermany || ToeOf(id).type == kToeTypeFort;
  return rated ? UnitEffectiveCombatValue(id, CombatRole::Attack, {.raw = true}) : 0;
}

}  // namespace

bool IsPoorlyDetected(UnitId unit, int level) { return gUnits.get(unit).detect < level && FogOfWarHides(unit); }

int HexStackCombatValue(Hex hex, Side side, bool defending) {
  hexUnitList_s stack;
  ListSideUnitsInHex(hex, side, &stack);
  int sum = 0;
  bool counted = false;
  for (int place = 0; place < stack.Size(); ++place) {
    const UnitId id = stack.ids[place];
    if (!AddsToStackValue(id) || IsLeftOutOfSelection(id, place)) continue;
    counted = true;
    // Each unit is rounded down before the sum: 250 and 199 give 2 + 1 = 3, not 4.
    sum += ShownValue(id, defending) / 100;
  }
  // A stack with a counted unit shows at least 1, so 0 means that no unit counted. The raw view
  // keeps its 0.
  return counted && gPreferences.unitCounterInfo != kCounterInfoRawValue ? std::max(sum, 1) : sum;
}

int HexStackMovePoints(Hex hex) {
  int most = 0;
  for (const UnitId id : HexChain(hex)) {
    unit_s& unit = gUnits[id];
    // The points left are cut to the unit's maximum here, even for units that the next test skips.
    unit.cur = std::min(unit.cur, unit.move);
    if (IsPoorlyDetected(id, kDetectionForMoves)) continue;
    if (unit.player != gGame.side) {
      most = std::max<int>(most, unit.move);
    } else if (unit.hq <= kHqNone || !gGame.computerTurnActive || ListCombatUnitsInHex(hex) == 0) {
      most = std::max<int>(most, unit.cur);
    }
  }
  return most;
}

int SupportUnitCapacity(UnitId id) {
  if (!CanHaveAttachedUnits(id)) return 0;
  const unit_s& unit = gUnits[id];
  if (ToeOf(unit).type == kToeTypeFort) return 3;
  const int size = UnitSizeValueAdjusted(id);
  // A unit that is part of another gets 1 whatever its size. The smallest size that earns more
  // depends on the nation.
  if (unit.subTo > 0 || size < (unit.nat == kNationSovietUnion ? kCorpsSizeValue : kBrigadeSizeValue)) return 1;
  return size >= kDivisionSizeValue ? 3 : 2;
}

}  // namespace qv
