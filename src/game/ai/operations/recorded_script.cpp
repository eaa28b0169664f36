// The recorded opening turn: what a player did on turn 1, played back by the computer when it runs that side.
#include "game/ai/operations/recorded_script.h"

#include "engine/scoped_value.h"
#include "game/ai/computer_turn.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/unit_moves.h"
#include "game/combat/battle.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/scripts.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/units/break_down.h"

namespace qv {
namespace {

// The replay parks the write position here, beyond where recording stops, so that nothing it does is recorded.
constexpr int kReplayWritePosition = 4093;
// Morale level the side fights at during the replay, set through a scoped value.
constexpr int kReplayLevelPercent = 135;
constexpr int kReplayAttackMode = 9;
constexpr int kReplayMotorizedAllowance = 9;
constexpr int kMoveSlots = 3;
constexpr int kBattlesPerEntry = 2;
constexpr int kBattleReach = 2;

// A move is recorded under the map mode it was ordered in: march, rail, amphibious or naval transport.
bool IsMoveKind(int kind) {
  for (const MapMode mode : {MapMode::Move, MapMode::Rail, MapMode::Amphibious, MapMode::NavalTransport}) {
    if (kind == static_cast<int>(mode)) return true;
  }
  return false;
}

void BreakDownRecordedUnit(UnitId unit) {
  if (!gUnits.contains(unit) || unit < 1) return;
  // Soviet units are split as corps, units of all other nations as divisions.
  if (gUnits[unit].nat == kNationSovietUnion) {
    BreakDownCorps(unit);
  } else {
    BreakDownDivision(unit);
  }
}

void ChangeRecordedHq(UnitId unit, UnitId hq) {
  // Entries with a missing or unknown unit are ignored, and a unit is never put under an HQ of the
  // other side.
  if (unit < 1 || hq < 1 || !gUnits.contains(unit) || !gUnits.contains(hq)) return;
  if (gUnits[unit].player == gUnits[hq].player) SetUnitHq(unit, hq);
}

// Fights the unit's battle for the target while the enemy still holds units there and none has been fought yet.
void FightWhenClose(UnitId unit, Hex target, Side side, bool& enemyPresent) {
  // A distance below 2 means the unit is next to the target or already in it.
  if (!enemyPresent || DistanceUnitToHex(unit, target) >= 2) return;
  AIFightBattleWithUnit(unit, target, side);
  // The flag is shared by all units of the entry, so one recorded move leads to one battle at
  // most.
  enemyPresent = false;
}

// Gets the unit to its recorded target even where the present position makes the way dearer. It
// fights as soon as it is close, before or after moving, and tries the move up to three times with
// more points each time.
void ReplayMoveOfUnit(UnitId unit, Hex target, Side side, bool& enemyPresent) {
  unit_s& record = gUnits[unit];
  const int distance = DistanceUnitToHex(unit, target);
  FightWhenClose(unit, target, side, enemyPresent);
  // Guarantees at least one move point per hex: a unit with 2 points and 5 hexes to go is raised
  // to 5.
  if (record.cur < distance) record.cur = static_cast<std::int16_t>(distance);
  AISeaMoveUnitTo(unit, target);
  // Brings the position table into line with the unit's hex after the move.
  gUnitPositionTable[unit] = record.hex();
  FightWhenClose(unit, target, side, enemyPresent);
  if (record.hex() != target) {
    // Two extra points cover terrain that costs more than one point a hex; the final attempt below
    // goes overland.
    record.cur += 2;
    AISeaMoveUnitTo(unit, target);
    FightWhenClose(unit, target, side, enemyPresent);
    if (record.hex() != target) {
      record.cur += 2;
      AIMoveUnitOverland(unit, target);
    }
  }
  record.cur += 1;
  // Wherever the unit ended up, its side takes the hex if it did not control it.
  if (HexController(record.hex()) != record.player) OccupyHex(record.hex(), record.player, false);
}

void ReplayMove(const recordedOrder_s& entry, Side side) {
  const Hex target{entry.x, entry.y};
  // Looked up once, before the first unit moves, and then passed along from slot to slot.
  bool enemyPresent = ListCombatUnitsInHex(target, SideFilter::Other) > 0;
  for (int slot = 0; slot < kMoveSlots; ++slot) {
    const UnitId unit = entry.units[slot];
    if (unit > 0 && gUnits.contains(unit)) ReplayMoveOfUnit(unit, target, side, enemyPresent);
  }
}

// One battle for the target with the entry's units that are close enough; false when the enemy has nobody there.
bool FightRecordedBattle(const recordedOrder_s& entry, Side side, Side enemy) {
  const Hex target{entry.x, entry.y};
  // The recorded kind is an offset above kRecordedAttack. ReplayEntry lets only larger values
  // through, so the result is at least 1.
  gGame.attackKind = static_cast<AttackKind>(entry.kind - kRecordedAttack);
  hexUnitList_s defenders;
  if (ListSideCombatUnitsInHex(target, enemy, &defenders) < 1) return false;
  gGame.battleDefenders = defenders;
  // The target's coordinates are written after the list is copied, since the copy would overwrite
  // them.
  gGame.battleDefenders.x = target.x;
  gGame.battleDefenders.y = target.y;
  gGame.attackSide = side;
  gGame.defendSide = enemy;
  // Attackers of the previous battle must go before this entry's units are added.
  gGame.battleAttackers.Clear();
  for (const std::int16_t unit : entry.units) {
    // Units more than two steps from the target are left out, for example when their earlier move
    // fell short.
    if (unit > 0 && gUnits.contains(unit) && MapHexSteps(gUnits[unit].hex(), target) <= kBattleReach) {
      gGame.battleAttackers.Add(unit, true);
    }
  }
  ResolveBattle(side, enemy, target);
  ClearAIUnitCommitFlags();
  return true;
}

void ReplayBattle(const recordedOrder_s& entry, Side side, Side enemy) {
  const Hex target{entry.x, entry.y};
  // A second battle follows only if the first left units in the target hex.
  for (int battle = 0; battle < kBattlesPerEntry; ++battle) {
    if (!FightRecordedBattle(entry, side, enemy)) return;
    if (ListUnitsInHex(target) < 1) return;
  }
}

void ReplayEntry(const recordedOrder_s& entry, Side side, Side enemy) {
  // Break-downs and HQ changes are handled before the coordinate test because they use only the
  // entry's units. The other kinds need a target, and entries without one are dropped.
  if (entry.kind == kRecordedBreakDown) {
    BreakDownRecordedUnit(entry.units[0]);
  } else if (entry.kind == kRecordedHqChange) {
    ChangeRecordedHq(entry.units[0], entry.units[1]);
  } else if (entry.x < 1) {
    return;
  } else if (IsMoveKind(entry.kind)) {
    ReplayMove(entry, side);
  } else if (entry.kind > kRecordedAttack) {
    ReplayBattle(entry, side, enemy);
  }
}

}  // namespace

void PlayRecordedScriptOnce() {
  // The state test keeps the script from running twice, and the turn test confines it to the
  // opening turn.
  if (gGame.recordedScriptState != ScriptState::Loaded || gGame.turn != 1) return;
  PlayRecordedScript();
  gGame.recordedScriptState = ScriptState::Played;
}

void PlayRecordedScript() {
  const Side side = gGame.side;
  const Side enemy = OtherSide(side);
  gAIAttackMode = kReplayAttackMode;
  const ScopedValue level(gGame.options[side].moraleLevel, kReplayLevelPercent);
  gAIMotorizedAllowance = kReplayMotorizedAllowance;
  for (const recordedOrder_s& entry : gRecordedScript) {
    // Set again before each entry, so that orders carried out by the previous one cannot have
    // moved the position back into the recording range.
    gRecordedScriptCount = kReplayWritePosition;
    ReplayEntry(entry, side, enemy);
  }
  // The list is emptied only after the loop, which refers to its entries directly.
  gRecordedScript.clear();
  gGame.recordedScriptState = ScriptState::Played;
  gRecordedScriptCount = 0;
}

}  // namespace qv
