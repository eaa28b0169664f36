#include "game/orders/marked_units.h"

#include <algorithm>
#include <vector>

#include "engine/scoped_value.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/log/messages.h"
#include "game/orders/unit_relations.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/lifecycle/build_up.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/move/recorded_moves.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/run_flags.h"
#include "game/turn/freight/repairs.h"
#include "game/turn/units/break_down.h"

namespace qv {
namespace {

constexpr int kLeastReserveMove = 3;
constexpr Hex kFinnishAreaEnd{110, 14};

std::vector<UnitId> OwnMarkedUnits() {
  const hexUnitList_s& stack = gGame.selectedStack;
  std::vector<UnitId> units;
  for (int i = 0; i < stack.Size(); ++i) {
    if (stack.flags[i] != 0 && gUnits.get(stack.ids[i]).player == gGame.side) units.push_back(stack.ids[i]);
  }
  return units;
}

bool CanTakeStatus(UnitId id, UnitStatus status) {
  if (gUnits[id].hq != kHqNone || gGame.unitStatus[id] == UnitStatus::Static) return false;
  return status != UnitStatus::Reserve || (IsUnitAtFullStrength(id) && gUnits[id].move >= kLeastReserveMove);
}

NationId FortNationAt(Hex hex) {
  if (gGame.side == kSideSoviet) return kNationSovietUnion;
  if (hex.x < kFinnishAreaEnd.x && hex.y < kFinnishAreaEnd.y) return kNationFinland;
  return IsHexNation4(hex) ? kNationRumania : IsHexNation5(hex) ? kNationHungary : kNationGermany;
}

bool IsTiedDown(UnitId id) {
  return gUnits[id].loaded != kLoadedNone || gUnits[id].frozen != 0 || gUnits[id].routed != 0;
}

// The first, the second and the last part must be all static or all mobile; a missing part counts as mobile.
bool PartsAgreeOnStatic(const std::vector<UnitId>& parts) {
  const auto isStatic = [](UnitId id) { return gGame.unitStatus[id] == UnitStatus::Static; };
  const bool first = isStatic(parts[0]);
  return first == (parts.size() > 1 && isStatic(parts[1])) && first == (parts.size() > 2 && isStatic(parts.back()));
}

// A unit that has absorbed others still holds the values it had on its own, and the unit panel shows the stored
// values, so the units of the stack have theirs worked out again.
void RecomputeStackCombatValues(const hexUnitList_s& stack) {
  for (const UnitId id : stack.Ids()) {
    if (gUnits[id].player != gGame.side || gUnits[id].hq > kHqNone) continue;
    UnitEffectiveCombatValue(id, CombatRole::Attack);
    UnitEffectiveCombatValue(id, CombatRole::Defence);
  }
}

void BreakDown(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.frozen != 0) return;
  RecordScriptValue(id);
  const bool withdrawing = unit.withdrawTurn > 0 || unit.withTurn[0] > 0;
  if (unit.nat == kNationSovietUnion && gGame.side == kSideSoviet && !withdrawing) {
    BreakDownCorps(id);
  } else {
    BreakDownDivision(id);
  }
}

}  // namespace

void MarkWholeStack() {
  hexUnitList_s& stack = gGame.selectedStack;
  for (int i = 0; i < stack.Size(); ++i) stack.flags[i] = 1;
}

void SetMarkedUnitsStatus(UnitStatus status) {
  for (const UnitId id : OwnMarkedUnits()) {
    if (CanTakeStatus(id, status)) gGame.unitStatus[id] = status;
  }
}

UnitId FindMarkedRailRepairUnit() {
  for (const UnitId id : OwnMarkedUnits()) {
    const unit_s& unit = gUnits[id];
    // A line that has been mended stands at 1 until it is back in use.
    const bool damaged = HexHasRail(unit.hex()) && gHexes.get(unit.hex()).railDamage > 1;
    if (unit.hq == kHqConstruction && damaged && unit.cur >= UnitRingDistance(id)) return id;
  }
  return 0;
}

void BuildFortInSelection(Hex hex) {
  if (!IsHexOnMap(hex)) return;
  const UnitId fort = BuildFortUnit(hex, gGame.side, FortNationAt(hex));
  if (fort == 0) return;
  hexUnitList_s& stack = gGame.selectedStack;
  if (stack.Position() != hex) stack = {.x = hex.x, .y = hex.y, .target = {}};
  stack.Add(fort, true);
}

void BuildUpOrBreakDownMarkedUnits() {
  const std::vector<UnitId> units = OwnMarkedUnits();
  if (units.empty() || (!gEditorActive && std::ranges::any_of(units, IsTiedDown))) return;
  if (gUnits[units[0]].subTo > 0 && !PartsAgreeOnStatic(units)) return;
  const Hex hex = gUnits[units[0]].hex();
  if (units.size() == 1) {
    BreakDown(units[0]);
    return;
  }
  if (gGame.side == kSideSoviet) {
    BuildUpSelectedStack();
  } else {
    if (!SelectionCommonHq()) return;
    // The two merged parts are cleared records now: select what the hex holds, as a break-down does.
    ListUnitsInHex(hex, SideFilter::All, &gGame.selectedStack);
    gGame.selectedStack.flags.fill(1);
  }
  RecomputeStackCombatValues(gGame.selectedStack);
}

void StartPickingLandingHex(UnitId taskForce) {
  BuildTaskForceList();
  gSelectedTaskForce = TaskForceNumber(taskForce);
  gAmphibiousPlanning = true;
  gUnits[taskForce].support = gUnits[taskForce].amphibPrep;
  hexUnitList_s& stack = gGame.selectedStack;
  for (int i = 0; i < stack.Size(); ++i) {
    stack.flags[i] = stack.ids[i] == taskForce || gUnits.get(stack.ids[i]).hq != kHqNavalTaskForce;
  }
}

void CheckAirborneTarget() {
  const Hex target = gGame.selectedStack.target;
  if (HexIsWater(target)) return ShowTimedMessage(u"Invalid airborne target hex");
  const bool preset = gGame.turn == 1 && gGame.startPreparation > 0;
  for (const UnitId id : OwnMarkedUnits()) {
    unit_s& unit = gUnits[id];
    if (Hex{unit.ptx, unit.pty} == target) continue;
    unit.ptx = static_cast<std::int16_t>(target.x);
    unit.pty = static_cast<std::int16_t>(target.y);
    unit.paraPrep = preset ? gGame.startPreparation : static_cast<std::uint8_t>(unit.paraPrep / 2);
  }
  // The markers of drops are rebuilt with those of landings, which would leave the map in amphibious mode.
  const ScopedValue mode(gGame.mapMode);
  BuildTaskForceList();
}

}  // namespace qv
